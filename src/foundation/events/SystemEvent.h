#pragma once

#include "engine/events/EventListener.h"

/// The application-wide events. They are not queued: listeners hear them at once.
class SystemEvent {
public:
    enum class EventType {
        EnterBackground = 0,
        EnterForeground = 1,
        /// Its user data is null, or points to a bool that forces the save when true.
        RequestToSave = 2,
    };

    static void sendEvent(EventType type, const void* userData = nullptr);
    /// The callback hears the event while the owner is on stage, and goes with it.
    static void registerEventListener(EventType type, engine::CustomListener::Handler callback, engine::Node* owner);
};
