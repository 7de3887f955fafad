#pragma once

#include <string>

#include "platform/Services.h"

namespace rktlib {

/// Reminders that the device shows while the game is closed.
class LocalNotificationUtils {
public:
    /// The date and time are local. Replaces any notification with the same id.
    static void setNotification(int id, int year, int month, int day, int hour, int minute,
                                const std::string& message) {
        platform::activity().setNotification({id, year, month, day, hour, minute, message});
    }
    static void cancelNotification(int id) { platform::activity().cancelNotification(id); }
};

}  // namespace rktlib
