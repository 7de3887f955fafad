// The words for the museum and the picture viewer.

#include <cmath>

#include "drive/Word.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/ModScrollView.h"

namespace drive {
namespace {

// Fills the museum's slots, walks through its rooms by swipes and checks the zoom and position of
// the frontmost scroll view. A walk waits for the scene before its first swipe and again after
// each one, so that no swipe starts while the scene takes no input. What cannot be reached or does
// not match ends in a Failure.
constexpr double PatienceSeconds = 10;
/// A swipe across a third of the screen's width walks one room on.
constexpr int SwipesPerScreenWidth = 3;
constexpr double SwipeSeconds = 0.1;

bool isMuseumReady() {
    return Screen().isReady("MuseumScene");
}

// One pass is not enough: the scene can be ready at rest and lose its input in the next frame.
// Each pass therefore runs a frame after its wait, and the second waits out whatever that frame
// began.
void awaitMuseum(Phone& phone) {
    // A room's reveals begin in the frame after it has come to rest.
    const auto settle = [&] {
        const bool ready = phone.waitUntil(isMuseumReady, PatienceSeconds);
        phone.frame();
        return ready;
    };
    if (!settle() || !settle()) {
        throw Failure("The museum takes no input");
    }
}

const Word fillMuseum("fill-museum", [](Phone&, const Line&) {
    for (const auto* room : GameDataManager::getInstance().getMuseums()) {
        for (const auto* slot : orEmpty(room->slots())) {
            Inventory::getInstance()
                .getFunglingHarvestState(slot->fungling_id())
                .setFlag(FunglingHarvestState::Flag::SilverMedal);
        }
    }
});

const Word walk("walk", [](Phone& phone, const Line& line) {
    const int rooms = line.integer(0);
    awaitMuseum(phone);
    for (int left = std::abs(rooms); left > 0; --left) {
        const engine::Vec2 from = BaseScene::getFullScreenCenter();
        // A positive count drags left, a negative one right: at a width of 960, walk 2 makes two
        // drags of -320 points.
        const float reach =
            BaseScene::getScreenRect().width / (rooms > 0 ? -SwipesPerScreenWidth : SwipesPerScreenWidth);
        phone.drag({from, from + engine::Vec2{reach, 0}}, SwipeSeconds);
        awaitMuseum(phone);
    }
});

const Word expectView("expect-view", [](Phone&, const Line& line) {
    const Screen screen;
    if (screen.scrollViews().empty()) {
        throw Failure("Nothing can be scrolled");
    }
    const ModScrollView& view = *screen.scrollViews().front();
    const float zoom = view.getZoomScale();
    const float x = view.getContentOffset().x;
    // Zoom may be off by 0.01 and x by one point.
    if (std::abs(zoom - line.number(0)) > 0.01 || std::abs(x - line.number(1)) > 1) {
        throw Failure("The view is at zoom {} and x {}", zoom, x);
    }
});

}  // namespace
}  // namespace drive
