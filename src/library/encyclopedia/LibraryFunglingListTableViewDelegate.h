/*
 * Feeds the table of one log's kinds: the shared base asks it for a count, for new thumbnails and
 * for refills, and it answers from one fixed list.
 */
#pragma once

#include <vector>

#include "library/encyclopedia/LibraryFunglingThumbnail.h"
#include "library/encyclopedia/LibraryTableDelegate.h"

/// Gives a log's list a thumbnail for each of its kinds, found or not.
class LibraryFunglingListTableViewDelegate : public LibraryTableDelegate<LibraryFunglingThumbnail> {
public:
    LibraryFunglingListTableViewDelegate(const DialogBase& dialog, LibraryCommon::Mode mode, std::uint32_t woodId,
                                         const std::string& cellFile);

    long getEntryCount() const { return std::ssize(entries_); }
    long numberOfCellsInTableView(ModTableView*) override { return getEntryCount(); }

private:
    LibraryFunglingThumbnail* createItem(long index) override;
    void refillItem(LibraryFunglingThumbnail& thumbnail, long index) override;

    LibraryCommon::Mode mode_;
    std::uint32_t woodId_;
    // The table index is the position here, so valid indices run from 0 to getEntryCount() - 1.
    std::vector<const LibraryCommon::Entry*> entries_;
};
