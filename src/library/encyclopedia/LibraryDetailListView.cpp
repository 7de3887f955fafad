/*
 * Collects the kinds found on a log and opens a carousel with one page for each, or a message when
 * there is nothing to show. The two factory functions choose between these and pass the found
 * entries to init(), which turns an entry number into a page index. From then on entries_ fixes
 * the number and order of the pages, and createPage() makes each of them from it on request.
 */
#include "library/encyclopedia/LibraryDetailListView.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "library/encyclopedia/LibraryDetailListViewItem.h"
#include "quest/script/ScriptManager.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"

using LibraryCommon::Entry;

namespace {

constexpr const char* DialogAnimPath = "gr/anim/library/close_detail.bin";
constexpr const char* NothingFoundMessage = "NO_FUNGLING_AVAILABLE";
constexpr engine::Vec2 FingerOffset{26, 0};

}  // namespace

LibraryDetailListView::Entries LibraryDetailListView::getOpenedFunglingIds(std::uint32_t woodId) {
    Entries opened;
    // Keeps pointers to the game data's own entries, not copies, so the list is only valid as long
    // as that data stays loaded.
    for (const Entry* entry : GameDataManager::getInstance().getLibrary(woodId)) {
        if (LibraryCommon::isOpened(woodId, *entry)) {
            opened.push_back(entry);
        }
    }
    return opened;
}

DialogBase* LibraryDetailListView::createAppropriateDialog(std::uint32_t woodId, int entryNumber,
                                                           CloseCallback onClose) {
    Entries opened = getOpenedFunglingIds(woodId);
    if (opened.empty()) {
        return MessageDialogFactory::create(NothingFoundMessage, std::move(onClose));
    }
    return create(woodId, std::move(opened), entryNumber, std::move(onClose));
}

DialogBase* LibraryDetailListView::createAppropriateDialogByFunglingId(std::uint32_t woodId, std::uint32_t funglingId,
                                                                       CloseCallback onClose) {
    const Entries opened = getOpenedFunglingIds(woodId);
    // Searches the found entries only, so a kind that is on the log but not yet harvested leads to
    // the message as well.
    const auto entry = std::ranges::find(opened, funglingId, &Entry::fungling_id);
    if (entry == opened.end()) {
        return MessageDialogFactory::create(NothingFoundMessage, std::move(onClose));
    }
    return create(woodId, opened, (*entry)->number(), std::move(onClose));
}

bool LibraryDetailListView::init(std::uint32_t woodId, Entries entries, int entryNumber, CloseCallback onClose) {
    woodId_ = woodId;
    entries_ = std::move(entries);
    // Entry numbers are not page indexes, since kinds not yet found are left out. With entries 2,
    // 5 and 9 found, number 5 opens page 1, while number 3 is missing and falls back to page 0.
    const auto start = std::ranges::find(entries_, entryNumber, &Entry::number);
    const int startPage = start == entries_.end() ? 0 : static_cast<int>(start - entries_.begin());
    const Setup setup{.panelPath = BaseScene::chooseLayoutFile(DialogAnimPath),
                      .pagesPartName = "null_detail",
                      .swipeThreshold = 10,
                      .slideSeconds = 0.24f,
                      .easeRate = 2,
                      .sideCount = 2,
                      .background = Background::Dimmed};
    if (!PageViewDialog::init(setup, startPage, std::move(onClose))) {
        return false;
    }
    // Comes after the base class's init(), because it measures the panel and rescales the contents
    // node.
    fitToScreen();
    ScriptManager::getInstance().registerTutor("FunglingDetail", this);
    return true;
}

void LibraryDetailListView::fitToScreen() {
    const BaseScene* scene = BaseScene::getRunning();
    if (!scene || !getPanelNode()) {
        return;
    }
    // The panel's size is that of a page with the button below it; its backdrop reaches far beyond.
    const engine::Rect box = getPanelNode()->getRelativeRect();
    const engine::Rect room = scene->getScreenRectWithMargin();
    engine::Node& contents = *getContentsNode();
    // Only ever shrinks. A box 1200 high at scale 1 in a room 960 high gets scale 960 / 1200 =
    // 0.8.
    if (box.height * contents.getScale() > room.height) {
        contents.setScale(room.height / box.height);
        // The box need not be centred on the node's origin, so its scaled offset is taken off.
        // With the box's centre at -50 and a scale of 0.8, the node goes 40 above the room's
        // centre, which puts the box's centre exactly on it.
        contents.setPositionY(room.center().y - box.center().y * contents.getScale());
    }
}

PageViewItem* LibraryDetailListView::createPage(int index) {
    return LibraryDetailListViewItem::create(woodId_, entries_[index]);
}

bool LibraryDetailListView::showFinger(Finger* finger, const std::vector<int>&) {
    // The finger is hidden while the dialog is not waiting, though the button is still looked up
    // and the result returned.
    finger->setVisible(isWaiting());
    return pointAtWidget(*finger, CancelButtonName, FingerOffset);
}
