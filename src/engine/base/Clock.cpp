/*
 * Answers with the system's time, or with a pinned one that stands still; a mutex guards the pin.
 */
#include "engine/base/Clock.h"

#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::optional<Clock::TimePoint> pinned;

}  // namespace

Clock::TimePoint Clock::now() {
    std::scoped_lock lock(mutex);
    return pinned ? *pinned : std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void Clock::pin(std::optional<TimePoint> time) {
    std::scoped_lock lock(mutex);
    pinned = time;
}

void Clock::advance(std::chrono::microseconds amount) {
    pin(now() + amount);
}

std::time_t Clock::toTimeT(TimePoint time) {
    // Rounds down even before the epoch: -0.5 seconds gives -1, where a cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace engine
