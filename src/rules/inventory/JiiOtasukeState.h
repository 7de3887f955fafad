#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/Clock.h"
#include "foundation/save/Msgpack.h"

/// The charge and the use counts of the helper character's assistance.
/// Any question about the charge starts it over when it finds that the clock was set back.
class JiiOtasukeState {
public:
    enum class Status { Ready = 0, Charging = 1, UsedUp = 2 };

    static constexpr std::int32_t DailyLimit = 14;
    static constexpr std::chrono::seconds ChargeTime{900};

    Status getOtasukeStatus();
    /// True when charged, whatever the daily limit says.
    bool canUseOtasuke();
    /// The charge, from 0 to 1.
    float getOtasukeValue();
    void useOtasuke();

    /// On a new play day, forgets the day's uses and completes the charge. Nothing else resets the count.
    void tryToResetCount();
    /// Whether a new play day has begun since the last use.
    bool hasDayChanged();

    std::int32_t getOtasukeCount() const { return usesToday_; }
    std::int32_t getTotalNumberOfOtasukeCount() const { return totalUses_; }
    bool usedOtasukeInThePast() const { return totalUses_ > 0; }

    MSGPACK_DEFINE(lastUse_, usesToday_, totalUses_);

private:
    static constexpr std::chrono::seconds ChargedOffset{901};
    static constexpr std::int32_t MaxTotalUses = 100'000'000;

    /// The time now, after pulling a last use that lies in the future back to it.
    engine::Clock::TimePoint checkClock();
    std::chrono::microseconds timeCharged();

    engine::Clock::TimePoint lastUse_ = engine::Clock::now() - ChargedOffset;
    std::int32_t usesToday_ = 0;
    std::int32_t totalUses_ = 0;
};
