#pragma once

#include <chrono>

/// Schedules the local notifications that call the player back during the first play days.
class Promoter {
public:
    /// Replaces the pending notifications by the set that the game data has for this play day, if any.
    static void setNotifications();
    static void cancelNotifications();

    /// The date of the current play day, moved on by so many days.
    static std::chrono::year_month_day getFiringDate(int dayOffset);
};
