/*
 * Exercises the rules of Inventory: earning and spending points, buying and developing, medals,
 * completed logs, the unlocks that follow from them, and the badges. Calls go through the
 * fixture's inventory(), which attaches a recorder that turns notifications into strings, so that
 * both the set and the order of events can be compared. Table patches have to come before the
 * first such call. The badge tests also use FunglingNewFlagManager, which must be told when a flag
 * was changed behind its back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/recording/RecordingServices.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "support/HeadlessPlant.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameEnums::ItemType;
using enum GameEnums::MedalType;

namespace {

struct EventRecorder : Inventory::IInventoryEventListener {
    void notifyEvent(Inventory::InventoryEventType type, int a, int b, int c) override {
        // The position of a name is the numeric value of the event type, so the two orders must
        // agree. A type beyond the list throws in at() instead of reading past the end.
        constexpr std::array Names{"medal", "unlocked", "item", "fp", "completed", "flag"};
        events.push_back(fmt::format("{} {} {} {}", Names.at(static_cast<std::size_t>(type)), a, b, c));
    }

    std::vector<std::string> events;
};

class InventoryTest : public testing::Test {
protected:
    /// The first call ends the changes to the tables.
    Inventory& inventory() {
        // The same recorder is set again on each access, so the inventory reached through this
        // function has its listener in place.
        Inventory::getInstance().setListener(recorder_);
        return Inventory::getInstance();
    }

    void harvest(std::uint32_t woodId, std::initializer_list<std::uint32_t> kinds) {
        for (const std::uint32_t kind : kinds) {
            inventory().harvest(woodId, kind, false);
        }
    }

    // Empties the recorder as it reads, so a second check in the same test sees only what happened
    // since the first.
    std::vector<std::string> takeEvents() { return std::exchange(recorder_->events, {}); }

    TestGame game_;
    platform::RecordingServices device_;
    std::shared_ptr<EventRecorder> recorder_ = std::make_shared<EventRecorder>();
};

TEST_F(InventoryTest, PointsStopAtTheirLimitWhileTheTotalGoesOn) {
    inventory().addFp(Inventory::MaxFp - 1, false);
    // The balance is one short of its limit here, and the sum would not fit into 32 bits. It must
    // end at the limit without wrapping.
    inventory().addFp(std::numeric_limits<std::int32_t>::max(), false);
    inventory().addFp(5, true);

    EXPECT_EQ(inventory().getFp(), Inventory::MaxFp);
    // The total is not capped: 9,999,998 + 2,147,483,647 + 5 = 2,157,483,650, which needs 64 bits.
    EXPECT_EQ(inventory().getCumulativeTotalFp(), 9'999'998 + 2'147'483'647LL + 5);
    // Only the call with true raises an event, and it reports the 5 points asked for although the
    // balance was already full.
    EXPECT_THAT(takeEvents(), ElementsAre("fp 5 0 0"));
}

TEST_F(InventoryTest, AFlagRaisesAnEventOnlyWhenItChanges) {
    inventory().setSystemFlag(200, false);
    inventory().setSystemFlag(SystemFlag::ChangeLogButtonEnabled, true);
    // 64 is the first flag past a 64-bit word. If it wrapped round within the word it would set
    // flag 0, which is checked below.
    inventory().setSystemFlag(64, true);
    inventory().setSystemFlag(-1, true);
    EXPECT_TRUE(inventory().getSystemFlag(64));
    EXPECT_FALSE(inventory().getSystemFlag(0));
    EXPECT_FALSE(inventory().getSystemFlag(-1));

    inventory().setSystemFlag(64, false);
    EXPECT_THAT(takeEvents(), ElementsAre("flag 64 1 0", "flag 64 0 0"));
}

TEST_F(InventoryTest, BuyingPaysOnceAndARefusalChangesNothing) {
    using enum Inventory::BuyResult;
    game_.patch("gd/il.bin", "{id: 2, initial_state: Locked}");
    EXPECT_EQ(inventory().buyItem(99, 1), NoSuchItem);
    // Points are checked before the lock: the same call answers Locked once there are 200 points.
    EXPECT_EQ(inventory().buyItem(2, 1), NotEnoughFp);

    inventory().addFp(200, false);
    EXPECT_EQ(inventory().buyItem(2, 1), Locked);
    // The two purchases that succeed use up 200 points, one for 97 pieces and one for a single
    // piece, so the price is per purchase and not per piece.
    EXPECT_EQ(inventory().buyItem(1, 97), Bought);
    // 97 + 3 would pass the limit of 99, and the refusal costs nothing.
    EXPECT_EQ(inventory().buyItem(1, 3), TooMany);
    EXPECT_EQ(inventory().buyItem(1, 1), Bought);
    EXPECT_EQ(inventory().getFp(), 0);

    // 98 + 2 is over the limit, so the whole gift is dropped without an event instead of being cut
    // to one piece. The single piece after it still fits.
    inventory().addItem(1, 2, true);
    inventory().addItem(1, 1, true);
    EXPECT_EQ(inventory().getItemState(Item, 1).getQuantity(), 99u);
    EXPECT_THAT(takeEvents(), ElementsAre("item 1 1 0"));
}

TEST_F(InventoryTest, OnePieceOfAnItemActsOnEveryLog) {
    game_.patch("gd/il.bin", "{id: 2, initial_state: Locked}");
    HeadlessPlant origin(0);
    HeadlessPlant seasons(1);
    inventory().addItem(1, 1, false);
    inventory().addItem(2, 1, false);

    // Only the first use counts. The second finds no piece left, item 2 is in stock but locked,
    // item 3 was not added, and 99 does not exist.
    for (const std::uint32_t itemId : {1, 1, 2, 3, 99}) {
        inventory().useItem({origin.logic, seasons.logic}, itemId);
    }

    EXPECT_EQ(origin->getInUseTimedItemMap().size(), 1u);
    EXPECT_TRUE(seasons->isItemGroupInUse(1));
    // One use is counted for the two logs it acted on.
    EXPECT_EQ(inventory().getNumberOfItemUsed(1), 1u);
    EXPECT_EQ(inventory().getItemState(Item, 2).getQuantity(), 1u);
}

TEST_F(InventoryTest, DevelopingChecksEverythingBeforeItPays) {
    using enum Inventory::DevelopResult;
    game_.patch("gd/eq1.bin", "{id: 2, initial_state: Secret}");
    // One point less than log 3 costs, so the price check is tried right at its edge.
    inventory().addFp(799, false);

    EXPECT_EQ(inventory().develop(Wood, 2, false), NoSuchItem);
    EXPECT_EQ(inventory().develop(Wood, 0, false), AlreadyOwned);
    EXPECT_EQ(inventory().develop(Light, 2, false), Secret);
    EXPECT_EQ(inventory().develop(Wood, 1, false), Locked);
    EXPECT_EQ(inventory().develop(Wood, 3, false), NotEnoughFp);
    // With true the development is free and also passes the lock that stopped the same log two
    // lines earlier.
    EXPECT_EQ(inventory().develop(Wood, 1, true), Done);
    EXPECT_EQ(inventory().getFp(), 799);

    inventory().addFp(1, false);
    EXPECT_EQ(inventory().develop(Wood, 3, false), Done);
    EXPECT_EQ(inventory().getFp(), 0);
    // Log 2 and the refused attempts leave no trace in the list.
    EXPECT_THAT(inventory().getSortedOwnedItemIds(Wood), ElementsAre(0, 1, 3));
    const platform::RecordingAnalytics::Event inJapanese{"upgrade_equipment", {{"facility_name", "原木3"}}};
    EXPECT_EQ(device_.analytics->events.back(), inJapanese);
}

TEST_F(InventoryTest, ADevelopedItemSetsItsFlagsAndUnlocksQuietly) {
    game_.patch("gd/ip.bin", "{id: 7, values: [65, 66]}");
    game_.patch("gd/il.bin", "{id: 2, initial_state: Locked, unlock_condition: {type: DevelopedItem, value: 7}}");

    inventory().develop(Item, 7, true);

    // The list is exact: developing item 7 raises its two flags, and the unlocking of item 2 that
    // follows from it raises no event.
    EXPECT_THAT(takeEvents(), ElementsAre("flag 65 1 0", "flag 66 1 0"));
    EXPECT_TRUE(inventory().getItemState(Item, 2).isNormal());
}

TEST_F(InventoryTest, ALogIsAsGoodAsItsWeakestEquipment) {
    EXPECT_EQ(inventory().getGrade(0), 1u);
    inventory().develop(Light, 2, true);
    inventory().develop(Heater, 1, true);
    EXPECT_EQ(inventory().getGradeForEquipment(0, Light), 3u);
    // The light has grade 3 and the heater has risen too, but the untouched humidifier still holds
    // the log at 1.
    EXPECT_EQ(inventory().getGrade(0), 1u);

    inventory().develop(Humidifier, 1, true);
    EXPECT_EQ(inventory().getGrade(0), 2u);
    // Log 1 has equipment of its own, so nothing developed for log 0 lifts it.
    EXPECT_EQ(inventory().getGrade(1), 1u);

    // A grade worked out earlier must not outlive the state it came from.
    inventory().initialize();
    EXPECT_EQ(inventory().getGrade(0), 1u);
}

TEST_F(InventoryTest, BadgesFollowTheNewFlagsOfTheirPlantAndTab) {
    // Log 3 belongs to plant 1, so the new light has to show on that plant's badge and not on
    // plant 0's.
    game_.patch("gd/eq1.bin", "{id: 5, wood_id: 3, grade: 2}");
    EXPECT_FALSE(inventory().isNoticeItemAvailable(Light, 1));
    EXPECT_FALSE(inventory().isNoticeItemAvailableForITEM(2));

    inventory().unlock(Light, 5, false);
    inventory().develop(Item, 7, true);
    EXPECT_FALSE(inventory().isNoticeItemAvailable(Light, 0));
    EXPECT_TRUE(inventory().isNoticeItemAvailable(Light, 1));
    EXPECT_FALSE(inventory().isNoticeItemAvailableForITEM(1));
    EXPECT_TRUE(inventory().isNoticeItemAvailableForITEM(2));

    // The result says whether there was a new flag to clear, hence true once and then false.
    EXPECT_TRUE(inventory().confirm(Light, 5));
    EXPECT_FALSE(inventory().confirm(Light, 5));
    EXPECT_FALSE(inventory().isNoticeItemAvailable(Light, 1));
}

TEST_F(InventoryTest, EachMedalIsWonOnceAndTheThirdUnlocksALog) {
    harvest(0, {3, 3, 3, 3});
    inventory().harvest(0, 3, true);

    // Five harvests give three medal events, so further finds of a kind do not repeat a medal. The
    // unlock of log 1 comes after the medal that allows it.
    EXPECT_THAT(takeEvents(), ElementsAre("medal 0 0 3", "medal 1 0 3", "medal 2 0 3", "unlocked 3 1 0"));
    EXPECT_EQ(inventory().getFunglingHarvestState(3).getNumberOfSparklings(), 1u);
    EXPECT_EQ(inventory().getNumberOfSpecificMedals(All, 0), 3u);
    EXPECT_EQ(inventory().getNumberOfSpecificMedals(Gold, 0), 1u);
    EXPECT_EQ(inventory().getNumberOfSpecificMedals(All, 1), 0u);
    EXPECT_EQ(device_.analytics->properties["medal_count"], "3");
}

TEST_F(InventoryTest, AKeyKindUnlocksItsEquipmentBeforeItCompletesTheLog) {
    for (const char* list : {"gd/eq1.bin", "gd/eq2.bin", "gd/eq3.bin"}) {
        // Entry 1 of three equipment types now waits for kind 5, which makes 5 a key kind.
        game_.patch(list, "{id: 1, initial_state: Locked, unlock_condition: {type: Fungling, value: 5}}");
    }
    game_.patch("gd/wl.bin", "{id: 1, unlock_condition: {type: CompletedLibrary, value: 0}}");
    // Four of the five kinds of log 0 are not enough for any event.
    harvest(0, {1, 2, 3, 4});
    EXPECT_TRUE(inventory().doesFunglingLockedItems(5));
    EXPECT_THAT(takeEvents(), IsEmpty());

    harvest(0, {5});
    // The order is part of the check: the equipment first, then the completed log, and last the
    // log that waited for that completion.
    EXPECT_THAT(takeEvents(),
                ElementsAre("unlocked 0 1 0", "unlocked 2 1 0", "unlocked 1 1 0", "completed 0 0 0", "unlocked 3 1 0"));
    EXPECT_FALSE(inventory().doesFunglingLockedItems(5));
}

TEST_F(InventoryTest, FindsCountForEveryLogOfThePlantAndForNoOther) {
    harvest(3, {7});
    harvest(1, {6});
    harvest(0, {3, 4, 5, 1, 2});
    // Logs 0 and 1 share a plant, so log 1 is completed by kinds found on log 0 together with its
    // own kind 6. Log 3 stands on the other plant and still counts only kind 7.
    EXPECT_THAT(takeEvents(), ElementsAre("completed 0 0 0", "completed 1 0 0"));
    EXPECT_EQ(inventory().getNumberOfHarvestedFunglingKindForWood(3), 1u);

    harvest(3, {1, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("completed 3 0 0", "flag 50 1 0"));
    // Kinds count once per plant: 1 to 6 on the first and 1, 2 and 7 on the second make nine.
    EXPECT_EQ(inventory().getNumberOfDiscoveredFunglings(), 9u);
}

TEST_F(InventoryTest, UnveilingAndUnlockingRunOnDownAChainOfLogs) {
    // The sort keys run against the chain, so one pass over the list is not enough.
    game_.patch("gd/wl.bin", R"({id: 0, sort_key: 3, initial_state: Locked},
        {id: 1, initial_state: Secret, unveil_condition: {type: WoodState, value: 0},
         unlock_condition: {type: Medals, value: 0}},
        {id: 3, sort_key: 1, initial_state: Secret, unveil_condition: {type: WoodState, value: 1}})");
    // Neither call may change anything yet: log 0 is still locked, and log 1 cannot be unlocked
    // while it is secret.
    inventory().tryToUnveilWoods();
    inventory().unlock(Wood, 1, true);
    EXPECT_THAT(inventory().getSortedSecretItemIds(Wood), ElementsAre(3, 1));

    // Log 0 unveils log 1, whose condition of 0 medals is met at once, and that in turn unveils
    // log 3. Log 3 stays locked, so the one event is for log 1.
    inventory().unlock(Wood, 0, false);
    EXPECT_THAT(takeEvents(), ElementsAre("unlocked 3 1 0"));
    EXPECT_THAT(inventory().getSortedLockedItemIds(Wood), ElementsAre(3));
    EXPECT_TRUE(inventory().isNoticeItemAvailable(Wood, 1));
}

TEST_F(InventoryTest, ANewKindLightsTheLogsOfItsPlantUntilItIsLookedAt) {
    auto& badges = FunglingNewFlagManager::getInstance();
    EXPECT_FALSE(badges.isFunglingNewFlagForDaizukanOn());

    harvest(0, {1});
    EXPECT_TRUE(badges.isFunglingNewFlagForDaizukanOn());
    EXPECT_TRUE(badges.isFunglingNewFlagForWoodOn(1));
    EXPECT_FALSE(badges.isFunglingNewFlagForWoodOn(3));

    inventory().unsetFunglingNewFlag(0, 1);
    // Forces the badge to be worked out again, so the check below does not pass on a remembered
    // answer. Harvesting a kind that is already known must not light it.
    badges.setFunglingNewFlagDirtyByFunglingId(1);
    harvest(0, {1});
    EXPECT_FALSE(badges.isFunglingNewFlagForDaizukanOn());
}

TEST_F(InventoryTest, ASilverMedalLightsTheMuseumUntilTheKindWasShown) {
    auto& badges = FunglingNewFlagManager::getInstance();
    harvest(0, {3, 3});
    EXPECT_FALSE(badges.isMuseumUnconfirmedFlagOn());
    harvest(0, {3});
    EXPECT_TRUE(badges.isMuseumUnconfirmedFlagOn());

    // The flag is set directly on the state, so the manager has to be told before it looks again.
    inventory().getFunglingHarvestState(3).setFlag(FunglingHarvestState::Flag::ShownInMuseum);
    badges.setDirtyAll();
    EXPECT_FALSE(badges.isMuseumUnconfirmedFlagOn());
}

}  // namespace
