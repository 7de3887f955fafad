/*
 * Checks how the museum scene loads, marks and saves the game, how it reveals creatures from room
 * to room, and how the image viewer opens and closes. Progress reaches the scene through a save
 * file, written before the scene is shown, and the background event makes it save. What it asked
 * to draw is read from the faults that missing layouts leave.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/events/SystemEvent.h"
#include "foundation/save/GameStateManager.h"
#include "library/ImageViewer.h"
#include "library/museum/MuseumScene.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "support/ContentFaults.h"
#include "support/SavedBlock.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/messages/DialogFactory.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

/// The layouts are missing but for those that a test writes, so the faults tell which of them the code asked for.
class Museum : public testing::Test {
protected:
    void writeRoom(int number) {
        const TestAnimationFile room{
            {{"root"}, {"null_fungling_001", "parent: 0"}, {"null_fungling_002", "parent: 0"}}};
        // Room 1 becomes museum_thema_01.bin and museum_thema_01_w.bin, each with two places for
        // creatures.
        for (const char* shape : {"", "_w"}) {
            writeAnimation(game, fmt::format("gr/anim/museum/museum_thema_{:02d}{}.bin", number, shape), room);
        }
    }

    // The dialog's name goes in front of the arguments, in a copy of the caller's list. The result
    // arrives later in results, once the dialog closes.
    DialogBase* createViewer(std::vector<std::string> args) {
        args.insert(args.begin(), "ImageView");
        return DialogFactory::createDialog(args, [this](int result) { results.push_back(result); });
    }

    TestGame game;
    ContentFaults faults;
    Stage stage;
    std::vector<int> results;
};

TEST_F(Museum, SavesNothingAfterAFailedLoad) {
    stage.show(MuseumScene::createScene());
    stage.wait(1);
    // The visit has changed the inventory, so the empty list below does not come from having
    // nothing to save.
    ASSERT_TRUE(Inventory::getInstance().getSystemFlag(SystemFlag::MuseumVisited));

    SystemEvent::sendEvent(SystemEvent::EventType::EnterBackground);
    EXPECT_THAT(GameStateManager::getInstance().getStateFileIndexesSortedBySerializeCount(), testing::IsEmpty());
}

TEST_F(Museum, ItsSaveKeepsTheQuestsOfTheFile) {
    game.patch("gd/rp.bin", "{id: 1, conditions: []}");
    Inventory& inventory = Inventory::getInstance();
    RewardPanelManager& quests = RewardPanelManager::getInstance();
    const GameStateKeeper::Blocks blocks{&inventory, &ScriptManager::getInstance(), &quests};
    inventory.initialize();
    quests.initialize();
    quests.setPanelDispState(1, RewardPanelManager::RewardPanelDispState::Completed);
    const auto saved = SavedBlock::of(quests).bytes();
    GameStateManager::getInstance().saveState(blocks);
    // Resets the quests in memory after the save, and the next check makes sure that they differ.
    // From here on only the file holds the completed panel.
    quests.initialize();
    ASSERT_NE(SavedBlock::of(quests).bytes(), saved);

    stage.show(MuseumScene::createScene());
    SystemEvent::sendEvent(SystemEvent::EventType::EnterBackground);
    // Reads back what the museum wrote: the visit must have been added, and the quests must match
    // the bytes taken before the first save.
    GameStateManager::getInstance().loadState(blocks);
    EXPECT_TRUE(inventory.getSystemFlag(SystemFlag::MuseumVisited));
    EXPECT_EQ(SavedBlock::of(quests).bytes(), saved);
}

TEST_F(Museum, AKindRevealedInAnotherRoomCompletesThisOneToo) {
    writeRoom(1);
    writeRoom(2);
    Inventory::getInstance().initialize();
    // Kind 3 gets its medal before the save, so the scene finds it as news to reveal.
    Inventory::getInstance().getFunglingHarvestState(3).setFlag(FunglingHarvestState::Flag::SilverMedal);
    GameStateManager::getInstance().saveState({&Inventory::getInstance(), &ScriptManager::getInstance()});

    stage.show(MuseumScene::createScene());
    stage.wait(4);
    // The first room asks for the reveal's layout and not yet for the one of a complete room.
    EXPECT_THAT(faults.take(), AllOf(Contains(HasSubstr("fgl_get")), Not(Contains(HasSubstr("complete")))));

    // Drags on to the other room. The same kind is not revealed a second time there, yet the room
    // counts as complete.
    stage.drag({500, 400}, {-60, 0}, 6);
    stage.wait(3);
    EXPECT_THAT(faults.take(), AllOf(Not(Contains(HasSubstr("fgl_get"))), Contains(HasSubstr("complete"))));
}

TEST_F(Museum, TheViewerNeedsItsPictureButNotItsMessages) {
    BaseScene* scene = create<BaseScene>();
    stage.show(scene);
    // Without a picture, or with one whose file is missing, no dialog is made and the banner stays
    // as it was.
    EXPECT_EQ(createViewer({}), nullptr);
    EXPECT_EQ(createViewer({"gr/missing.bin", "0", "1"}), nullptr);
    EXPECT_FALSE(scene->isForceBannerOff());

    writeAnimation(game, "gr/picture.bin",
                   {{{"root"}, {"picture", "type: Sprite, parent: 0"}}, {{"enter"}, {"leave"}}});
    // The last two arguments name messages that do not exist; the viewer must open all the same.
    DialogBase* viewer = createViewer({"gr/picture.bin", "0", "1", "NO_SUCH_OPENING", "NO_SUCH_QUESTION"});
    ASSERT_NE(viewer, nullptr);
    viewer->showAsModal();
    stage.wait(1);
    stage.tap({100, 100});
    stage.wait(1);
    EXPECT_TRUE(scene->isForceBannerOff()) << "a tap during the opening closes nothing";

    // The same tap closes the viewer once the opening is over: it reports 0 and gives the banner
    // back.
    stage.tap({100, 100});
    stage.wait(1);
    EXPECT_EQ(results, std::vector{0});
    EXPECT_FALSE(scene->isForceBannerOff());
}

}  // namespace
