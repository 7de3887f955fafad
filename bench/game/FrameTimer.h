#pragma once

#include <chrono>
#include <vector>

#include "drive/Phone.h"
#include "engine/render/Renderer.h"

namespace bench {

/// Times every frame of the phone: its update, which the phone measures, and the draw list built here after it.
/// Times are in milliseconds.
class FrameTimer {
public:
    explicit FrameTimer(drive::Phone& phone);

    /// Forgets the frames so far.
    void restart();
    double slowest() const;
    double median() const;
    std::size_t mostDrawCalls() const { return mostDrawCalls_; }

private:
    void measure(std::chrono::nanoseconds update);

    engine::Renderer renderer_;
    std::vector<double> frames_;
    std::size_t mostDrawCalls_ = 0;
};

/// The middle one of the samples; 0 when there are none.
double median(std::vector<double> samples);

}  // namespace bench
