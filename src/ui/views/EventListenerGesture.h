#pragma once

#include <optional>

#include "engine/events/EventListener.h"

/// Recognises one swipe for each touch, of one finger at a time. It swallows nothing.
class EventListenerGesture : public engine::TouchListener {
public:
    enum class SwipeDirection { Up = 1, Down, Left, Right };

    /// For Node::addEventListener.
    static engine::RefPtr<EventListenerGesture> create();
    EventListenerGesture();

    /// How far a finger must go, in density-independent points; ignored unless positive.
    void setSwipeThreshouldDistance(float distance);

    std::function<void(SwipeDirection)> onSwipe;

private:
    std::optional<SwipeDirection> directionOf(engine::Vec2 move) const;
    void follow(const engine::Touch& touch);

    float thresholdPixels_ = 0;
    bool tracking_ = false;
    bool swipeReported_ = false;
};
