#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Clock.h"
#include "foundation/GameEnums.h"
#include "foundation/save/Msgpack.h"

/// Counts how the player plays: starts, play days, play time and deeds. Quests, local notifications and analytics
/// read it. No counter wraps.
class Statistics {
public:
    /// Books a start or a return to the foreground, and with it a new play day or a clock that was set back.
    void updateForEntering();
    void update(double seconds) { playSeconds_ += seconds; }

    /// The local date as in 20300131.
    std::string getFirstOpenDateString() const;

    std::int32_t getNumberOfStarts() const { return starts_; }
    void incrementNumberOfStarts();
    void incrementNumberOfHarvests();

    /// 0 on the first play day. Days on which the game was not opened do not count.
    std::int32_t getNumberOfDays() const { return days_; }
    void setDayOfTutorialFinished() { dayOfTutorialFinished_ = days_; }
    /// -1 until the tutorial is finished.
    std::int32_t getDayOfTutorialFinished() const { return dayOfTutorialFinished_; }

    void addNumberOfUsingFoods();
    std::int32_t getNumberOfUsingFoods() const { return foodsUsed_; }
    void addNumberOfMoldedWoods();
    std::int32_t getNumberOfMoldedWoods() const { return moldedWoods_; }
    void addNumberOfReplantings();
    std::int32_t getNumberOfReplantings() const { return replantings_; }
    void addNumberOfReplantingsToOrigin();
    std::int32_t getNumberOfReplantingsToOrigin() const { return replantingsToOrigin_; }
    void addNumberOfDevelopments(GameEnums::ItemType type);
    std::int32_t getNumberOfDevelopments(GameEnums::ItemType type) { return developments_[type]; }
    void addNumberOfBackups();
    std::int32_t getNumberOfBackups() const { return backups_; }

    // Rounded down in steps that widen with the value.
    std::int32_t getNumberOfStartsForAnalytics() const;
    std::int32_t getTotalPlayTimeInMinutesForAnalytics() const;
    /// Whole days of 24 hours since the game was first opened.
    std::int32_t getTotalDaysForAnalytics() const;

    MSGPACK_DEFINE(firstOpen_, lastEntering_, starts_, playSeconds_, clockRollbacks_, harvests_, harvestsToday_,
                   dayTwoCheckFinished_, days_, dayOfTutorialFinished_, foodsUsed_, replantings_, replantingsToOrigin_,
                   developments_, backups_);

private:
    void beginPlayDay(engine::Clock::TimePoint now);
    void sendDayTwoEventIfNecessary(engine::Clock::TimePoint now);
    int getDayIndex(engine::Clock::TimePoint time) const;

    engine::Clock::TimePoint firstOpen_ = engine::Clock::now();
    engine::Clock::TimePoint lastEntering_ = firstOpen_;  ///< the first one of the current play day
    std::int32_t starts_ = 0;
    double playSeconds_ = 0;
    std::int32_t clockRollbacks_ = 0;
    std::int32_t harvests_ = 0;
    std::int32_t harvestsToday_ = 0;
    bool dayTwoCheckFinished_ = false;
    std::int32_t days_ = 0;
    std::int32_t dayOfTutorialFinished_ = -1;
    std::int32_t foodsUsed_ = 0;
    std::int32_t moldedWoods_ = 0;  ///< not saved
    std::int32_t replantings_ = 0;
    std::int32_t replantingsToOrigin_ = 0;
    std::map<GameEnums::ItemType, std::int32_t> developments_;
    std::int32_t backups_ = 0;
};
