#include "rules/inventory/PlayDay.h"

#include <algorithm>
#include <ctime>

namespace PlayDay {

using namespace std::chrono;
using TimePoint = engine::Clock::TimePoint;

namespace {

constexpr hours TurningHour{4};
constexpr int CalendarBaseYear = 1900;

/// Keeps a time within the years that the calendar functions handle.
TimePoint tame(TimePoint time) {
    constexpr TimePoint Earliest = sys_days{year{1} / January / 2};
    constexpr TimePoint Latest = sys_days{year{9999} / December / 30};
    return std::clamp(time, Earliest, Latest);
}

}  // namespace

sys_days localDateOf(TimePoint time) {
    const std::time_t sinceEpoch = floor<seconds>(tame(time)).time_since_epoch().count();
    std::tm calendar{};
    localtime_r(&sinceEpoch, &calendar);
    return year{calendar.tm_year + CalendarBaseYear} / (calendar.tm_mon + 1) / calendar.tm_mday;
}

sys_days dateOf(TimePoint time) {
    return localDateOf(tame(time) - TurningHour);
}

bool hasTurned(TimePoint since, TimePoint now) {
    // By date, because the day on which the clocks go back is longer than 24 hours.
    return dateOf(now) > dateOf(since);
}

microseconds elapsed(TimePoint since, TimePoint now) {
    return tame(now) - tame(since);
}

}  // namespace PlayDay
