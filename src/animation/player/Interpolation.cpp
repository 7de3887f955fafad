/*
 * Turns a channel's keys and a frame into two key indexes, two weights and a constant. A binary
 * search picks the keys around the frame, then the curve of the first key decides the weights. The
 * caller mixes the key values itself, so no key value is read here.
 */
#include "animation/player/Interpolation.h"

#include <algorithm>

#include "schemas/AnimationFile_generated.h"

namespace {

using RKTLib::InterpolationParam;
using RKTLib::InterpolationType;

constexpr int BezierBisections = 8;

// The result is c + w0 * first + w1 * second; c carries what the tangents add.
struct Weights {
    float w0 = 0;
    float w1 = 0;
    float c = 0;
};

/// The tangents are outValue less the first value and inValue less the second, so w0 and w1 do not add up to 1.
Weights getHermiteValue(const InterpolationParam& param, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {1 - t - t2 + t3, 4 * t2 - 3 * t3, (t - 2 * t2 + t3) * param.outValue() + (t3 - t2) * param.inValue()};
}

// Bisects for the curve parameter whose frame matches, which needs frameAt to rise with u. The
// steps run from 1/4 down to 1/512, so u ends within 1/512 of the answer. The handles are offsets
// from their own keys.
Weights getBezierValue(const InterpolationParam& param, float frame, float k0, float k1) {
    const auto frameAt = [&](float u) {
        const float b = 1 - u;
        return b * b * b * k0 + 3 * u * b * b * (k0 + param.outFrame()) + 3 * u * u * b * (k1 + param.inFrame()) +
               u * u * u * k1;
    };
    float u = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < BezierBisections; ++i, step /= 2) {
        u += frameAt(u) > frame ? -step : step;
    }
    const float b = 1 - u;
    const float out = 3 * u * b * b;
    const float in = 3 * u * u * b;
    return {b * b * b + out, u * u * u + in, out * param.outValue() + in * param.inValue()};
}

Weights getValueFromKeys(const InterpolationParam& param, float frame, float k0, float k1) {
    const float t = (frame - k0) / (k1 - k0);
    switch (param.type()) {
        case InterpolationType::Hold: return {1, 0, 0};
        case InterpolationType::Linear: return {1 - t, t, 0};
        case InterpolationType::Hermite: return getHermiteValue(param, t);
        case InterpolationType::Bezier: return getBezierValue(param, frame, k0, k1);
    }
    return {};
}

}  // namespace

InterpolatedParams InterpolatedParams::at(const RKTLib::Attribute& attribute, float frame) {
    const auto& keys = *attribute.keys();
    // Keys must ascend. With keys 0, 10, 20 and frame 10, next is 2 and first is 1. The second key
    // thus lies strictly after the frame, so the division by k1 - k0 never meets zero.
    const auto next = static_cast<unsigned>(std::upper_bound(keys.begin(), keys.end(), frame) - keys.begin());
    if (next == 0) {
        return {};
    }
    const unsigned first = next - 1;
    if (next == keys.size() || attribute.interpolations() == nullptr) {
        return {first, first};
    }
    const Weights weights = getValueFromKeys(*attribute.interpolations()->Get(first), frame, keys[first], keys[next]);
    return {first, next, weights.w0, weights.w1, weights.c};
}
