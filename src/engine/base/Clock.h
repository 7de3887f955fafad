#pragma once

#include <chrono>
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
};

}  // namespace engine
