/*
 * Picks a notification set by the play day and books its entries with the system under a fixed
 * block of ids, 983 to 986. Each new booking first cancels that whole block, so at most one set is
 * pending. Entries are placed by their day offset from the current play day, and their text is
 * localized when they are booked, not when they fire.
 */
#include "rules/promotion/Promoter.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "foundation/bridge/LocalNotificationUtils.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/inventory/PlayDay.h"

namespace {

constexpr int FirstNotificationId = 983;
constexpr int MaxNotifications = 4;
constexpr int LastPlayDayWithNotifications = 10;
constexpr const char* TutorialNotificationEntry = "tutorial";
constexpr const char* NormalNotificationEntryFormat = "normal_{}";

std::optional<std::string> chooseNotificationSet() {
    Inventory& inventory = Inventory::getInstance();
    const int day = inventory.getGamePlayStatistics().getNumberOfDays();
    const int tutorialDay = inventory.getGamePlayStatistics().getDayOfTutorialFinished();
    const bool isTutorialOver = inventory.getSystemFlag(SystemFlag::TutorialFinished) && tutorialDay >= 0;
    // With the tutorial finished on day 1, play day 3 picks normal_2, and from play day 11 on
    // there is no set.
    if (isTutorialOver && day >= tutorialDay && day <= LastPlayDayWithNotifications) {
        return fmt::format(NormalNotificationEntryFormat, day - tutorialDay);
    }
    if (!isTutorialOver && day == 0) {
        return TutorialNotificationEntry;
    }
    return std::nullopt;
}

void schedule(int id, const GameData::LocalNotification::Notification& notification) {
    const std::string text = LocalizeManager::getInstance().getLocalizedString(notification.message());
    // An entry without text is skipped, and its id stays unused.
    if (text.empty()) {
        return;
    }
    const std::chrono::year_month_day date = Promoter::getFiringDate(notification.day_offset());
    rktlib::LocalNotificationUtils::setNotification(
        id, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), notification.hour(), notification.minute(), text);
}

}  // namespace

void Promoter::setNotifications() {
    cancelNotifications();
    const auto name = chooseNotificationSet();
    const auto* set = name ? GameDataManager::getInstance().findLocalNotification(*name) : nullptr;
    if (set == nullptr) {
        return;
    }
    const auto& notifications = orEmpty(set->notifications());
    // Entries past the fourth are left out, because cancelNotifications would not reach their ids.
    const int count = std::min(static_cast<int>(notifications.size()), MaxNotifications);
    for (int position = 0; position < count; ++position) {
        schedule(FirstNotificationId + position, *notifications[position]);
    }
}

void Promoter::cancelNotifications() {
    for (int position = 0; position < MaxNotifications; ++position) {
        rktlib::LocalNotificationUtils::cancelNotification(FirstNotificationId + position);
    }
}

// The sum is made in days and then turned into a date, so month ends carry over: 30 April and an
// offset of 2 give 2 May.
std::chrono::year_month_day Promoter::getFiringDate(int dayOffset) {
    return PlayDay::dateOf(engine::Clock::now()) + std::chrono::days{dayOffset};
}
