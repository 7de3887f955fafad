#pragma once

#include "foundation/save/Msgpack.h"

class PlantLogic;
class PlantParams;

/// A countdown that acts on a log while it runs: the base of foods and of items in use.
class TimedItem {
public:
    explicit TimedItem(float seconds) : remainingSeconds_(seconds), durationSeconds_(seconds) {}
    virtual ~TimedItem() = default;

    /// Applies the effect to one step and counts that step down.
    virtual void process(const PlantLogic& log, PlantParams& params, float seconds);
    /// False holds the timer still for this step.
    virtual bool processItemEffect(const PlantLogic& log, PlantParams& params) = 0;

    /// Also starts a full run.
    void setDurationTime(float seconds);
    void reset() { remainingSeconds_ = durationSeconds_; }
    void setRemainingTime(float seconds);

    /// Below zero when the last step overshot the end.
    float getRemainingTime() const { return remainingSeconds_; }
    /// From 1 down to 0.
    float getRemainingRatio() const;
    bool isActive() const { return remainingSeconds_ > 0; }

    MSGPACK_DEFINE(remainingSeconds_, durationSeconds_);

private:
    float remainingSeconds_;
    float durationSeconds_;
};
