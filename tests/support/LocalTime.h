#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/base/Clock.h"

/// Pins the clock to a local time in 2030. The zone is that of central Europe, so a test that mixes up local and
/// universal time fails. Its clocks go forward on 31 March and back on 27 October.
inline void setLocalTime(std::chrono::month_day date, int hour, int minute = 0, int second = 0) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    std::tm calendar{};
    calendar.tm_year = 2030 - 1900;
    calendar.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    calendar.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1;
    engine::Clock::pin(engine::Clock::TimePoint{std::chrono::seconds{std::mktime(&calendar)}});
}
