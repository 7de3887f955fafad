#pragma once

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

/// The one source of wall-clock time. Tests and the driver pin it and move it by hand.
class Clock {
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    /// Safe on any thread.
    static TimePoint now();

    /// Makes now() stand at the given time; nothing returns to the system's clock.
    static void pin(std::optional<TimePoint> time);
    /// Moves the clock, pinning it first if it still runs.
    static void advance(std::chrono::microseconds amount);
    /// Whole seconds since the epoch. The system clock's own conversion passes through nanoseconds, which overflow
    /// after 2262, a year that a clock set by hand can reach.
    static std::time_t toTimeT(TimePoint time);
};

}  // namespace engine
