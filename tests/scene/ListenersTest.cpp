/*
 * Changes the inventory through its singleton and checks which dialogs the attached listeners
 * leave in the event queue, and what reaches the recorded analytics. The fixture sets up a
 * miniature game and then hangs its two listeners on Inventory and RewardPanelManager, so that a
 * harvest or an unlock in a test ends as queue entries. takeDialogs turns those entries into
 * strings and empties the queue, so each expectation sees what was queued since the call before
 * it.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "foundation/events/EventQueue.h"
#include "platform/recording/RecordingServices.h"
#include "scene/listeners/InventoryEventListener.h"
#include "scene/listeners/RewardPanelEventListener.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using enum GameEnums::ItemType;

namespace {

class ListenersTest : public testing::Test {
protected:
    ListenersTest() {
        game_.setString("REWARD_FP", "{} points");
        game_.set("gd/rp.bin", "{entries: [{id: 4, conditions: [{type: WoodCompletion, params: [3]}]}]}");
        // Ids 1 and 2 start locked in all three equipment lists, so that the unlocks in the
        // equipment test have something to change.
        for (const char* list : {"gd/eq1.bin", "gd/eq2.bin", "gd/eq3.bin"}) {
            game_.patch(list, "{id: 1, initial_state: Locked}, {id: 2, initial_state: Locked}");
        }
        queue_.registerEventType(EventQueue::CreateDialogEvent, [](auto&, const auto&) { return true; });
        Inventory::getInstance().setListener(inventoryListener_);
        RewardPanelManager::getInstance().setListener(questListener_);
    }

    static void harvest(std::uint32_t woodId, std::initializer_list<std::uint32_t> kinds) {
        for (const std::uint32_t kind : kinds) {
            Inventory::getInstance().getWoodState(woodId).harvest(kind, true);
            Inventory::getInstance().harvest(woodId, kind, false);
        }
    }

    /// The dialogs that a save would keep.
    std::vector<std::string> takeDialogs() {
        std::vector<std::string> dialogs;
        for (const auto& entry : queue_.getSerializedData().entries) {
            dialogs.push_back(fmt::format("{}", fmt::join(entry.args, " ")));
        }
        // Without this, the same entries would come back from the next call. The first test even
        // calls takeDialogs just for this effect, to drop the dialogs of log 0.
        queue_.initialize();
        return dialogs;
    }

    TestGame game_;
    platform::RecordingServices device_;
    EventQueue& queue_ = EventQueue::getInstance();
    std::shared_ptr<InventoryEventListener> inventoryListener_ = std::make_shared<InventoryEventListener>();
    std::shared_ptr<RewardPanelEventListener> questListener_ = std::make_shared<RewardPanelEventListener>();
};

TEST_F(ListenersTest, HarvestsQueueTheirDialogsUpToTheLastCompletion) {
    harvest(0, {3, 3, 3, 3});
    // Four harvests of kind 3 announce it as new once and give its medals 0, 1 and 2 in turn. The
    // attribution event checked below is the latest one, with a count of 3.
    EXPECT_THAT(takeDialogs(),
                ElementsAre("NewFungling 0 3", "MedalGet 0 0 3", "MedalGet 1 0 3", "MedalGet 2 0 3", "WoodUnlock 1"));
    EXPECT_THAT(device_.activity->attributionEvents.back(),
                Pair("af_get_medal", ElementsAre(Pair("total_count", "3"))));

    harvest(0, {1, 2, 4, 5});
    takeDialogs();
    harvest(1, {1, 6});
    EXPECT_THAT(takeDialogs(), ElementsAre("NewFungling 1 6", "LibComp 1"));

    // These harvests also meet the condition that the constructor gave to panel 4, so its dialog
    // follows LibComp.
    harvest(3, {1, 2, 7});
    EXPECT_THAT(takeDialogs(), ElementsAre("NewFungling 3 1", "NewFungling 3 2", "NewFungling 3 7", "LibComp 3",
                                           "RewardPanel 4 0 0", StartsWith("Storyboard "), StartsWith("ImageView ")));
    const platform::RecordingAnalytics::Event inJapanese{"kit_complete", {{"kit_name", "原木3"}}};
    EXPECT_EQ(device_.analytics->events.back(), inJapanese);

    Inventory::getInstance().setSystemFlag(SystemFlag::AllLibrariesCompleted, false);
    EXPECT_THAT(takeDialogs(), IsEmpty());
}

TEST_F(ListenersTest, EquipmentOfOneGradeSharesADialogUnlessAnotherComesBetween) {
    Inventory& inventory = Inventory::getInstance();
    inventory.unlock(Light, 1, true);
    queue_.process(false, false);
    // Heater 1 adds no entry: the light of the same grade is still the last one in the queue, even
    // though process has already run.
    inventory.unlock(Heater, 1, true);
    inventory.unlock(Light, 2, true);
    inventory.addItem(1, 1, true);
    inventory.addItem(2, 5, true);
    inventory.addFp(30, true);
    // Items and points now stand between this and light 2, so grade 2 gets a second dialog,
    // "ItemUnlock 2 2", which the humidifier then shares.
    inventory.unlock(Heater, 2, true);
    inventory.unlock(Humidifier, 2, true);

    EXPECT_THAT(takeDialogs(), ElementsAre("ItemUnlock 0 1", "ItemUnlock 0 2", "Get Item 1", "Get Item 2x5",
                                           "Get 30 points", "ItemUnlock 2 2"));
}

TEST_F(ListenersTest, TheEndOfTheTutorialIsDated) {
    Inventory::getInstance().setSystemFlag(SystemFlag::TutorialFinished, true);
    EXPECT_EQ(Inventory::getInstance().getGamePlayStatistics().getDayOfTutorialFinished(), 0);
}

}  // namespace
