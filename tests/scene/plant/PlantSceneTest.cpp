/*
 * Drives the real plant scene, one frame or clock step at a time, on a stage that has no layouts
 * or messages. The fixture creates a scene and shows it before each test body runs, and calling
 * enter() again stands for the player coming back. Tests prepare state through singletons such as
 * the inventory and the event queue, then read the result from the scene or from those singletons.
 * The last test needs no scene and checks only how remaining time is worded.
 */
#include <gmock/gmock.h>

#include "app/GameApplication.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "foundation/events/EventQueue.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/hud/ConsumableItemIcon.h"
#include "scene/plant/Garden.h"
#include "scene/plant/PlantScene.h"
#include "support/Stage.h"
#include "support/TestGame.h"
#include "ui/PauseManager.h"

using rktlib::ErrorCode;

namespace {

constexpr std::uint32_t SeasonalKind = 7;

/// The scene without any of its layouts and messages; the play scripts see it with them.
class PlantSceneTest : public testing::Test {
protected:
    PlantSceneTest() { enter(); }

    void enter() {
        scene = PlantScene::createScene();
        stage.show(scene);
    }

    static Inventory& inventory() { return Inventory::getInstance(); }

    // Declared before the scene pointer and built in this order, so both exist when the
    // constructor body calls enter().
    TestGame game;
    Stage stage;
    PlantScene* scene = nullptr;
};

// While it lives, file writes routed through Files fail as on a full disk; the destructor puts the
// normal calls back.
class FullDisk : public engine::FileWriteCalls {
public:
    FullDisk() { engine::Files::setWriteCalls(this); }
    ~FullDisk() override { engine::Files::setWriteCalls(nullptr); }

    long write(int, std::span<const std::uint8_t>) override {
        errno = ENOSPC;
        return -1;
    }
};

TEST_F(PlantSceneTest, ASaveTellsWhetherItWasRefusedOrFailed) {
    EXPECT_EQ(scene->saveGame(false), ErrorCode::SaveNotAllowed);
    EXPECT_EQ(scene->saveGame(true), ErrorCode::Success);
    // Until this flag is set, only saveGame(true) succeeds; afterwards saveGame(false) does too.
    inventory().setSystemFlag(SystemFlag::SavingAllowed, true);
    EXPECT_EQ(scene->saveGame(false), ErrorCode::Success);
    EXPECT_EQ(PlantScene::createScene()->saveGame(true), ErrorCode::SaveNotAllowed) << "off stage";

    const FullDisk disk;
    EXPECT_EQ(scene->saveGame(false), ErrorCode::WriteFailed);
}

TEST_F(PlantSceneTest, TheTimeAwayIsCaughtUpExceptAfterARestore) {
    // The restored round comes first: entering must clear the flag, and food then outlasts the day
    // away. Without the flag, the same day uses it up.
    for (const bool isRestored : {true, false}) {
        inventory().setSystemFlag(SystemFlag::RestoredFromBackup, isRestored);
        scene->getGarden().useFood(0);
        ASSERT_EQ(scene->saveGame(true), ErrorCode::Success);
        engine::Clock::advance(std::chrono::days(1));
        enter();

        EXPECT_EQ(scene->getPlantLogics().front()->isFoodActive(), isRestored);
        EXPECT_TRUE(scene->getPlantLogics().back()->isFoodActive()) << "the seasonal log has not started";
        EXPECT_FALSE(inventory().getSystemFlag(SystemFlag::RestoredFromBackup));
    }
}

TEST_F(PlantSceneTest, QueuedEventsThatCannotBeShownAreDropped) {
    EventQueue& queue = EventQueue::getInstance();
    // No name, an unknown name, a message without an id, and an id with no message; each goes in
    // both as a dialog and as an animation.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"Unheard"}, {"Message"}, {"Message", "LOST"}}) {
        queue.enqueueDialog(args);
        queue.enqueue(EventQueue::PlayAnimationEvent, args, EventQueue::EventFlag::None, true);
    }
    stage.frames(10);

    EXPECT_TRUE(queue.isIdle());
    EXPECT_TRUE(scene->isModalLayerEmpty());
}

TEST_F(PlantSceneTest, AQuestionThatCannotBeAskedLeavesTheGameRunning) {
    stage.input.keyPressed(engine::KeyCode::Back);

    EXPECT_FALSE(PauseManager::getInstance().isPaused());
    EXPECT_FALSE(scene->isReplacing());
}

TEST_F(PlantSceneTest, ASeasonalKindCountsWhenEitherEndOfASwapBringsItToTheFirstLog) {
    Garden& garden = scene->getGarden();
    const Statistics& statistics = inventory().getGamePlayStatistics();
    const Garden::Place first{0, 0}, seasonal{1, 0}, neighbour{1, 1};
    garden.getFungling(neighbour).setFunglingId(3, SeasonalKind, 1, true);
    garden.getFungling(neighbour).resumeState(GameObject::StateId::Adult);

    // The kind starts at {1,1}. It moves within its log (0), reaches the first log (1), leaves it
    // (still 1), then returns as the target's occupant in a swap (2). The last move, onto its own
    // place, counts as no replanting, hence 4 in total.
    const std::tuple<Garden::Place, Garden::Place, int> moves[] = {
        {neighbour, seasonal, 0}, {seasonal, first, 1}, {first, seasonal, 1}, {first, seasonal, 2}, {first, first, 2}};
    for (const auto& [source, target, broughtHome] : moves) {
        garden.replant(source, target);
        EXPECT_EQ(statistics.getNumberOfReplantingsToOrigin(), broughtHome);
    }
    EXPECT_EQ(statistics.getNumberOfReplantings(), 4);
}

TEST_F(PlantSceneTest, TheSceneLaysItselfOutAgainWhenOnlyItsSafeAreaChangesEvenDuringAFade) {
    const engine::Rect before = scene->getRoomRect();
    GameApplication::changeSafeInsets({136, 0, 63, 0});
    const engine::Rect after = scene->getRoomRect();
    EXPECT_EQ(after.top(), before.top() - 136);
    EXPECT_EQ(after.y, before.y + 63);

    // A scene that comes in through a fade hears of no change until the fade is over.
    PlantScene* next = PlantScene::createScene();
    // The new scene was laid out with the insets still in force, so it matches the earlier
    // rectangle only if it catches up after the 0.4 s fade.
    engine::Director::getInstance().replaceScene(next, 0.4f);
    stage.frames(2);
    GameApplication::changeSafeInsets({});
    stage.wait(0.5f);
    EXPECT_EQ(next->getRoomRect(), before);
}

TEST(ConsumableItemIcon, TheUnitChangesJustAboveAMinuteAndAnHour) {
    // The larger unit starts strictly above its limit and fractions are dropped: 3600 is still
    // 60m, 3600.5 is 1h, and 7199.5 is not yet 2h.
    const std::pair<float, const char*> cases[] = {{7199.5f, "1h"}, {3600.5f, "1h"}, {3600, "60m"},
                                                   {61, "1m"},      {60, "60s"},     {0.9f, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ConsumableItemIcon::getRemainingTimeString(seconds), text);
    }
}

}  // namespace
