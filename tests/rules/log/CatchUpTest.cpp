/*
 * Checks what a log makes of a long absence, when the time away is caught up in one go. Food makes
 * creatures grow, and after it runs out a delay set by the heater passes before adults dry one by
 * one. Life support holds the drying back, and neither drying nor molds occur until the tutorial
 * is finished, which is why most tests finish it first. The expected counts follow from adding up
 * these periods.
 */
#include "rules/log/LogFixture.h"

namespace {

class CatchUp : public LogFixture {};

TEST_F(CatchUp, ANightAwayDriesOneAdultAnHourOnceTheHeatersDelayIsOver) {
    finishTutorial();
    HeadlessPlant plant;
    plant->useFood(0);
    // A quarter of an hour of food and two hours of delay; then dryings at 2:15, 3:15 and so on.
    plant.stayAway(8h);
    EXPECT_FALSE(plant->isFoodActive());
    EXPECT_EQ(plant.count(StateId::None), 0);
    // The sixth drying is at 7:15, and the next at 8:15 would fall outside the eight hours.
    EXPECT_EQ(plant.count(StateId::Dry), 6);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(PlantLogic::getDryFunglingId()), 6u);
}

TEST_F(CatchUp, ANightAwayOnLifeSupportDriesNothing) {
    game.patch("gd/ip.bin", "{id: 4, duration: 28800}");
    finishTutorial();
    HeadlessPlant plant;
    plant->useFood(0);
    plant->useItem(LifeSupport);
    plant.stayAway(8h);
    EXPECT_EQ(plant.count(StateId::Dry), 0);
    EXPECT_GE(plant.count(StateId::Adult), 26);
    EXPECT_FLOAT_EQ(plant->getLifeSupportContinuousTime(), 28800);
    // The item lasts eight hours but pauses for the 15 minutes of food, so 900 s are left over.
    EXPECT_NEAR(plant->getInUseTimedItemMap().at(4).getRemainingTime(), 900, 30) << "it rests while food runs";

    // Those 900 s end after a quarter of an hour, and the two hours of delay follow. One adult
    // dries at 2:15, and the next would be due at 3:15.
    plant.stayAway(3h);
    EXPECT_EQ(plant->getLifeSupportContinuousTime(), 0);
    EXPECT_EQ(plant.count(StateId::Dry), 1);
}

TEST_F(CatchUp, NothingDriesOrMoldsDuringTheTutorialAndALockedAdultNeverDries) {
    HeadlessPlant plant;
    plant.place(0, 3, Locked);
    plant.place(1, 3);
    plant.stayAway(48h);
    EXPECT_EQ(plant.count(StateId::Adult), 2);
    EXPECT_TRUE(plant->areMoldsEmpty());

    finishTutorial();
    plant.stayAway(48h);
    EXPECT_TRUE(plant.slot(0).isAdult());
    EXPECT_EQ(plant.slot(1).getState(), StateId::Dry);
    EXPECT_EQ(plant->getLivingMoldsPositions().size(), 3u);
}

TEST_F(CatchUp, FoodStartsTheDryersDelayAgain) {
    finishTutorial();
    HeadlessPlant plant;
    plant.place(0, 3);
    plant.stayAway(110min);
    plant->useFood(0);
    // Counted from the food, drying is due after 15 + 120 = 135 minutes. Had the delay gone on
    // from before, it would have ended ten minutes into this stay.
    plant.stayAway(125min);
    EXPECT_EQ(plant.count(StateId::Dry), 0);
}

TEST_F(CatchUp, TheBestEquipmentOwnedCountsWhateverIsOnShow) {
    inventory().develop(ItemType::Humidifier, 2, true);
    inventory().develop(ItemType::Heater, 2, true);
    finishTutorial();
    HeadlessPlant plant;
    // A humidifier of lower rank is put on show, yet the rate below is that of the best one owned.
    plant->setEquipment(ItemType::Humidifier, 0);
    plant->useFood(0);
    plant.stayAway(100s);
    EXPECT_EQ(plant.count(StateId::None), PlantLogic::SlotCount - 10) << "a spawn every 10 s, not every 30 s";

    // The better heater's delay is still running here, where the basic one would have let adults
    // dry from 2:15 on.
    plant.stayAway(4h);
    EXPECT_EQ(plant.count(StateId::Dry), 0);
    plant.stayAway(30min);
    EXPECT_EQ(plant.count(StateId::Dry), 1);
}

TEST_F(CatchUp, TimeThatIsSetBackOrForgottenDoesNotPass) {
    HeadlessPlant plant;
    plant->useFood(0);
    plant.stayAway(-1h);
    engine::Clock::advance(5h);
    // Without this call the five hours would count as time away and use up the food. Only the 450
    // s after it may pass, half of the 900 s.
    plant->resetLastUpdateDate();
    plant.stayAway(450s);
    EXPECT_FLOAT_EQ(plant->getFoodRemainingRatio(), 0.5f);
}

TEST_F(CatchUp, EndsForAnySavedDateAndTimer) {
    HeadlessPlant plant;
    plant.place(0, 3, Locked);
    PlantLogicState state = plant->serializePlantLogicToState();
    // The earliest possible date together with an endless food timer is the worst case for the
    // catch-up. It has to stop by itself, with the slots filled.
    state.lastUpdateDate = engine::Clock::TimePoint::min();
    state.food.setDurationTime(1e30f);
    plant->initializeWithState(state);
    plant.play(0);
    EXPECT_EQ(plant.count(StateId::Adult), PlantLogic::SlotCount);
}

}  // namespace
