/*
 * Copies a log's library entries into a list once, when built, and from then on turns a table
 * index into a thumbnail, either a new one for a fresh cell or a used one that is given another
 * entry.
 */
#include "library/encyclopedia/LibraryFunglingListTableViewDelegate.h"

#include "foundation/data/GameDataManager.h"

LibraryFunglingListTableViewDelegate::LibraryFunglingListTableViewDelegate(const DialogBase& dialog,
                                                                           LibraryCommon::Mode mode,
                                                                           std::uint32_t woodId,
                                                                           const std::string& cellFile)
    : LibraryTableDelegate(dialog, cellFile), mode_(mode), woodId_(woodId) {
    const auto& library = GameDataManager::getInstance().getLibrary(woodId);
    // Only pointers are copied, so the library must outlive this delegate and its thumbnails.
    entries_.assign(library.begin(), library.end());
}

LibraryFunglingThumbnail* LibraryFunglingListTableViewDelegate::createItem(long index) {
    return LibraryFunglingThumbnail::create(cellFile_, mode_, woodId_, entries_[index]);
}

void LibraryFunglingListTableViewDelegate::refillItem(LibraryFunglingThumbnail& thumbnail, long index) {
    thumbnail.setNewFungling(woodId_, entries_[index]);
}
