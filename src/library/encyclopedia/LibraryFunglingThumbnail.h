#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "library/encyclopedia/LibraryCommon.h"

/// One kind in a log's list: a silhouette until it is found, and locked while the log's grade cannot grow it. Only its
/// new mark follows what happens while it is shown.
class LibraryFunglingThumbnail : public engine::Node, public rktlib::create_func<LibraryFunglingThumbnail> {
public:
    /// Whether the light that the entry's grade needs is held back until an update of the game. A log without such a
    /// light waits for nothing.
    static bool isWaitingForUpdate(std::uint32_t woodId, int entryNumber);

    bool init(const std::string& cellFile, LibraryCommon::Mode mode, std::uint32_t woodId,
              const LibraryCommon::Entry* entry);
    void setNewFungling(std::uint32_t woodId, const LibraryCommon::Entry* entry);

    bool isIndexOpened() const { return LibraryCommon::isOpened(woodId_, *entry_); }
    void touch();

    void onEnter() override;
    void update(float dt) override;

private:
    void setupLockState();
    void setupRecord();
    void openDetailListView() const;
    void changeFavoriteFungling() const;
    void showLockedMessage() const;

    LibraryCommon::Mode mode_ = LibraryCommon::Mode::Normal;
    std::uint32_t woodId_ = 0;
    const LibraryCommon::Entry* entry_ = nullptr;
    engine::RefPtr<AnimationSpriteNode> thumbnail_;
    bool locked_ = false;
    bool waitingForUpdate_ = false;
};
