#pragma once

namespace RKTLib {
struct Attribute;
}

/// Where a frame lies among a channel's keys, and how much each of the two keys around it counts.
/// Before the first key and after the last, both indexes name that key.
struct InterpolatedParams {
    unsigned first = 0;
    unsigned second = 0;
    float w0 = 1;
    float w1 = 0;
    float c = 0;

    /// The channel must have a key.
    static InterpolatedParams at(const RKTLib::Attribute& attribute, float frame);

    float value(float a, float b) const { return c + w0 * a + w1 * b; }

    /// For values of several components, which share one curve: its result for the keys 1 and 0 is the first's share.
    float blend(float a, float b) const {
        const float ratio = c + w0;
        return ratio * a + (1 - ratio) * b;
    }
};
