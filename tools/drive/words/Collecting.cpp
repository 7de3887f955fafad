// The words for the encyclopedia and the player card.
#include <algorithm>
#include <filesystem>
#include <utility>

#include "drive/Word.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/events/EventQueue.h"
#include "library/FunglingLibraryNode.h"
#include "library/encyclopedia/LibraryDetailListView.h"
#include "library/encyclopedia/LibraryDetailUtils.h"
#include "rules/inventory/Inventory.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace drive {
namespace {

// Only the topmost dialog counts, so this fails when another dialog lies over the pages. The
// reference is good only while that dialog exists.
LibraryDetailListView& openPages() {
    auto* pages = dynamic_cast<LibraryDetailListView*>(Screen().topDialog());
    if (!pages) {
        throw Failure("No pages of the encyclopedia are open");
    }
    return *pages;
}

/// Whether a label that holds the text lies across the middle of the screen.
bool isInCenter(const std::string& text) {
    // Only the horizontal position matters, and the label's text must equal the given one in full.
    // The colour is checked too, so that a label which crosses the middle without the centre
    // page's colour does not count.
    const float middle = BaseScene::getFullScreenCenter().x;
    return std::ranges::any_of(Screen().labels(), [&](const Label* label) {
        const Rect box = label->getWorldBoundingBox();
        return label->getString() == text && box.x < middle && middle < box.right() &&
               label->getDisplayedColor() == PageViewDialog::CenterPageColor;
    });
}

// Direction 1 drags the finger 120 to the left, which brings the next page, and -1 drags it to the
// right. The wait afterwards gives the page time to come to rest, since isInCenter looks at where
// the labels are at that moment.
void turnPage(Phone& phone, float direction) {
    constexpr float Reach = 120;
    constexpr double SwipeSeconds = 0.1;
    constexpr double SettleSeconds = 0.4;
    const Vec2 middle = BaseScene::getFullScreenCenter();
    phone.drag({middle, middle - Vec2{direction * Reach, 0}}, SwipeSeconds);
    phone.wait(SettleSeconds);
}

const Word findKinds("find-kinds", [](Phone&, const Line& line) {
    const int woodId = line.integer(0);
    const auto& entries = GameDataManager::getInstance().getLibrary(woodId);
    // Without a count the loop takes the whole library of the log; with a count of 3 it takes the
    // first three entries. Each kind is entered both in the log's own state and in the inventory,
    // as book-harvest does.
    for (int index = 0; index < line.number(1, entries.size()); ++index) {
        Inventory::getInstance().getWoodState(woodId).harvest(entries[index]->fungling_id(), false);
        Inventory::getInstance().harvest(woodId, entries[index]->fungling_id(), false);
    }
    EventQueue::getInstance().initialize();
});

const Word turn("turn-page",
                [](Phone& phone, const Line& line) { turnPage(phone, static_cast<float>(line.number(0, 1))); });

const Word expectPage("expect-page", [](Phone&, const Line& line) {
    if (!isInCenter(line.rest())) {
        throw Failure("The page of {} is not in the centre", line.rest());
    }
});

// Goes once round the pages and checks each name after its turn. With 5 entries and page 3 open,
// the expected indexes are 4, 0, 1, 2 and 3, so the round crosses the end of the list and finishes
// on the page where it began.
const Word readPages("read-pages", [](Phone& phone, const Line& line) {
    const auto entries = LibraryDetailListView::getOpenedFunglingIds(line.integer(0));
    // Read once before the first turn, because the expected index is counted from the starting
    // page.
    const std::size_t first = openPages().getCurrentPage();
    for (std::size_t turns = 0; turns < entries.size(); ++turns) {
        turnPage(phone, 1);
        const auto* expected = entries[(first + turns + 1) % entries.size()];
        if (const std::string name = LibraryDetailUtils::getFunglingName(line.integer(0), *expected);
            !isInCenter(name)) {
            throw Failure("The next page is not that of {}", name);
        }
    }
});

const Word expectSilhouettes("expect-silhouettes", [](Phone&, const Line& line) {
    const auto count =
        std::ranges::count_if(Screen().visible<FunglingLibraryNode>(), &FunglingLibraryNode::isSilhouette);
    if (count != line.integer(0)) {
        throw Failure("There are {} silhouettes", count);
    }
});

const Word expectPicture("expect-picture", [](Phone&, const Line& line) {
    const auto pictures = Screen().visible<FunglingLibraryNode>();
    // The empty check must come first, as front() needs an element. A silhouette fails even when
    // its kind is the right one.
    if (pictures.empty() || pictures.front()->isSilhouette() ||
        std::cmp_not_equal(pictures.front()->getFunglingId(), line.integer(0))) {
        throw Failure("The topmost picture is not that of kind {}", line.integer(0));
    }
});

const Word expectShared("expect-shared", [](Phone& phone, const Line& line) {
    const auto& shared = phone.services().activity->sharedPictures;
    if (shared.empty()) {
        throw Failure("Nothing has been shared");
    }
    // The copy is made before the size is checked, so a picture of the wrong size can still be
    // looked at. Without the overwrite option, a copy left by an earlier run would make this
    // throw.
    std::filesystem::copy_file(shared.back(), line.text(1), std::filesystem::copy_options::overwrite_existing);
    const PixelSize size = Image::peekSize(asText(Files::read(shared.back()).value())).value();
    if (size != parseSize(line.text(0))) {
        throw Failure("The shared picture is {}x{}", size.width, size.height);
    }
});

}  // namespace
}  // namespace drive
