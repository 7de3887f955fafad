#pragma once

#include "foundation/save/Msgpack.h"

/// Decides when the next adult dries while neither food nor life support runs.
class Dryer {
public:
    /// Puts the first drying off by this much beyond the usual interval.
    void setDryingDelayTimeInMin(float minutes);
    /// Seconds from a reset to the first drying.
    float getDryingInterval() const { return firstDelaySeconds_; }

    /// Advances the timer; true when one creature is to dry now.
    /// Time beyond the interval is dropped, so a long step never dries two.
    bool process(float seconds);
    void resetDryer();

    MSGPACK_DEFINE(progress_, hasFired_);

private:
    static constexpr float RepeatIntervalSeconds = 3600;

    float progress_ = 0;  ///< share of the current interval that has passed
    float firstDelaySeconds_ = RepeatIntervalSeconds;
    bool hasFired_ = false;
};
