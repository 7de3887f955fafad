/*
 * Books starts, play days and deeds, and rounds some of them for analytics. updateForEntering
 * keeps a fixed order: it first repairs a clock that was set back, then begins a play day if one
 * has turned, then counts the start and checks for the day-two event. Play days come from PlayDay,
 * while getTotalDaysForAnalytics counts spans of 24 hours.
 */
#include "rules/inventory/Statistics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "foundation/analytics/AttributionUtils.h"
#include "rules/inventory/Counting.h"
#include "rules/inventory/PlayDay.h"

using engine::Clock;

namespace {

/// Where the counters of starts, days, harvests, foods and molded logs stop.
constexpr std::int32_t PlayCountLimit = std::numeric_limits<std::int32_t>::max() - 1;
constexpr int MaxDayIndex = 100;
constexpr double SecondsPerMinute = 60;

/// From this value on, round down to a multiple of the step.
struct Bucket {
    std::int32_t from;
    std::int32_t step;
};

// Widest first, because roundDown stops at the first bucket the value reaches: 130 becomes 100, 73
// becomes 70, 37 becomes 35 and 8 stays 8.
constexpr std::array StartBuckets{Bucket{100, 50}, Bucket{50, 10}, Bucket{10, 5}};
constexpr std::array MinuteBuckets{Bucket{180, 60}, Bucket{60, 30}, Bucket{30, 10}, Bucket{5, 5}};

std::int32_t roundDown(std::int32_t value, std::span<const Bucket> widestFirst) {
    for (const Bucket& bucket : widestFirst) {
        if (value >= bucket.from) {
            return value - value % bucket.step;
        }
    }
    return value;
}

}  // namespace

void Statistics::updateForEntering() {
    const Clock::TimePoint now = Clock::now();
    if (now < lastEntering_) {
        // Otherwise no play day could turn until the clock had passed the old time again. The
        // check below then compares now with itself and starts no day.
        lastEntering_ = now;
        countUp(clockRollbacks_, PlayCountLimit);
    }
    if (PlayDay::hasTurned(lastEntering_, now)) {
        beginPlayDay(now);
    }
    incrementNumberOfStarts();
    sendDayTwoEventIfNecessary(now);
}

void Statistics::beginPlayDay(Clock::TimePoint now) {
    // Sent before the reset, so daily_count is that of the day just ended.
    rktlib::AttributionUtils::sendEvent(
        "af_shuukaku", {{"total_count", std::to_string(harvests_)}, {"daily_count", std::to_string(harvestsToday_)}});
    harvestsToday_ = 0;
    countUp(days_, PlayCountLimit);
    lastEntering_ = now;
}

void Statistics::sendDayTwoEventIfNecessary(Clock::TimePoint now) {
    if (dayTwoCheckFinished_) {
        return;
    }
    const int dayIndex = getDayIndex(now);
    if (dayIndex == 1) {
        rktlib::AttributionUtils::sendEvent("af_day_two_login");
    }
    // A return on day 1 or later closes the check for good; a first return on day 3 closes it
    // without an event.
    dayTwoCheckFinished_ = dayIndex >= 1;
}

int Statistics::getDayIndex(Clock::TimePoint time) const {
    // Counts by play day: after a first opening at 23:00, a return at 03:00 is day 0 and one at
    // 05:00 is day 1.
    const std::chrono::days sinceFirstOpen = PlayDay::dateOf(time) - PlayDay::dateOf(firstOpen_);
    return std::min(static_cast<int>(sinceFirstOpen.count()), MaxDayIndex);
}

std::string Statistics::getFirstOpenDateString() const {
    const std::chrono::year_month_day date = PlayDay::localDateOf(firstOpen_);
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

void Statistics::incrementNumberOfStarts() {
    countUp(starts_, PlayCountLimit);
}

void Statistics::incrementNumberOfHarvests() {
    countUp(harvests_, PlayCountLimit);
    countUp(harvestsToday_, PlayCountLimit);
}

void Statistics::addNumberOfUsingFoods() {
    countUp(foodsUsed_, PlayCountLimit);
}

void Statistics::addNumberOfMoldedWoods() {
    countUp(moldedWoods_, PlayCountLimit);
}

void Statistics::addNumberOfReplantings() {
    countUp(replantings_);
}

void Statistics::addNumberOfReplantingsToOrigin() {
    countUp(replantingsToOrigin_);
}

void Statistics::addNumberOfDevelopments(GameEnums::ItemType type) {
    countUp(developments_[type]);
}

void Statistics::addNumberOfBackups() {
    countUp(backups_);
}

std::int32_t Statistics::getNumberOfStartsForAnalytics() const {
    return roundDown(starts_, StartBuckets);
}

std::int32_t Statistics::getTotalPlayTimeInMinutesForAnalytics() const {
    // A loaded play time may be any number, or none.
    const double minutes = playSeconds_ > 0 ? playSeconds_ / SecondsPerMinute : 0;
    // Capped while still a double, because converting one too large for the integer is undefined.
    return roundDown(static_cast<std::int32_t>(std::min<double>(minutes, PlayCountLimit)), MinuteBuckets);
}

std::int32_t Statistics::getTotalDaysForAnalytics() const {
    const auto days = std::chrono::floor<std::chrono::days>(PlayDay::elapsed(firstOpen_, Clock::now()));
    // 47 hours give 1, and a first opening that lies in the future gives 0.
    return std::max(static_cast<std::int32_t>(days.count()), 0);
}
