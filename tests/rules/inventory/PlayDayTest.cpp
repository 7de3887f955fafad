/*
 * Covers the records that depend on the local clock: Statistics, which counts play days and rounds
 * figures for analytics, and JiiOtasukeState, which charges for a quarter of an hour and has a
 * daily limit. For both, a day turns at four in the morning and not at midnight. The tests move a
 * settable local time forwards and backwards between calls, and build extreme saved records from
 * plain tuples.
 */
#include <gmock/gmock.h>

#include "platform/recording/RecordingServices.h"
#include "rules/inventory/JiiOtasukeState.h"
#include "rules/inventory/Statistics.h"
#include "support/LocalTime.h"

using engine::Clock;
using std::chrono::March;
using std::chrono::October;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;
using enum JiiOtasukeState::Status;

namespace {

// Packs plain fields and reads them back as a record, which reaches values that normal play would
// not. The tuple may stop early, as the callers below do, and the remaining fields are then left
// to the record.
template <class Record, class Fields>
Record loadedFrom(const Fields& fields) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, fields);
    // The unpacked handle lives until the end of this statement, long enough for the conversion
    // into a Record.
    return msgpack::unpack(buffer.data(), buffer.size())->as<Record>();
}

TEST(StatisticsTest, PlayDaysTurnAtFourAndSurviveAClockSetBack) {
    struct Entering {
        std::chrono::month_day date;
        int hour, minute;
        int playDays;
    };
    // playDays is the running total expected after each entering. On 11 March, 3:59 still belongs
    // to the 10th and leaves it at 0, and 4:00 makes it 1.
    constexpr Entering Enterings[] = {
        {March / 10, 23, 0, 0},
        {March / 11, 1, 0, 0},
        {March / 11, 3, 59, 0},
        {March / 11, 4, 0, 1},
        {March / 11, 23, 0, 1},
        // Days away do not count.
        {March / 15, 12, 0, 2},
        // The clock is set back, and the day runs from the new time.
        {March / 14, 12, 0, 2},
        {March / 15, 3, 59, 2},
        {March / 15, 4, 1, 3},
        // A day of 25 hours still counts once.
        {October / 27, 12, 0, 4},
        {October / 28, 3, 10, 4},
        {October / 28, 3, 20, 4},
        {October / 28, 4, 0, 5},
    };
    setLocalTime(March / 10, 10);
    Statistics statistics;
    for (const auto& [date, hour, minute, playDays] : Enterings) {
        setLocalTime(date, hour, minute);
        statistics.updateForEntering();
        EXPECT_EQ(statistics.getNumberOfDays(), playDays)
            << "on day " << static_cast<unsigned>(date.day()) << " at " << hour << ":" << minute;
    }
    // Each entering counts as a start, even when it adds no play day.
    EXPECT_EQ(statistics.getNumberOfStarts(), std::ssize(Enterings));
}

TEST(StatisticsTest, ANewDayReportsTheHarvestsAndTheSecondDayIsReportedOnce) {
    platform::RecordingServices device;
    auto& events = device.activity->attributionEvents;
    setLocalTime(March / 11, 0, 30);
    Statistics statistics;
    Statistics comesBackLate;
    statistics.updateForEntering();
    statistics.incrementNumberOfHarvests();
    // The date is the calendar's 11 March, although the play day is still that of the 10th until
    // four.
    EXPECT_EQ(statistics.getFirstOpenDateString(), "20300311");
    EXPECT_THAT(events, IsEmpty());

    setLocalTime(March / 11, 5);
    statistics.updateForEntering();
    // Entering again on the same play day must not repeat the two reports.
    statistics.updateForEntering();
    statistics.incrementNumberOfHarvests();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Key("af_shuukaku"), Key("af_day_two_login")));

    setLocalTime(March / 12, 5);
    statistics.updateForEntering();
    // This record skipped the play day of 11 March, so it reports its harvests but no second-day
    // login.
    comesBackLate.updateForEntering();
    // One harvest was made before four on the first day and one after it: two in total, one of
    // them on the day being reported.
    EXPECT_THAT(events, ElementsAre(Pair("af_shuukaku",
                                         UnorderedElementsAre(Pair("total_count", "2"), Pair("daily_count", "1"))),
                                    Key("af_shuukaku")));
    // Counted by calendar date, from 11 to 12 March. Play days would give 2, because the first
    // opening was before four.
    EXPECT_EQ(statistics.getTotalDaysForAnalytics(), 1);
}

TEST(StatisticsTest, AnalyticsFiguresAreRoundedDownInWideningSteps) {
    const Clock::TimePoint now = Clock::now();
    // Below ten the figure is exact; then 14 gives 10 and 47 gives 45, 55 gives 50 and 99 gives
    // 90, and 149 drops to 100.
    for (const auto& [starts, sent] : {std::pair{9, 9}, {14, 10}, {47, 45}, {55, 50}, {99, 90}, {149, 100}}) {
        EXPECT_EQ(loadedFrom<Statistics>(std::tuple(now, now, starts)).getNumberOfStartsForAnalytics(), sent);
    }
    // Seconds are first cut to whole minutes: 1799 s is 29 minutes, which is sent as 25.
    for (const auto& [seconds, sent] : {std::pair{299, 4}, {1799, 25}, {3599, 50}, {10799, 150}, {14399, 180}}) {
        Statistics statistics;
        statistics.update(seconds);
        EXPECT_EQ(statistics.getTotalPlayTimeInMinutesForAnalytics(), sent);
    }
}

TEST(StatisticsTest, WildSavedValuesNeitherWrapNorOverflow) {
    constexpr int Largest = std::numeric_limits<int>::max();
    constexpr std::chrono::years Aeon{290'000};
    setLocalTime(March / 10, 10);
    // A first opening ages ago counts from the first day the calendar knows, 2 January of the year 1.
    for (const auto& [wild, totalDays] : {std::pair{Clock::TimePoint{Aeon}, 0}, {Clock::TimePoint{-Aeon}, 741144}}) {
        auto statistics = loadedFrom<Statistics>(std::tuple(wild, wild, Largest, 1e300));
        statistics.updateForEntering();
        // Entering adds a start to a count that was saved at the largest int. The result must stay
        // just below that instead of turning negative.
        EXPECT_EQ(statistics.getNumberOfStarts(), Largest - 1);
        EXPECT_EQ(statistics.getFirstOpenDateString().size(), 8u);
        EXPECT_GT(statistics.getTotalPlayTimeInMinutesForAnalytics(), 0);
        // A first opening in the future gives 0 days, not a negative number. 741144 is the
        // distance from 2 January of the year 1 to 10 March 2030.
        EXPECT_EQ(statistics.getTotalDaysForAnalytics(), totalDays);
    }
}

TEST(OtasukeTest, TheChargeTakesAQuarterOfAnHourAndStartsOverWhenTheClockIsSetBack) {
    setLocalTime(March / 10, 10);
    JiiOtasukeState otasuke;
    EXPECT_EQ(otasuke.getOtasukeStatus(), Ready);
    EXPECT_EQ(otasuke.getOtasukeValue(), 1);

    otasuke.useOtasuke();
    setLocalTime(March / 10, 10, 7, 30);
    EXPECT_EQ(otasuke.getOtasukeValue(), 0.5);

    // The use at 10:00 now lies in the future. The charge begins again from 9:00 and is full at
    // 9:15, where keeping the old start would block it until 10:15.
    setLocalTime(March / 10, 9);
    EXPECT_EQ(otasuke.getOtasukeValue(), 0);
    setLocalTime(March / 10, 9, 14, 59);
    EXPECT_EQ(otasuke.getOtasukeStatus(), Charging);
    setLocalTime(March / 10, 9, 15);
    EXPECT_EQ(otasuke.getOtasukeStatus(), Ready);
}

TEST(OtasukeTest, TheDailyLimitLastsUntilFour) {
    setLocalTime(March / 10, 23);
    JiiOtasukeState otasuke;
    // Stops one use short of the limit. The uses follow each other without waiting, as useOtasuke
    // does not insist on a full charge.
    for (int use = 1; use < JiiOtasukeState::DailyLimit; ++use) {
        otasuke.useOtasuke();
    }
    setLocalTime(March / 11, 3, 55);
    EXPECT_EQ(otasuke.getOtasukeStatus(), Ready);
    otasuke.useOtasuke();
    // It is still the play day of 10 March, so this call must not clear the count.
    otasuke.tryToResetCount();
    EXPECT_EQ(otasuke.getOtasukeStatus(), UsedUp);

    setLocalTime(March / 11, 4, 0);
    otasuke.tryToResetCount();
    // Only five minutes have passed since the last use, so the reset also ends the running charge.
    // The total is kept.
    EXPECT_EQ(otasuke.getOtasukeStatus(), Ready);
    EXPECT_EQ(otasuke.getOtasukeCount(), 0);
    EXPECT_EQ(otasuke.getTotalNumberOfOtasukeCount(), JiiOtasukeState::DailyLimit);
}

}  // namespace
