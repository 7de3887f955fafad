/*
 * Works out the charge from the time since the last use and counts the uses of a play day.
 * Questions about the charge pass through checkClock, which may move lastUse_, so they are not
 * const. useOtasuke tests neither charge nor limit, so getOtasukeStatus has to be asked first.
 */
#include "rules/inventory/JiiOtasukeState.h"

#include <algorithm>

#include "rules/inventory/Counting.h"
#include "rules/inventory/PlayDay.h"

using engine::Clock;

JiiOtasukeState::Status JiiOtasukeState::getOtasukeStatus() {
    if (usesToday_ >= DailyLimit) {
        return Status::UsedUp;
    }
    return canUseOtasuke() ? Status::Ready : Status::Charging;
}

bool JiiOtasukeState::canUseOtasuke() {
    return timeCharged() >= ChargeTime;
}

float JiiOtasukeState::getOtasukeValue() {
    using std::chrono::milliseconds;
    constexpr milliseconds Full = ChargeTime;
    // Capped at full: 450 seconds give 0.5, and 2000 give 1.
    const milliseconds charged = std::min(std::chrono::floor<milliseconds>(timeCharged()), Full);
    return static_cast<float>(charged.count()) / static_cast<float>(Full.count());
}

void JiiOtasukeState::useOtasuke() {
    countUp(usesToday_);
    countUp(totalUses_, MaxTotalUses);
    lastUse_ = Clock::now();
}

void JiiOtasukeState::tryToResetCount() {
    if (hasDayChanged()) {
        usesToday_ = 0;
        // One second more than ChargeTime, so the charge is complete at once.
        lastUse_ = Clock::now() - ChargedOffset;
    }
}

bool JiiOtasukeState::hasDayChanged() {
    const Clock::TimePoint now = checkClock();
    return PlayDay::hasTurned(lastUse_, now);
}

Clock::TimePoint JiiOtasukeState::checkClock() {
    const Clock::TimePoint now = Clock::now();
    lastUse_ = std::min(lastUse_, now);
    return now;
}

std::chrono::microseconds JiiOtasukeState::timeCharged() {
    const Clock::TimePoint now = checkClock();
    return PlayDay::elapsed(lastUse_, now);
}
