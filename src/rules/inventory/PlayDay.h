#pragma once

#include <chrono>

#include "engine/base/Clock.h"

/// The player's calendar. A play day runs from 04:00 local time to 04:00 the next morning.
/// Saved times come from outside, so every function takes any time point, however wild.
namespace PlayDay {

/// The date on the local calendar, which turns at midnight.
std::chrono::sys_days localDateOf(engine::Clock::TimePoint time);

/// The date of the play day that the time belongs to.
std::chrono::sys_days dateOf(engine::Clock::TimePoint time);

/// Whether the play day of `since` is over at `now`.
bool hasTurned(engine::Clock::TimePoint since, engine::Clock::TimePoint now);

/// `now - since`, without overflow.
std::chrono::microseconds elapsed(engine::Clock::TimePoint since, engine::Clock::TimePoint now);

}  // namespace PlayDay
