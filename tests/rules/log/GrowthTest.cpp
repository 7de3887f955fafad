/*
 * Follows creatures through their life on a log: sprouting, maturing, the tap, the flight into the
 * box and the booking in the inventory. The logic is stepped through HeadlessPlant, whose view
 * keeps positions, animations and effects for comparison. Several tests save in the middle of this
 * path and restart, because a harvest must be booked exactly once wherever the save falls. Others
 * cover touch handling, moving creatures between logs, forced spawning and a change of log.
 */
#include "foundation/Hash.h"
#include "foundation/save/GameStateManager.h"
#include "rules/log/LogFixture.h"
#include "rules/log/PlantLogicStates.h"

using testing::ElementsAre;

namespace {

class Growth : public LogFixture {
protected:
    // The caller must have made sure that a slot is in this state, since the search has no other
    // end.
    static int firstSlotIn(const HeadlessPlant& plant, StateId state) {
        int index = 0;
        while (plant.slot(index).getState() != state) {
            ++index;
        }
        return index;
    }

    /// Writes a save file and starts the game again from it.
    static std::unique_ptr<HeadlessPlant> restart(const HeadlessPlant& plant) {
        PlantLogicStates saved;
        saved.records.push_back(plant->serializePlantLogicToState());
        EXPECT_EQ(GameStateManager::getInstance().saveState({&saved, &inventory()}), rktlib::ErrorCode::Success);

        // Wipes the shared inventory, so what is found in it afterwards can only come from the
        // file.
        inventory().initialize();
        // The log is set up before the file is read and receives its state last. This order is
        // what the mold test below relies on.
        auto restarted = std::make_unique<HeadlessPlant>();
        PlantLogicStates loaded;
        EXPECT_EQ(GameStateManager::getInstance().loadState({&loaded, &inventory()}), rktlib::ErrorCode::Success);
        restarted->logic->initializeWithState(loaded.records.at(0));
        return restarted;
    }
};

TEST_F(Growth, FromFoodToABookedHarvestThroughASaveAndALoad) {
    // With the rare kinds held back, the creature that grows is of kind 1, worth the 10 points
    // expected at the end.
    inventory().setSystemFlag(SystemFlag::RareFunglingsSuppressed, true);
    HeadlessPlant before;
    before.play(5);
    EXPECT_EQ(before.count(StateId::None), PlantLogic::SlotCount);

    before->useFood(0);
    before.play(0.1f);
    ASSERT_EQ(before.count(StateId::Early), 1) << "an empty log sprouts at once";
    const int slot = firstSlotIn(before, StateId::Early);
    before.play(40);

    // It matures after 2.2 spawn intervals of 30 s.
    const auto after = restart(before);
    // 0.1 + 40 + 25 = 65.1 s is just short of the 66 s needed. The two seconds after it pass that
    // mark, which shows that the growth timer went through the save.
    after->play(25);
    EXPECT_TRUE(after->slot(slot).isEarly());
    after->play(2);
    ASSERT_TRUE(after->slot(slot).isAdult());
    EXPECT_THAT(after->logic->getFunglingOnPlantIdSet(), ElementsAre(1));

    EXPECT_TRUE(after->tapSlot(slot));
    after->play(0.2f);
    // While the creature is in the air, the log asks for saving to wait.
    EXPECT_FALSE(after->logic->canSave());
    EXPECT_EQ(inventory().getFp(), 0) << "nothing is booked before the landing";
    after->play(2);
    EXPECT_TRUE(after->logic->canSave());
    EXPECT_TRUE(after->slot(slot).isNone());
    EXPECT_EQ(after->view.boxShakes, 1);

    // The restarted plant itself is not needed. The call is made so that the checks below read the
    // inventory from the file.
    restart(*after);
    EXPECT_EQ(inventory().getFp(), 10);
    EXPECT_EQ(inventory().getNumberOfHarvestsByFunglingId(1), 1u);
    EXPECT_TRUE(inventory().getWoodState(0).isFunglingHarvested(1));
}

TEST_F(Growth, SavingInFlightBooksTheHarvestOnce) {
    HeadlessPlant plant;
    plant.place(4, 3);
    plant.tapSlot(4);
    plant.play(0.2f);
    ASSERT_EQ(plant.slot(4).getState(), StateId::Aerial);

    const auto after = restart(plant);
    // A flight is not resumed after loading: the slot comes back as already harvested and has only
    // to be cleared.
    EXPECT_EQ(after->slot(4).getState(), StateId::Harvested);
    after->play(2);
    // The first plant plays on as well and lands its creature, yet the points stay at those of a
    // single harvest of kind 3.
    plant.play(2);
    EXPECT_TRUE(after->slot(4).isNone());
    EXPECT_EQ(inventory().getFp(), 30);
}

TEST_F(Growth, MoldsSurviveARestartAlthoughTheLogIsSetUpBeforeTheLoad) {
    HeadlessPlant plant;
    plant->spawnMoldsForce(2);
    plant.play(0);
    EXPECT_EQ(restart(plant)->logic->getLivingMoldsPositions().size(), 2u);
}

TEST_F(Growth, EveryFlightEndsInTheBox) {
    HeadlessPlant plant;
    const engine::Rect box = HeadlessView::BoxTarget;
    // The starts lie to both sides, near the middle and far down, so that flights from several
    // directions are tried.
    for (const engine::Vec2 start : {engine::Vec2{250, 500}, {-250, 500}, {0, -50}, {0, -500}}) {
        plant.view.slots[0].place = start;
        plant.place(0, 1);
        plant.tapSlot(0);
        engine::Vec2 last;
        // The limit of 180 steps makes a flight that does not land fail the check below instead of
        // running on.
        for (int frame = 0; frame < 180 && plant.slot(0).isHarvesting(); ++frame) {
            // Read before the step, so it keeps the last place in the air and not what the view
            // shows after the landing.
            last = plant.view.slots[0].position;
            plant.play(0);
        }
        EXPECT_EQ(plant.slot(0).getState(), StateId::Harvested) << start.x << ", " << start.y;
        EXPECT_NEAR(last.x, box.center().x, box.width * 0.6);
    }
    EXPECT_EQ(inventory().getFp(), 40);
}

TEST_F(Growth, AHarvestWaitsForItsAnimationAndHangsInTheAirDuringACatchUp) {
    HeadlessPlant plant;
    plant.place(0, 1);
    // The view reports a running animation, which holds the slot in Harvesting even through an
    // hour away.
    plant.view.slots[0].isPlaying = true;
    plant.tapSlot(0);
    plant.stayAway(1h);
    EXPECT_EQ(plant.slot(0).getState(), StateId::Harvesting);

    plant.view.slots[0].isPlaying = false;
    // Once the animation is over the creature takes off, but the catch-up does not move it on to
    // the box, however long it lasts.
    plant.stayAway(24h);
    EXPECT_EQ(plant.slot(0).getState(), StateId::Aerial);
}

TEST_F(Growth, KeyAndSparklingCreaturesStandOut) {
    // An item waiting for kind 4 makes that kind a key one. Slot 0 is then both key and sparkling,
    // and being key wins.
    game.patch("gd/eq1.bin", "{id: 1, initial_state: Locked, unlock_condition: {type: Fungling, value: 4}}");
    HeadlessPlant plant;
    plant.place(0, 4, Sparkling);
    plant.place(1, 3, Sparkling);
    EXPECT_EQ(plant.view.slots[0].animation, "fgl_ageru");
    EXPECT_EQ(plant.view.slots[1].animation, "fgl_morau");

    plant.tapSlot(0);
    plant.tapSlot(1);
    plant.play(2);
    using rktlib::fnv1Hash;
    EXPECT_THAT(plant.view.slots[0].effects, ElementsAre(fnv1Hash("HarvestingK"), fnv1Hash("AerialK")));
    EXPECT_THAT(plant.view.slots[1].effects, ElementsAre(fnv1Hash("HarvestingS"), fnv1Hash("AerialS")));
}

TEST_F(Growth, ATapTakesTheTopmostCreatureAndASwipeTakesAll) {
    HeadlessPlant plant;
    const engine::Vec2 spot = plant.view.slots[0].place;
    for (int slot = 0; slot < 4; ++slot) {
        plant.view.slots[slot].place = spot;
        plant.place(slot, 1);
    }
    // The reach of a creature ends between 69 and 71 units from its place.
    EXPECT_FALSE(plant->tap(spot.x, spot.y + 71));
    EXPECT_TRUE(plant->tap(spot.x, spot.y + 69));
    EXPECT_TRUE(plant.slot(3).isHarvesting());
    EXPECT_EQ(plant.count(StateId::Adult), 3);
    EXPECT_EQ(plant->getFunglingSlotIndexAt(spot.x, spot.y), 3);
    // The creature in slot 3 is already being harvested. It is still found at the spot but can no
    // longer be touched, so the next one below answers.
    EXPECT_EQ(plant->getTouchableFunglingSlotIndexAt(spot.x, spot.y), 2);

    // Locks slot 2, the topmost one that can be touched. The swipe then takes slots 1 and 0, which
    // makes three with the earlier tap.
    EXPECT_TRUE(plant->invertLockState(spot.x, spot.y));
    plant->swipe(spot.x, spot.y);
    EXPECT_EQ(plant.count(StateId::Harvesting), 3);
    EXPECT_TRUE(plant.slot(2).isAdult());
    EXPECT_EQ(plant.view.slots[2].animation, "fgl_lock");
}

TEST_F(Growth, AReplantedCreatureIsBookedToTheLogItGrewOn) {
    HeadlessPlant original(0);
    HeadlessPlant seasonal(1);
    seasonal.place(5, 7);
    original.place(2, 3, Locked);
    original->swapFungling(2, seasonal.slot(5));
    EXPECT_TRUE(original.slot(2).isSeasonsFungling());
    EXPECT_FALSE(seasonal.slot(5).isSeasonsFungling());
    // The lock belongs to the creature and travels with it to the other plant.
    EXPECT_TRUE(seasonal.slot(5).isLocked());

    original.tapSlot(2);
    original.play(2);
    // Kind 7 came from log 3 of the seasonal plant, so the find is credited there although it was
    // harvested on log 0.
    EXPECT_TRUE(inventory().getWoodState(3).isFunglingHarvested(7));
    EXPECT_FALSE(inventory().getWoodState(0).isFunglingHarvested(7));
}

TEST_F(Growth, ForcedSpawningTakesOnlyFreeSlotsAndKindsOfThisLog) {
    HeadlessPlant plant;
    // Kind 7 does not grow on this log, so the request is ignored as a whole.
    plant->spawnSpecificFunglingsForce(7, 5);
    EXPECT_EQ(plant.count(StateId::None), PlantLogic::SlotCount);

    plant->spawnSpecificFunglingsForce(4, 24);
    // Five are asked for, but after the 24 before them only three of the 27 slots are free.
    plant->spawnSpecificFunglingsForce(5, 5);
    plant.play(0);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(4), 24u);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(5), 3u);
    EXPECT_EQ(plant->getWoodFillRate(), 1);
}

TEST_F(Growth, FillingTheLogGivesTheSureRaresAndLeavesAdultsAlone) {
    HeadlessPlant plant;  // before its first step the rare rate is 0, so only the sure ones are rare
    plant.place(9, 5);
    plant->fillWoodWithFunglings(2);
    // The adult of kind 5 in slot 9 is passed over, which leaves 26 slots to fill: two sure ones
    // of kind 3 and 24 of kind 1.
    EXPECT_EQ(plant.count(StateId::EarlyToAdult), 26);
    plant.play(0);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(1), 24u);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(3), 2u);
    EXPECT_EQ(plant->getFunglingOnPlantIdSet().count(5), 1u);
}

TEST_F(Growth, OnlyAnotherLogKindEmptiesTheSlotsAndWhatFliesIsBookedFirst) {
    HeadlessPlant plant;
    EXPECT_THAT(plant.view.setups,
                ElementsAre("background 1", "light 0", "humidifier 0", "heater 0", "box 1", "background 0", "wood 0"));
    plant.place(0, 3, Locked);
    plant.place(1, 1);
    plant.tapSlot(1);
    plant->useFood(1);
    // Setting up the same log kind again must leave both the adult and the running harvest in
    // place.
    plant->refreshEquipments();
    EXPECT_TRUE(plant.slot(0).isAdult());
    EXPECT_TRUE(plant.slot(1).isHarvesting());
    const auto pointsBefore = inventory().getFp();

    plant.view.setups.clear();
    plant->setEquipment(ItemType::Wood, 1);
    // Log 1 brings its own equipment with id 3, so the change of log also changes the other three
    // types.
    EXPECT_THAT(plant.view.setups, ElementsAre("background 1", "wood 1", "light 3", "humidifier 3", "heater 3"));
    EXPECT_TRUE(plant.slot(0).isNone());
    EXPECT_FALSE(plant.slot(0).isLocked());
    EXPECT_TRUE(plant.slot(1).isNone());
    // Slot 1 was still being harvested. Its 10 points are booked before the slot is emptied, so a
    // change of log does not lose them.
    EXPECT_EQ(inventory().getFp(), pointsBefore + 10);
    EXPECT_TRUE(plant->isFoodActive());
}

}  // namespace
