/*
 * Checks what the game tells the device: analytics events, user properties, attribution, rotation
 * settings and the version text. The calls go through static helpers and singletons, and the
 * recording services keep what arrives so that whole lists can be compared. The test game supplies
 * the tables and the inventory from which names and statistics are taken.
 */
#include <gmock/gmock.h>

#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/bridge/VersionUtils.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "support/TestGame.h"

using rktlib::AnalyticsUtils;
using testing::ElementsAre;
using testing::Pair;
using Event = platform::RecordingAnalytics::Event;

namespace {

class DeviceReportsTest : public testing::Test {
protected:
    TestGame game;
    platform::RecordingServices device;
};

TEST_F(DeviceReportsTest, EventsCarryJapaneseNamesAndThePlayStatistics) {
    Statistics& statistics = Inventory::getInstance().getGamePlayStatistics();
    // Entering counts the start and the 120 seconds become 2 minutes. The clock moves on by three
    // days only afterwards, so that the days are counted from the entry.
    statistics.updateForEntering();
    statistics.update(120);
    engine::Clock::advance(std::chrono::days(3));
    AnalyticsUtils::sendEventWithCommonParams("f1_start");
    // Kinds 1 and 2 have events of their own without parameters, while 7 shares a general event
    // and is told apart by its name.
    for (const std::uint32_t kind : {1, 2, 7}) {
        AnalyticsUtils::sendHarvestEvent(kind);
    }
    AnalyticsUtils::sendFavoriteFunglingEvent(0, 3);
    // An unknown kind or an unknown wood sends no event at all, not one with an empty name.
    AnalyticsUtils::sendFavoriteFunglingEvent(0, 99);
    AnalyticsUtils::sendFavoriteFunglingEvent(99, 3);
    EXPECT_THAT(
        device.analytics->events,
        ElementsAre(
            Event{"f1_start", {{"total_start", "1"}, {"total_time", "2"}, {"total_day", "3"}}},
            Event{"normal_shuukaku"}, Event{"kare_shuukaku"}, Event{"rare_shuukaku", {{"fungling_kind", "種7"}}},
            Event{"set_favorite", {{"fungling_name", "種3"}, {"kit_name", "原木0"}, {"favorite", "種3_原木0"}}}));

    // A key given twice is sent once, with the later value.
    rktlib::AttributionUtils::sendEvent("grade", {{"kit", "old"}, {"kit", "new"}});
    EXPECT_THAT(device.activity->attributionEvents, ElementsAre(Pair("grade", ElementsAre(Pair("kit", "new")))));
}

TEST_F(DeviceReportsTest, AWoodSetsThePropertyOfItsPlant) {
    // Gives wood 1 a parameter for which no property exists. It is set last, so a value wrongly
    // written for it would show in the list.
    game.patch("gd/wl.bin", "{id: 1, parameter: 2}");
    for (const std::uint32_t wood : {0, 3, 1}) {
        AnalyticsUtils::setUserPropertyUseWood(wood);
    }
    AnalyticsUtils::setUserPropertyUseReward();
    EXPECT_THAT(
        device.analytics->properties,
        ElementsAre(Pair("use_original_kit", "原木0"), Pair("use_reword", "false"), Pair("use_seasonal_kit", "原木3")));
}

TEST_F(DeviceReportsTest, RotationFollowsTheBlocksAndTheInventory) {
    using Settings = platform::RotationSettings;
    DeviceRotationManager& rotation = DeviceRotationManager::getInstance();
    rotation.setDeviceRotationType(Settings::Type::Portrait);
    rotation.setLandscapeEnabled(true);
    // Two calls of disable() are met by one enable() before the first check and by a second before
    // the last. The inventory flag changes in between, and with both done the two switches turn
    // on.
    rotation.disable();
    rotation.disable();
    rotation.enable();
    rotation.update();
    EXPECT_EQ(device.activity->rotationSettings(), (Settings{false, Settings::Type::Portrait, false}));

    Inventory::getInstance().setSystemFlag(SystemFlag::SecondLogAvailable, true);
    rotation.enable();
    // The device is compared only after update(), which passes the settings on.
    rotation.update();
    EXPECT_EQ(device.activity->rotationSettings(), (Settings{true, Settings::Type::Portrait, true}));
}

TEST_F(DeviceReportsTest, TheVersionCodeSplitsIntoFourNumbers) {
    // Read as 1 21 02 03 004: the leading 1 is left out and the zeros in front of each number are
    // dropped.
    device.activity->version = 1'210'203'004;
    EXPECT_EQ(VersionUtils::getVersionString(), "21.2.3.4");
}

}  // namespace
