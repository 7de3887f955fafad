/*
 * Follows one finger from its start and calls onSwipe once, when the distance first passes the
 * threshold.
 */
#include "ui/views/EventListenerGesture.h"

#include <algorithm>

#include "foundation/bridge/VersionUtils.h"

using namespace engine;

namespace {

constexpr float DefaultThreshold = 10.f / 3;

}  // namespace

RefPtr<EventListenerGesture> EventListenerGesture::create() {
    return makeRef<EventListenerGesture>();
}

EventListenerGesture::EventListenerGesture() {
    setSwipeThreshouldDistance(DefaultThreshold);
    // A second finger is refused while the first is tracked.
    onBegan = [this](const Touch&, Event&) { return !std::exchange(tracking_, true); };
    onMoved = [this](const Touch& touch, Event&) { follow(touch); };
    onEnded = onCancelled = [this](const Touch&, Event&) { tracking_ = swipeReported_ = false; };
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0) {
        thresholdPixels_ = VersionUtils::pointsToPixels(distance);
    }
}

void EventListenerGesture::follow(const Touch& touch) {
    const auto direction = directionOf(touch.location - touch.startLocation);
    // A move that is too short has no direction and leaves swipeReported_ alone, so later moves of
    // the same touch can still count.
    if (direction && !std::exchange(swipeReported_, true) && onSwipe) {
        onSwipe(*direction);
    }
}

std::optional<EventListenerGesture::SwipeDirection> EventListenerGesture::directionOf(Vec2 move) const {
    // Fractions are dropped and the limit itself is not enough: with a threshold of 10 pixels,
    // 10.9 fails and 11 passes.
    const float across = std::trunc(std::abs(move.x));
    const float upright = std::trunc(std::abs(move.y));
    if (std::max(across, upright) <= thresholdPixels_) {
        return std::nullopt;
    }
    // An exact diagonal counts as horizontal.
    if (across < upright) {
        return move.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    return move.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
}
