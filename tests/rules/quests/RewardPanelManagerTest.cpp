/*
 * Checks the quest panels: how progress is counted, when a panel clears, how the player is
 * reminded, and how rewards and saves behave. start writes a table of panels and replaces the
 * global manager. The helpers then change the inventory or statistics and fire the matching
 * trigger, and the recorder collects the events the manager sends back. A panel is first cleared
 * by the rules and later set to Completed, and rewards depend on the number of completed panels.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "support/HeadlessPlant.h"
#include "support/SavedBlock.h"
#include "support/TestGame.h"

using namespace std::chrono_literals;
using engine::Clock;
using GameEnums::ItemType;
using rktlib::ErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;
using Progress = RewardPanelManager::Progress;
using enum RewardPanelManager::RewardPanelDispState;

namespace {

// Keeps cleared panel ids in the order they arrive, since tests compare that order. Every other
// type of event counts as a reminder.
struct EventRecorder : RewardPanelManager::IRewardPanelEventListener {
    void notifyEvent(RewardPanelManager::RewardPanelEventType type, unsigned int a, int, int) override {
        if (type == RewardPanelManager::RewardPanelEventType::Cleared) {
            cleared.push_back(a);
        } else {
            ++reminders;
        }
    }

    std::vector<std::uint32_t> cleared;
    int reminders = 0;
};

Inventory& inventory() {
    return Inventory::getInstance();
}

Statistics& statistics() {
    return inventory().getGamePlayStatistics();
}

RewardPanelManager& quests() {
    return RewardPanelManager::getInstance();
}

void harvest(std::uint32_t woodId, std::uint32_t funglingId) {
    // The inventory has to know the harvest first: the trigger passes just the kind, neither the
    // log nor a count.
    inventory().harvest(woodId, funglingId, false);
    quests().trigger_Harvested(funglingId);
}

void useItem(std::uint32_t itemId) {
    // Adds the item so that there is one to use. No trigger follows, because using an item through
    // the inventory already reaches the quests.
    inventory().addItem(itemId, 1, false);
    inventory().useItem({}, itemId);
}

void useFood() {
    // Counted before the trigger, which carries no number of its own.
    statistics().addNumberOfUsingFoods();
    quests().trigger_FoodUsed();
}

/// Makes these kinds the ones that stand on the log, and runs a frame.
void stand(HeadlessPlant& log, const std::vector<std::uint32_t>& kinds) {
    for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
        if (slot < std::ssize(kinds)) {
            log.place(slot, kinds[slot]);
        } else {
            // A default state empties the slot, so nothing is left from an earlier call.
            log.slot(slot).deserializeFromState({});
        }
    }
    log.play(0);
    quests().trigger_PlantLogicUpdated(*log.logic);
}

class QuestTest : public testing::Test {
protected:
    /// Starts a new game whose panels, numbered from 1, have these conditions.
    void start(const std::vector<std::string>& panels) {
        std::string entries;
        for (int id = 1; const std::string& conditions : panels) {
            // Ids follow the order of the list, and just panel 1 starts unlocked. The others can
            // still clear, as clearing does not wait for unlocking.
            entries +=
                fmt::format("{{id: {0}, initially_unlocked: {1:d}, conditions: [{2}]}},", id, id == 1, conditions);
            ++id;
        }
        game_.set("gd/rp.bin", "{entries: [" + entries + "]}");
        // Stops the clock at its present value, so that time moves on only when a test advances
        // it.
        Clock::pin(Clock::now());
        inventory().initialize();
        // The table must be written before this, so that the next call of getInstance builds a
        // manager from it. The listener goes to that new manager, as the old one took its own
        // along.
        RewardPanelManager::destroyInstance();
        quests().setListener(recorder_);
    }

    // Empties the list as well, so each check sees what was cleared since the last one.
    std::vector<std::uint32_t> takeCleared() { return std::exchange(recorder_->cleared, {}); }

    TestGame game_;
    std::shared_ptr<EventRecorder> recorder_ = std::make_shared<EventRecorder>();
};

constexpr const char* OneFood = "{type: FoodsUsed, params: [1]}";
constexpr const char* TwoFoods = "{type: FoodsUsed, params: [2]}";

TEST_F(QuestTest, EachCounterShowsItsProgressAndClearsItsPanelOnce) {
    struct Case {
        const char* condition;
        void (*deed)();
    };
    // Each deed is half of a target of 2. Where it does two things, one of them must not count: a
    // harvest of kind 1 adds nothing to a panel about kind 3. Days and points have no trigger here
    // and are noticed by update.
    const Case cases[] = {
        {"DaysPlayed, params: [2]", [] { Clock::advance(25h), statistics().updateForEntering(), quests().update(0); }},
        {"CumulativeFp, params: [2]", [] { inventory().addFp(1, false), quests().update(0); }},
        {"FunglingHarvests, params: [3, 2]", [] { harvest(0, 1), harvest(0, 3); }},
        {"AttributeHarvests, params: [2, 2]", [] { harvest(0, 1), harvest(0, 3); }},
        {"TotalHarvests, params: [2]", [] { harvest(0, 1); }},
        {"FoodsUsed, params: [2]", useFood},
        {"ItemUsed, params: [2, 2]", [] { useItem(1), useItem(2); }},
        {"ItemTypeUsed, params: [1, 2]", [] { useItem(1), useItem(2); }},
        {"OtasukeUsed, params: [2]",
         [] { inventory().getJiiOtasukeState().useOtasuke(), quests().trigger_OtasukeUsed(); }},
        {"Replantings, params: [2]", [] { statistics().addNumberOfReplantings(), quests().trigger_Replant(); }},
        {"ReplantingsToOrigin, params: [2]",
         [] { statistics().addNumberOfReplantingsToOrigin(), quests().trigger_Replant(); }},
        {"Backups, params: [2]", [] { statistics().addNumberOfBackups(), quests().trigger_Backuped(); }},
    };
    for (const auto& [condition, deed] : cases) {
        SCOPED_TRACE(condition);
        start({fmt::format("{{type: {}}}", condition)});
        deed();
        EXPECT_EQ(quests().getProgress(1, {}), (Progress{1, 2}));
        EXPECT_THAT(takeCleared(), IsEmpty());
        deed();
        EXPECT_THAT(takeCleared(), ElementsAre(1));
        deed();
        EXPECT_THAT(takeCleared(), IsEmpty());
    }
}

TEST_F(QuestTest, OneHarvestClearsItsPanelsInAFixedOrder) {
    // With two attributes, a single harvest of kind 6 can clear both attribute panels.
    game_.patch("gd/fg.bin", "{id: 6, attributes: [3, 5]}");
    start({"{type: FunglingHarvests, params: [6, 1]}", "{type: TotalHarvests, params: [3]}",
           "{type: WoodCompletion, params: [1]}", "{type: AttributeHarvests, params: [5, 1]}",
           "{type: AttributeHarvests, params: [3, 1]}", "{type: Medals, params: [1, 1]}", "{type: Never}"});
    harvest(1, 1);
    harvest(1, 2);
    // Two of the three kinds of wood 1 are 66.7 percent, shown without the fraction.
    EXPECT_EQ(quests().getProgress(3, {}), (Progress{66, 100}));

    harvest(1, 6);
    // The order goes by type of condition, not by panel id: attributes 3 and 5, then the completed
    // wood, the total, and the kind itself.
    EXPECT_THAT(takeCleared(), ElementsAre(5, 4, 3, 2, 1));
    harvest(1, 6);
    EXPECT_THAT(takeCleared(), IsEmpty());
    harvest(1, 6);
    // The medal comes with the third harvest of kind 6, not with the second.
    EXPECT_THAT(takeCleared(), ElementsAre(6));
}

TEST_F(QuestTest, OnlyEquipmentCountsAsDevelopedEquipment) {
    start({"{type: DevelopedEquipments, params: [1]}", "{type: ItemOwned, params: [3, 3]}"});
    inventory().develop(ItemType::Item, 7, true);
    // Type 3 in the tables is Wood, so this fulfils the panel about owning wood 3. Neither the
    // item nor the wood may count as equipment.
    inventory().develop(ItemType::Wood, 3, true);
    EXPECT_THAT(takeCleared(), ElementsAre(2));
    inventory().develop(ItemType::Heater, 1, true);
    EXPECT_THAT(takeCleared(), ElementsAre(1));
}

TEST_F(QuestTest, PanelsAboutALogShowTheBetterLogAndNeverAMix) {
    start({"{type: FunglingOnLog, params: [3, 2]}, {type: FunglingOnLog, params: [1, 6]}",
           "{type: SameKindOnLog, params: [3]}", "{type: AttributeOnLog, params: [2, 4]}",
           "{type: FunglingsOnLog, params: [9]}"});
    HeadlessPlant first;
    HeadlessPlant second;
    const RewardPanelManager::Logs logs{first.logic, second.logic};
    stand(first, {1, 1, 1, 1, 1, 1, 4});
    stand(second, {3, 3, 4});
    EXPECT_THAT(takeCleared(), IsEmpty());
    // Panel 1 wants two of kind 3 and six of kind 1, 8 in all. The first log has 6 of them and the
    // second 2. Adding both logs would wrongly show 8 of 8.
    EXPECT_EQ(quests().getProgress(1, logs), (Progress{6, 8}));
    EXPECT_EQ(quests().getProgress(2, logs), (Progress{2, 3}));
    // The three on the second log count. The first log has one more, which would make 4 of 4 if
    // logs were mixed.
    EXPECT_EQ(quests().getProgressRatio(3, logs), 0.75);
    // A number of funglings on the log is a single step, 0 of 1 rather than 0 of 9.
    EXPECT_EQ(quests().getProgress(4, {}), (Progress{0, 1}));

    stand(first, {1, 1, 1, 1, 1, 1, 4, 3, 3, 3});
    EXPECT_THAT(takeCleared(), ElementsAre(1, 2, 3, 4));
    stand(first, {});
    // Neither log fulfils the panel any longer, but a cleared panel keeps showing its full target.
    EXPECT_EQ(quests().getProgress(1, logs), (Progress{8, 8}));
}

TEST_F(QuestTest, AKindOnTheLogIsForgottenButAFullLogIsRemembered) {
    start({fmt::format("{{type: FunglingOnLog, params: [3, 1]}}, {}", OneFood),
           fmt::format("{{type: FunglingsOnLog, params: [1]}}, {}", OneFood)});
    HeadlessPlant log;
    stand(log, {3});
    stand(log, {});
    // By now the log is empty. Panel 2 remembers that it held enough and needs just the food,
    // while panel 1 has lost its kind again.
    useFood();
    EXPECT_THAT(takeCleared(), ElementsAre(2));
    // The food from before is remembered, so the kind alone completes panel 1.
    stand(log, {3});
    EXPECT_THAT(takeCleared(), ElementsAre(1));
}

TEST_F(QuestTest, ATargetThatRoundsToZeroShowsNoProgressUntilItIsCleared) {
    start({"{type: LifeSupportTime, params: [1800]}"});
    HeadlessPlant log;
    quests().trigger_LifeSupport(1799.5);
    EXPECT_EQ(quests().getProgress(1, {log.logic}), (Progress{0, 0}));
    // The shown target is 0, so the ratio cannot come from a division: it is 0 until the panel
    // clears and 1 afterwards.
    EXPECT_EQ(quests().getProgressRatio(1, {log.logic}), 0);
    quests().trigger_LifeSupport(1800);
    EXPECT_EQ(quests().getProgressRatio(1, {log.logic}), 1);
}

TEST_F(QuestTest, AClearedPanelRemindsThePlayerUntilItIsCompleted) {
    game_.set("gd/gp.bin", R"({entries: [{name: "RewardPanelRemindInterval", value: 60}]})");
    start({TwoFoods, OneFood});
    // Lets time pass, runs one update and returns the reminders sent since the last call.
    const auto remindersAfter = [this](std::chrono::microseconds time) {
        Clock::advance(time);
        quests().update(0);
        return std::exchange(recorder_->reminders, 0);
    };
    // An hour is far beyond the interval, but nothing has been cleared that could be reminded of.
    EXPECT_EQ(remindersAfter(1h), 0);
    Clock::advance(1h);
    useFood();
    // With an interval of 60, the reminder is not due at 60.999 seconds but at 61.
    EXPECT_EQ(remindersAfter(60'999ms), 0);
    EXPECT_EQ(remindersAfter(1ms), 1);
    // A reminder does not restart the wait, so the next update sends another one even if no time
    // has passed.
    EXPECT_EQ(remindersAfter(0s), 1);
    // A clock set back by a day puts the clearing in the future, and no reminder may come of it.
    EXPECT_EQ(remindersAfter(-24h), 0);
    EXPECT_EQ(quests().getFirstUnconfirmedClearedPanelId(), 2u);
    EXPECT_EQ(quests().getPanelDispState(1), Normal);
    // Panel 2 has been cleared while it is still shown as locked. The two are kept apart.
    EXPECT_EQ(quests().getPanelDispState(2), Locked);

    quests().setPanelDispState(2, Completed);
    EXPECT_EQ(remindersAfter(48h), 0);
    EXPECT_EQ(quests().getFirstUnconfirmedClearedPanelId(), RewardPanelManager::NoPanel);
}

TEST_F(QuestTest, RewardsAreGrantedOneAtATimeAndAnItemIsASurprise) {
    // The item has to start locked, or its unlocking could not be seen below.
    game_.patch("gd/il.bin", "{id: 2, initial_state: Locked}");
    game_.setString("REWARD_FP", "{} points");
    game_.setString("QUEST_REWORD_ITEM", "An item");
    game_.setString("QUEST_REWORD_ITEM_UNLOCK", "Unlocked {}");
    game_.setString("QUEST_REWORD_NAME", "A log");
    // The first reward names no kind and gives points. For Unlock the params are a type and an id:
    // 4 is Item and 3 is Wood.
    game_.set("gd/rw.bin", R"({entries: [{required_panels: 1, reward: {params: [300]}},
                                         {required_panels: 2, reward: {kind: Unlock, params: [4, 2]}},
                                         {required_panels: 2, reward: {kind: Unlock, params: [3, 1]}}]})");
    start({"", ""});
    EXPECT_EQ(quests().tryToReward(), RewardPanelManager::NoReward);
    EXPECT_EQ(quests().getNextRewardTitle(), "300 points");

    quests().setPanelDispState(1, Completed);
    // Returns the index of the granted reward, so 0 is a success and differs from NoReward.
    EXPECT_EQ(quests().tryToReward(), 0);
    EXPECT_EQ(inventory().getFp(), 300);
    // Required panels are a total: 2 are needed for the next reward and 1 is completed.
    EXPECT_EQ(quests().getNextRewardRemainingPanels(), 1);
    EXPECT_EQ(quests().getNextRewardTitle(), "An item");

    quests().setPanelDispState(2, Completed);
    EXPECT_EQ(quests().tryToReward(), 1);
    // The item's name appears once the reward is granted. Until then the title just says that it
    // is an item.
    EXPECT_EQ(quests().getRewardTitle(1), "Unlocked Item 2");
    EXPECT_TRUE(inventory().getItemState(ItemType::Item, 2).isNormal());
    // Both remaining rewards are due at two panels, but one call grants one of them. The wood
    // waits for the next call.
    EXPECT_TRUE(inventory().getItemState(ItemType::Wood, 1).isLocked());
    EXPECT_EQ(quests().getNextRewardTitle(), "A log");

    EXPECT_EQ(quests().tryToReward(), 2);
    EXPECT_EQ(quests().tryToReward(), RewardPanelManager::NoReward);
    EXPECT_EQ(quests().getNextRewardRemainingPanels(), RewardPanelManager::NoReward);
    EXPECT_EQ(quests().getNextRewardTitle(), "");
}

using Masks = std::map<int, std::vector<int>>;
using DispStates = std::map<int, int>;

TEST_F(QuestTest, ProgressSurvivesASaveAndANewerTable) {
    const std::string foodAndBackup = fmt::format("{}, {{type: Backups, params: [1]}}", OneFood);
    start({OneFood, foodAndBackup});
    useFood();
    quests().setPanelDispState(1, Completed);
    const SavedBlock saved = SavedBlock::of(quests());
    // A set bit marks a condition that is still open. The food has cleared bit 0 in both panels,
    // and the missing backup leaves 0b10 in panel 2. Completed is stored as 2. The stopped clock
    // makes the two dates equal.
    const std::tuple record(Masks{{1, {0}}, {2, {0b10}}}, DispStates{{1, 2}}, 0, Clock::now());
    EXPECT_EQ(saved.bytes(), SavedBlock::withRecord(quests(), record).bytes());
    // The recorder is kept by start, so the panel cleared before the save must not show up in the
    // later check.
    takeCleared();

    // A new game with a third panel, which the saved block does not know.
    start({OneFood, foodAndBackup, OneFood});
    ASSERT_EQ(saved.loadInto(quests()), ErrorCode::Success);
    statistics().addNumberOfBackups();
    quests().trigger_Backuped();
    useFood();
    // Panel 2 needed just the backup, as its food came from the save. Panel 3 starts with its
    // condition open and clears with the new food. Panel 1 is not reported again.
    EXPECT_THAT(takeCleared(), ElementsAre(2, 3));
    EXPECT_EQ(quests().getNumberOfCompletedPanels(), 1u);
}

TEST_F(QuestTest, ABadBlockLeavesANewGameAndAnUnknownPanelIsIgnored) {
    start({OneFood});
    const auto load = [](const auto& record) { return SavedBlock::withRecord(quests(), record).loadInto(quests()); };
    // An empty list of masks leaves nothing open, so panel 1 would count as cleared.
    const Masks cleared{{1, {}}};
    EXPECT_EQ(load(std::tuple(cleared, 7)), ErrorCode::UnpackFailed);
    EXPECT_EQ(load(std::tuple(cleared, DispStates{{1, 3}})), ErrorCode::UnpackFailed);
    EXPECT_EQ(load(std::tuple(cleared, DispStates{}, -1)), ErrorCode::UnpackFailed);
    // The bad values come after the masks, so this shows that a part read before the failure is
    // not kept.
    EXPECT_FALSE(quests().getPanelState(1).isCleared());

    // Panel 99 is not in the table. It must neither fail the block nor cause a notification.
    EXPECT_EQ(load(std::tuple(Masks{{99, {0}}})), ErrorCode::Success);
    EXPECT_FALSE(quests().needsNotification());
    EXPECT_EQ(load(std::tuple(cleared)), ErrorCode::Success);
    EXPECT_TRUE(quests().needsNotification());
}

}  // namespace
