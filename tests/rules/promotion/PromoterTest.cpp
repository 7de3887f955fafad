/*
 * Checks which reminders are handed to the device and when they fire. The fixture fills a table of
 * notification sets and sets the local time, and schedule asks Promoter for the current set and
 * turns what the recording activity holds into readable lines. The chosen set depends on the play
 * day and on when the tutorial ended, both kept in the global statistics.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "rules/promotion/Promoter.h"
#include "support/LocalTime.h"
#include "support/TestGame.h"

using std::chrono::March;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PromoterTest : public testing::Test {
protected:
    PromoterTest() {
        game_.set("gd/ln.bin", R"({entries: [
            {name: "normal_0", notifications: [{hour: 21, message: [{lang: "en", text: "zero"}]}]},
            {name: "normal_8", notifications: [{day_offset: 12, hour: 9, message: [{lang: "en", text: "eight"}]}]},
            {name: "normal_9", notifications: [{message: [{lang: "en", text: "nine"}]}]},
            {name: "tutorial", notifications: [
                {day_offset: 1, hour: 20, minute: 5, message: [{lang: "en", text: "first"}]},
                {message: [{lang: "ja", text: "second"}]},
                {day_offset: 2, message: [{lang: "en", text: "third"}]},
                {day_offset: 3, message: [{lang: "en", text: "fourth"}]},
                {day_offset: 4, message: [{lang: "en", text: "fifth"}]}]}]})");
        // Two in the morning still belongs to the play day of March 9. An offset of 1 therefore
        // fires on March 10.
        setLocalTime(March / 10, 2);
    }

    std::vector<std::string> schedule() {
        Promoter::setNotifications();
        std::vector<std::string> pending;
        for (const auto& [key, notification] : device_.activity->notifications) {
            const auto& [id, year, month, day, hour, minute, text] = notification;
            pending.push_back(fmt::format("{} {}-{}-{} {}:{:02} {}", id, year, month, day, hour, minute, text));
        }
        return pending;
    }

    TestGame game_;
    platform::RecordingServices device_;
};

TEST_F(PromoterTest, TheFirstFourOfASetFireOnDatesCountedFromThePlayDay) {
    // Ids are 983 plus the place in the set. The second has no English text, so 984 is left out
    // and the others keep their ids. The fifth is beyond the limit of four.
    EXPECT_THAT(schedule(),
                ElementsAre("983 2030-3-10 20:05 first", "985 2030-3-11 0:00 third", "986 2030-3-12 0:00 fourth"));
    Promoter::cancelNotifications();
    EXPECT_THAT(device_.activity->notifications, IsEmpty());
}

TEST_F(PromoterTest, TheSetFollowsTheDaysSinceTheTutorialUntilTheTenthPlayDay) {
    Statistics& statistics = Inventory::getInstance().getGamePlayStatistics();
    // With n days counted so far, this enters the game at noon on March 10 + n, until the count
    // reaches the wanted day.
    const auto playUntilDay = [&](int playDay) {
        while (statistics.getNumberOfDays() < playDay) {
            setLocalTime(March / (10 + statistics.getNumberOfDays()), 12);
            statistics.updateForEntering();
        }
    };
    // Leaves reminders pending, so the empty list after the next call shows that old ones are
    // withdrawn.
    schedule();
    playUntilDay(2);
    EXPECT_THAT(schedule(), IsEmpty());

    Inventory::getInstance().setSystemFlag(SystemFlag::TutorialFinished, true);
    statistics.setDayOfTutorialFinished();
    EXPECT_THAT(schedule(), ElementsAre("983 2030-3-11 21:00 zero"));
    // One day after the tutorial asks for a set the table lacks, which schedules nothing.
    playUntilDay(3);
    EXPECT_THAT(schedule(), IsEmpty());
    playUntilDay(10);
    // Play day 10 is 8 days after day 2, hence normal_8. It is March 19, and 12 days later is
    // March 31.
    EXPECT_THAT(schedule(), ElementsAre("983 2030-3-31 9:00 eight"));
    // The table does have normal_9 for this day, but the sets end with the tenth play day.
    playUntilDay(11);
    EXPECT_THAT(schedule(), IsEmpty());
}

}  // namespace
