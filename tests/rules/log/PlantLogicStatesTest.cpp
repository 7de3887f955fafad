/*
 * Checks how logs are saved and loaded: the exact bytes of a record, records that lack newer
 * fields, values that must be refused and odd ones that must be tolerated. Tests build records as
 * plain tuples, whose fields are matched by position, pack them into a block and load that. Where
 * a record is accepted, some tests go on to start a log from it to show that it can run.
 */
#include <fmt/ranges.h>

#include "rules/log/LogFixture.h"
#include "rules/log/PlantLogicStates.h"
#include "support/SavedBlock.h"

using rktlib::ErrorCode;

namespace {

class LogSaveBlock : public LogFixture {
protected:
    /// Loads a block that holds this one record, which is anything that packs.
    template <class Record>
    ErrorCode load(const Record& record) {
        // The record is wrapped as the one element of the block's list, then loaded into the same
        // block that supplied the frame around it.
        return SavedBlock::withRecord(block, std::tuple(std::vector{record})).loadInto(block);
    }

    PlantLogicStates block;
    const FunglingState adult{.state = StateId::Adult, .woodId = 1, .funglingId = 6};
    const std::vector<FunglingState> noSlots;
};

TEST_F(LogSaveBlock, KeepsItsLayout) {
    HeadlessPlant plant(1);
    plant->useFood(1);
    plant->useItem(RareBoost);
    plant.place(0, 7, Locked);
    block.records = {plant->serializePlantLogicToState()};
    block.records[0].slots.resize(1);
    // The neighbouring ids all differ, so two swapped fields would change the bytes.
    block.records[0].heaterId = 5;
    block.records[0].humidifierId = 6;
    // 258 is 0x0102, which makes the byte order of the date visible.
    block.records[0].lastUpdateDate = engine::Clock::TimePoint(258s);

    EXPECT_EQ(fmt::format("{:02x}", fmt::join(SavedBlock::of(block).bytes(), "")),
              "ce544e4c50"  // tag
              "91919b"
              "d6ff00000102"                            // date
              "9199040307070000ca00000000ca0000000001"  // slots
              "9292ca44e10000ca44e1000001"              // food
              "04050603"                                // light, heater, humidifier, wood
              "92ca00000000c2"                          // dryer
              "9181029292ca44160000ca4416000002"        // items
              "95ca00000000ca00000000ca000000009003"    // molds
              "ca00000000");                            // life support
}

TEST_F(LogSaveBlock, AnOlderRecordLoadsWithDefaults) {
    // The extra microsecond shows that fractions of a second survive loading, and that the date is
    // not simply the current time.
    const auto date = engine::Clock::now() + 1us;
    const auto food = std::tuple(std::tuple(5, 10.0), 4);
    // The record ends with the items. Molds and life support come after them in the layout and
    // must take their defaults.
    ASSERT_EQ(load(std::tuple(date, std::vector{adult}, food, 0, 0, 0, 1, Dryer(), ItemManager())), ErrorCode::Success);
    EXPECT_EQ(block.records.at(0).lastUpdateDate, date);
    EXPECT_EQ(block.records[0].molds.woodId, MoldManager::NoWood);

    HeadlessPlant plant;
    plant->initializeWithState(block.records[0]);
    EXPECT_EQ(plant->getWoodId(), 1u);
    EXPECT_EQ(plant->getFoodIndex(), 4);
    // 5 of 10 seconds are left.
    EXPECT_EQ(plant->getFoodRemainingRatio(), 0.5f);
    EXPECT_EQ(plant.slot(0).serializeToState(), adult);
    EXPECT_EQ(plant.count(StateId::None), PlantLogic::SlotCount - 1);
}

TEST_F(LogSaveBlock, ValuesThatPointPastTheGameDataFailTheBlock) {
    // Each entry damages one field of the record, and its name tells which one was let through.
    const std::map<std::string, std::function<void(PlantLogicState&)>> damages{
        {"wood", [](auto& record) { record.woodId = 2; }},
        {"wood of the molds", [](auto& record) { record.molds.woodId = 2; }},
        {"state above", [](auto& record) { record.slots[0].state = StateId{9}; }},
        {"state below", [](auto& record) { record.slots[0].state = StateId{-1}; }},
        {"kind", [](auto& record) { record.slots[0].funglingId = 99; }},
        {"wood of a creature", [](auto& record) { record.slots[0].woodId = 2; }},
    };
    for (const auto& [name, damage] : damages) {
        PlantLogicState record{.slots = {adult}};
        damage(record);
        EXPECT_EQ(load(record), ErrorCode::UnpackFailed) << name;
    }
    const auto now = engine::Clock::now();
    // The nearest values outside the range: index 4 loads in the test above.
    for (const int foodIndex : {-1, 5}) {
        EXPECT_EQ(load(std::tuple(now, noSlots, std::tuple(std::tuple(0, 0), foodIndex))), ErrorCode::UnpackFailed);
    }
    // A negative light id fails the block, although the unknown id 99 is accepted in the same
    // place below.
    EXPECT_EQ(load(std::tuple(now, noSlots, Food(), -1)), ErrorCode::UnpackFailed);
    EXPECT_EQ(load(7), ErrorCode::UnpackFailed);
    // None of the failed loads may leave a record behind.
    EXPECT_TRUE(block.records.empty());
}

TEST_F(LogSaveBlock, UnknownButHarmlessValuesLoadAndRun) {
    // The slots keep their default state. An unknown wood or kind does no harm there, unlike in
    // the adult slot above.
    std::vector<FunglingState> slots(PlantLogic::SlotCount, {.woodId = 99, .funglingId = 99});
    // One slot more than a log has, with an unknown state, which must not fail the block either.
    slots.push_back({.state = StateId{99}});
    const auto items = std::tuple(std::map{std::pair(9, std::tuple(std::tuple(60, 60), 99))});
    ASSERT_EQ(load(std::tuple(engine::Clock::now(), slots, Food(), 99, 99, 99, 0, Dryer(), items)), ErrorCode::Success);

    HeadlessPlant plant;
    plant->initializeWithState(block.records.at(0));
    plant.stayAway(1h);
    // The timer of unknown item 99 does not run: an hour later it still has its 60 seconds.
    EXPECT_EQ(plant->getInUseTimedItemMap().at(9).getRemainingTime(), 60);
}

TEST_F(LogSaveBlock, ADateBeyondTheClocksRangeStaysInTheFuture) {
    // Four bytes of nanoseconds come first, then eight of seconds with the highest byte in front.
    // 0x7F there is so large a number that a careless conversion could wrap into the past.
    const char nanosecondsThenSeconds[12] = {0, 0, 0, 0, 0x7F};
    ASSERT_EQ(load(std::tuple(msgpack::type::ext(-1, nanosecondsThenSeconds, 12))), ErrorCode::Success);
    EXPECT_GT(block.records.at(0).lastUpdateDate, engine::Clock::now());
}

}  // namespace
