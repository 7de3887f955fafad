/*
 * Checks how an Inventory is written to a save block and read back. One case pins the byte layout
 * against a record built by hand; the others feed in short, damaged or unfamiliar records and look
 * at the result code and the state left behind. The fixture's load helpers reset the shared
 * Inventory first, so one load cannot colour the next. Records are plain tuples and integer maps,
 * so they do not depend on the packing code of the classes under test.
 */
#include <gmock/gmock.h>

#include "rules/inventory/Inventory.h"
#include "support/SavedBlock.h"
#include "support/TestGame.h"

using rktlib::ErrorCode;
using std::map;
using std::tuple;
using std::vector;
using enum GameEnums::ItemType;

namespace {

using Numbers = vector<int>;
using NumberMap = map<int, int>;
using Items = map<int, map<int, Numbers>>;
using WoodRecord = tuple<int, bool, NumberMap, NumberMap, bool, vector<Numbers>>;

// Equipment type to id. All three types must be present: a record without key 2 is refused further
// down.
const NumberMap Equipped{{0, 0}, {1, 0}, {2, 0}};

class InventorySaveTest : public testing::Test {
protected:
    /// A record of six elements, as an early version would have written it.
    template <class Wood = WoodRecord>
    ErrorCode load(const Items& items, const map<int, Wood>& woods = {}, const map<int, Numbers>& harvests = {}) {
        Inventory& inventory = Inventory::getInstance();
        inventory.initialize();
        // 7 is the points balance that getFp returns after the load. The full layout further down
        // has seven more elements after these six, and loading has to supply those itself.
        return SavedBlock::withRecord(inventory, tuple(7, 8, Numbers{}, items, woods, harvests)).loadInto(inventory);
    }

    ErrorCode loadWood(int id, const NumberMap& equipment, const vector<Numbers>& molds = {}) {
        return load({}, map<int, WoodRecord>{{id, {id, false, {}, equipment, false, molds}}});
    }

    TestGame game_;
};

TEST_F(InventorySaveTest, TheRecordKeepsItsLayoutThroughASaveAndALoad) {
    // Both lists are cut down to entry 1, which keeps the Item group of the expected record to a
    // single line.
    for (const char* list : {"gd/il.bin", "gd/ip.bin"}) {
        game_.set(list, "{entries: [{id: 1}]}");
    }
    // The record holds several time points that are compared byte for byte, so the clock has to
    // stand still from here on.
    engine::Clock::pin(engine::Clock::TimePoint{std::chrono::hours{1}});
    Inventory& played = Inventory::getInstance();
    // The points must come first, because the Light is paid for: 500 less 100 gives the 400 at the
    // head of the record, while the total earned stays 500.
    played.addFp(500, false);
    played.develop(Light, 1, false);
    played.addItem(1, 4, false);
    played.getWoodState(0).harvest(3, false);
    played.getWoodState(0).setEquipmentId(Light, 1);
    played.getWoodState(0).setMoldStates({{MoldState::Phase::Normal, 1, 3, 2}});
    played.harvest(0, 3, true);
    played.harvest(0, 3, false);
    played.addExterminatedMoldCount(0);
    played.setSystemFlag(65, true);
    played.getJiiOtasukeState().useOtasuke();
    played.getGamePlayStatistics().updateForEntering();
    played.getGamePlayStatistics().update(1.5);
    played.getGamePlayStatistics().addNumberOfMoldedWoods();
    played.getGamePlayStatistics().addNumberOfBackups();
    played.getHoplaLinkState().claim(9);
    const SavedBlock saved = SavedBlock::of(played);

    const engine::Clock::TimePoint now = engine::Clock::now();
    // The fields are id, state, flags, quantity and one more. Only entry 1 varies between the
    // equipment types: the developed Light has state 2 and flag 1, the others state 1 and no flag.
    const auto equipment = [](int secondState, int secondFlags) {
        return map<int, Numbers>{{0, {0, 2, 0, 1, 0}},
                                 {1, {1, secondState, secondFlags, 0, 0}},
                                 {2, {2, 1, 0, 0, 0}},
                                 {3, {3, 2, 0, 1, 0}},
                                 {4, {4, 2, 0, 1, 0}}};
    };
    const Items items{{0, equipment(2, 1)},
                      {1, equipment(1, 0)},
                      {2, equipment(1, 0)},
                      {3, {{0, {0, 2, 0, 1, 0}}, {1, {1, 0, 0, 0, 0}}, {3, {3, 1, 0, 0, 0}}}},
                      {4, {{1, {1, 0, 0, 4, 0}}}}};
    const map<int, WoodRecord> woods{{0, {0, false, {{3, 1}}, {{0, 1}, {1, 0}, {2, 0}}, false, {{2, 1, 3, 2}}}}};
    // Flag 65 appears as {0, 2}: 65 is 64 + 1, so it is bit 1 of the second word.
    const tuple record(400, 500, Numbers{1, 0, 0}, items, woods, map<int, Numbers>{{3, {3, 3, 2, 1}}},
                       NumberMap{{2, 2}}, tuple(NumberMap{{0, 1}}), tuple(Numbers{0, 2}), tuple(now, 1, 1),
                       tuple(now, now, 1, 1.5, 0, 2, 2, false, 0, -1, 0, 0, 0, NumberMap{{0, 1}}, 1), tuple(Numbers{9}),
                       map<int, vector<vector<Numbers>>>{{0, {{{8}}, {{8}}}}});
    // A round trip alone would not notice two fields that changed places in both the writer and
    // the reader. Comparing with the hand-built record does.
    EXPECT_EQ(saved.bytes(), SavedBlock::withRecord(played, record).bytes());

    // With the clock moved on, a date that loading took from the present instead of the record
    // would change the bytes.
    engine::Clock::advance(std::chrono::hours{1});
    Inventory loaded;
    ASSERT_EQ(saved.loadInto(loaded), ErrorCode::Success);
    EXPECT_EQ(SavedBlock::of(loaded).bytes(), saved.bytes());
}

TEST_F(InventorySaveTest, AnOlderRecordIsFilledUpFromTheGameData) {
    const Items items{{static_cast<int>(Wood), {{0, {0, 2}}}}};
    // The items have two fields, the log record stops after its molded flag, and log 1 has no item
    // entry. The heater 3 seen below therefore comes from the game data.
    ASSERT_EQ(load(items, map<int, tuple<int, bool>>{{1, {1, true}}}), ErrorCode::Success);

    Inventory& inventory = Inventory::getInstance();
    EXPECT_EQ(inventory.getFp(), 7);
    EXPECT_TRUE(inventory.getWoodState(1).isMolded());
    EXPECT_EQ(inventory.getWoodState(1).getEquipmentId(Heater), 3u);
    EXPECT_EQ(inventory.getGamePlayStatistics().getDayOfTutorialFinished(), -1);
    // Of the logs that the save lacks, only the origin plant's is announced as new.
    EXPECT_THAT(inventory.getSortedItemIds(Wood, &ItemState::isNotified), testing::ElementsAre(1));
    // The Light entries are missing from the save as well, yet filling them in lights no badge.
    EXPECT_FALSE(inventory.isNoticeItemAvailable(Light, 0));
}

TEST_F(InventorySaveTest, ValuesThatTheGameCouldNotRunOnFailTheBlock) {
    EXPECT_EQ(load({{4, {{1, {1, 4}}}}}), ErrorCode::UnpackFailed) << "item state";
    EXPECT_EQ(load({}, {}, {{3, {99}}}), ErrorCode::UnpackFailed) << "kind under another key";
    EXPECT_EQ(load({}, map<int, Numbers>{{0, {99}}}), ErrorCode::UnpackFailed) << "log under another key";
    EXPECT_EQ(load({}, map<int, Numbers>{{0, {0, 1}}}), ErrorCode::UnpackFailed) << "number for a boolean";
    // Only key 2 is missing here. The mold cases that follow use complete equipment, so that the
    // mold is the one thing wrong with them.
    EXPECT_EQ(loadWood(0, {{0, 0}, {1, 0}}), ErrorCode::UnpackFailed) << "no heater";
    EXPECT_EQ(loadWood(0, Equipped, {{4, 0, 1, 1}}), ErrorCode::UnpackFailed) << "mold state";
    // Kind 99 fails in phase 2, while the same kind in phase 0 loads in the next test.
    EXPECT_EQ(loadWood(0, Equipped, {{2, 99, 1, 1}}), ErrorCode::UnpackFailed) << "mold kind";
    EXPECT_EQ(loadWood(0, {{0, 99}, {1, 0}, {2, 0}}), ErrorCode::UnpackFailed) << "light";
    // The refused light 99 must not have reached the inventory.
    EXPECT_EQ(Inventory::getInstance().getWoodState(0).getEquipmentId(Light), 0u);
}

TEST_F(InventorySaveTest, UnknownIdsAreKeptOutOfSight) {
    // This equipment map would fail for log 0, but an unknown log is not held to it.
    EXPECT_EQ(loadWood(99, {{0, 99}}), ErrorCode::Success);
    EXPECT_EQ(loadWood(0, Equipped, {{0, 99, 1, 0}}), ErrorCode::Success);

    // Entry 99 is owned and flagged as new, so it would show up in both the list and the badge if
    // unknown ids were not filtered. The same map is also stored under the unknown item type 9.
    const map<int, Numbers> ownedAndNew{{99, {99, 2, 1}}, {0, {0, 2}}, {1, {1, 0}}, {3, {3, 1}}};
    ASSERT_EQ(load({{static_cast<int>(Wood), ownedAndNew}, {9, ownedAndNew}}, {}, {{99, {99, 1, 1}}}),
              ErrorCode::Success);
    Inventory& inventory = Inventory::getInstance();
    EXPECT_THAT(inventory.getSortedOwnedItemIds(Wood), testing::ElementsAre(0));
    EXPECT_FALSE(inventory.isNoticeItemAvailable(Wood, 0));
}

TEST_F(InventorySaveTest, ARestoredImageIsFlaggedAndATestLoadLeavesTheGameAlone) {
    Inventory scratch;
    // The load option raises the flag on the object being loaded, so a scratch object can try out
    // an image without marking the running game.
    ASSERT_EQ(SavedBlock::of(Inventory::getInstance()).loadInto(scratch, IGameState::RestoredFromBackup),
              ErrorCode::Success);

    EXPECT_TRUE(scratch.getSystemFlag(SystemFlag::RestoredFromBackup));
    EXPECT_FALSE(Inventory::getInstance().getSystemFlag(SystemFlag::RestoredFromBackup));
}

}  // namespace
