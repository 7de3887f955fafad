/*
 * Collects one time for each frame the phone runs and keeps the highest draw call count. The phone
 * reports how long its update took, and the timer adds the building of a draw list that it then
 * discards.
 */
#include "game/FrameTimer.h"

#include <algorithm>

#include "engine/scene/Director.h"

using namespace engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

namespace bench {

// Takes a copy, so sorting leaves the caller's samples in order.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

FrameTimer::FrameTimer(drive::Phone& phone) {
    // The watch holds `this`, so the timer must stay in place while the phone runs frames.
    phone.setFrameWatch([this](std::chrono::nanoseconds update) { measure(update); });
}

void FrameTimer::restart() {
    frames_.clear();
    mostDrawCalls_ = 0;
}

double FrameTimer::slowest() const {
    return frames_.empty() ? 0 : std::ranges::max(frames_);
}

double FrameTimer::median() const {
    return bench::median(frames_);
}

void FrameTimer::measure(std::chrono::nanoseconds update) {
    const auto start = std::chrono::steady_clock::now();
    Director& director = Director::getInstance();
    const Size visible = director.getVisibleSize();
    renderer_.begin(Rect::of({}, visible), {0, 0, static_cast<int>(visible.width), static_cast<int>(visible.height)},
                    Renderer::Pass::Live);
    director.drawScene(renderer_);
    renderer_.discard();
    frames_.push_back(Milliseconds(update + (std::chrono::steady_clock::now() - start)).count());
    mostDrawCalls_ = std::max(mostDrawCalls_, renderer_.getDrawCallCount());
}

}  // namespace bench
