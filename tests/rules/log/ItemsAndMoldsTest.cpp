/*
 * Drives a log through its rules and checks timed items and molds. A test sets the game tables,
 * makes a HeadlessPlant, acts on its logic through the arrow, lets time pass with play or
 * stayAway, and then reads the logic, the view or the global inventory. Some effects need a frame
 * to show, which is why play(0) often stands between an action and its check.
 */
#include "rules/log/LogFixture.h"

using testing::ElementsAre;

namespace {

class Items : public LogFixture {};
class Molds : public LogFixture {};

using Usability = ItemManager::Usability;

TEST_F(Items, OneOfAGroupRunsAndAnotherReplacesItAfterAQuestion) {
    // Item 8 shares group 1 with Nutrient, so using it while Nutrient runs first needs the
    // player's consent.
    game.patch("gd/ip.bin", "{id: 8, type: Nutrient, group: 1, duration: 60, values: [1000]}");
    HeadlessPlant plant;
    plant->useItem(Nutrient);
    EXPECT_EQ(plant->canUseItem(RareBoost), (Usability{true, true, ""}));
    EXPECT_EQ(plant->canUseItem(8), (Usability{false, true, "CONFIRM_TO_USE_ITEM_GROUP_1"}));

    plant->useItem(8);
    plant->useFood(0);
    plant.stayAway(10s);
    EXPECT_EQ(plant.count(StateId::None), PlantLogic::SlotCount - 10) << "never more than a spawn a second";
    ASSERT_EQ(plant->getInUseTimedItemMap().size(), 1u);
    // Timers are keyed by group, not by item, so item 8 is found under 1. Its timer replaced
    // Nutrient's and has 60 - 10 = 50 seconds left.
    EXPECT_EQ(plant->getInUseTimedItemMap().at(1).getRemainingTime(), 50);

    plant.stayAway(50s);
    EXPECT_FALSE(plant->isItemGroupInUse(1));
}

TEST_F(Items, OnlyTheOriginalLogTellsTheAnalytics) {
    HeadlessPlant original(0);
    HeadlessPlant seasonal(1);
    // Drops whatever making the two plants may have recorded, so that the list below holds events
    // of the loop alone.
    device.analytics->events.clear();
    for (HeadlessPlant* plant : {&original, &seasonal}) {
        plant->logic->useFood(2);
        plant->logic->useItem(LifeSupport);
        plant->logic->useItem(MoldBoost);
    }
    using Event = platform::RecordingAnalytics::Event;
    EXPECT_THAT(device.analytics->events,
                ElementsAre(Event{"use_food", {{"food_name", "food_2"}}}, Event{"use_item_seimei", {}}));
}

TEST_F(Items, MoldSporesAreRefusedOnceNoBirthHasAPlace) {
    HeadlessPlant plant;
    plant->useItem(MoldSpores);
    // Births that still wait for a frame count as taken places: two uses claim all three before a
    // mold exists.
    EXPECT_EQ(plant->canUseItem(MoldSpores), (Usability{true, false, ""}));
    plant->useItem(MoldSpores);
    EXPECT_EQ(plant->canUseItem(MoldSpores), (Usability{false, false, "CONFIRM_TO_USE_ITEM_MOLD_SPORE"}));

    plant.play(0);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 3u);
    EXPECT_TRUE(plant->getInUseTimedItemMap().empty());
}

TEST_F(Molds, ComeAtTheLogsIntervalWhichABoostShortens) {
    game.patchRoot("gd/wd/wp0000.bin", "{mold_interval: 10}");
    finishTutorial();
    HeadlessPlant plant;
    plant.play(9.9f);
    EXPECT_TRUE(plant->areMoldsEmpty());
    plant.play(0.2f);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 1u);

    plant->useItem(MoldBoost);
    // The boost halves the interval to 5 seconds, so the log is full long before the 30 are over.
    plant.play(30);
    ASSERT_EQ(plant->getLivingMoldsPositions().size(), 3u);
    plant.tapMold(1);
    plant.play(4.9f);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 2u) << "the timer stood still while the log was full";
    plant.play(0.2f);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 3u);
}

TEST_F(Molds, HealUnlessTappedAwayInOneGo) {
    game.patchRoot("gd/md.bin", "{draw_weights: [0, 1]}");
    HeadlessPlant plant;
    plant->spawnMoldsForce(1);
    plant.play(0);
    EXPECT_FALSE(plant.tapMold(0));
    plant.tapMold(0);
    // A damaged mold recovers 5 seconds after the last tap, and in one jump: still 0.5 at 4.9
    // seconds, 1 at 5.1.
    plant.play(4.9f);
    EXPECT_EQ(plant.view.molds[0].opacity, 0.5f);
    plant.play(0.2f);
    EXPECT_EQ(plant.view.molds[0].opacity, 1);

    plant.view.molds[0].isPlaying = true;
    // A tap costs a quarter of the opacity, so the fourth is the last one needed. The fifth hits a
    // vanishing mold and must not count as another kill.
    for (int taps = 0; taps < 5; ++taps) {
        plant.tapMold(0);
    }
    plant.play(1);
    EXPECT_EQ(inventory().getMoldStatistics().getNumberOfExterminatedMoldCount(0), 1);
    EXPECT_FALSE(plant->areMoldsEmpty()) << "it is still vanishing";
    plant.view.molds[0].isPlaying = false;
    plant.play(0);
    EXPECT_TRUE(plant->areMoldsEmpty());
}

TEST_F(Molds, StayWithTheirLogKind) {
    game.patchRoot("gd/md.bin", "{draw_weights: [0, 1]}");
    HeadlessPlant plant;
    plant->spawnMoldsForce(2);
    plant.play(0);
    plant.tapMold(1);

    // Molds are kept per wood. Changing back restores both of them, with the damage from the tap.
    plant->setEquipment(ItemType::Wood, 1);
    EXPECT_TRUE(plant->areMoldsEmpty());
    plant->setEquipment(ItemType::Wood, 0);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 2u);
    EXPECT_EQ(plant.view.molds[1].opacity, 0.75f);
}

TEST_F(Molds, ACureActsOnlyOnAMoldyLogAndNoLogStaysMoldy) {
    HeadlessPlant plant;
    plant->spawnMoldsForce(1);
    plant->useItem(MoldCure);
    plant.play(0);
    EXPECT_FALSE(plant->areMoldsEmpty());

    const int counted = inventory().getGamePlayStatistics().getNumberOfMoldedWoods();
    plant->setMoldWood(true);
    plant->useItem(MoldCure);
    plant.play(0);
    EXPECT_TRUE(plant->areMoldsEmpty());
    EXPECT_EQ(inventory().getGamePlayStatistics().getNumberOfMoldedWoods(), counted + 2);

    // No second cure is used here: a frame alone ends the moldy state.
    plant->setMoldWood(true);
    plant.play(0);
    EXPECT_FALSE(plant->isWoodMolded());
}

}  // namespace
