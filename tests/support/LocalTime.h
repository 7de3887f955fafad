#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/base/Clock.h"

/// Pins the clock to a local time in March 2030. The zone is that of central Europe, so a test that mixes up local and
/// universal time fails, and the clocks go forward in the night before the 31st.
inline void setLocalTime(int day, int hour, int minute = 0, int second = 0) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    std::tm calendar{};
    calendar.tm_year = 2030 - 1900;
    calendar.tm_mon = 2;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1;
    engine::Clock::pin(engine::Clock::TimePoint{std::chrono::seconds{std::mktime(&calendar)}});
}
