#include "ui/views/ScrollContentsView.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size InitialViewSize{534, 567};
constexpr Size InitialContentSize{576, 784};
constexpr float CancelDistance = 8;

}  // namespace

ScrollContentsView* ScrollContentsView::create() {
    return engine::create<ScrollContentsView>();
}

bool ScrollContentsView::init() {
    if (!ModScrollView::init(InitialViewSize, nullptr)) {
        return false;
    }
    setContentSize(InitialContentSize);
    setDirection(Direction::Vertical);
    setBounceable(false);
    setTouchEnabled(true, false);
    return true;
}

bool ScrollContentsView::onTouchBegan(const Touch& touch, Event& event) {
    const bool taken = ModScrollView::onTouchBegan(touch, event);
    if (!taken) {
        event.stopPropagation();
    }
    return taken;
}

void ScrollContentsView::onTouchMoved(const Touch& touch) {
    ModScrollView::onTouchMoved(touch);
    if (isDragging() && touch.location.distance(touch.startLocation) > CancelDistance) {
        Director::getInstance().getEventDispatcher().dispatchCustomEvent(CancelledAllEventName);
    }
}
