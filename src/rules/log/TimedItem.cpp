/*
 * Steps the countdown and lets the derived effect decide in each step whether time passes. A
 * remaining time is held between 0 and the duration, so the duration must be set first; setting it
 * later starts a full run again.
 */
#include "rules/log/TimedItem.h"

#include <algorithm>

void TimedItem::process(const PlantLogic& log, PlantParams& params, float seconds) {
    if (remainingSeconds_ < 0) {
        return;
    }
    if (processItemEffect(log, params)) {
        remainingSeconds_ -= seconds;
    }
}

void TimedItem::setDurationTime(float seconds) {
    durationSeconds_ = seconds;
    reset();
}

void TimedItem::setRemainingTime(float seconds) {
    remainingSeconds_ = std::max(0.0f, std::min(durationSeconds_, seconds));
}

float TimedItem::getRemainingRatio() const {
    if (!isActive()) {
        return 0;
    }
    // Both times may come from a save, so the duration can be anything.
    return remainingSeconds_ < durationSeconds_ ? remainingSeconds_ / durationSeconds_ : 1;
}
