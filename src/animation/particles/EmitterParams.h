#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace rktlib::mod {

/// A value that each particle draws for itself, up to the variance to either side of the base.
struct Varied {
    float base = 0;
    float variance = 0;
};

/// What a particle system emits. Times are in seconds, lengths in points, angles in degrees.
struct EmitterParams {
    static constexpr float Endless = -1;
    static constexpr float KeepSize = -1;
    static constexpr float MinFadeInRatio = 0.0001f;
    static constexpr float MaxFadeOutRatio = 0.9999f;

    float duration = 0;  ///< of the emission, or Endless
    float emissionRate = 0;
    Varied life;
    engine::Vec2 positionVar;
    Varied angle;  ///< counter-clockwise from +x
    Varied speed;
    engine::Vec2 gravity;
    Varied tangentialAccel;
    bool rotationIsDir = false;        ///< a picture that points up is turned to point along its first direction
    Varied startSize;                  ///< a factor of the picture's size
    Varied endSize;                    ///< the same, or KeepSize
    std::array<Varied, 4> startColor;  ///< red, green, blue and alpha, 0 to 1
    std::array<Varied, 4> endColor;
    Varied startSpin;  ///< clockwise
    Varied endSpin;    ///< degrees a second, not an end angle
    bool fadeEnabled = false;
    float fadeInRatio = MinFadeInRatio;    ///< share of its life over which a particle fades in
    float fadeOutRatio = MaxFadeOutRatio;  ///< share of its life after which it fades out
};

}  // namespace rktlib::mod
