/*
 * Opens the window of a log over a headless plant, which records every piece that it is told to
 * set up, and checks those records against what WoodState stores. Some tests tap buttons at their
 * place on the stage, which runs the window and the purchase opened from it. Others close a dialog
 * that was never shown, since closing alone already applies the choice.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/PurchaseDialog.h"
#include "scene/dialogs/WoodDialog.h"
#include "support/ContentFaults.h"
#include "support/HeadlessPlant.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/messages/DialogFactory.h"
#include "ui/scene/BaseScene.h"

using namespace engine;
using GameEnums::ItemType;
using testing::ElementsAre;

namespace {

/// What the real content cannot show; the play scripts do the rest. Every window is bare but for a row of buttons,
/// 100 points apart, in the log's window and the purchase window.
struct LogDialogs : testing::Test {
    LogDialogs() {
        const TestPart face{"face", "type: Sprite, flags: 16", "cell: 0"};
        writeAnimation(game, "gr/anim/window/widget.bin", {{{"root"}, face}, {{"normal"}, {"off"}, {"on"}}});
        TestAnimationFile window{{{"root"}, {"null_icon_01"}}, {{"enter", 2}, {"leave", 2}}, {"widget", "off"}};
        for (const char* name : {"button_icon_R_01", "button_create_02", "button_ok"}) {
            // The window has two parts before the first button, so the buttons land at x -100, 0
            // and 100. The gaps keep a tap on one from reaching its neighbour.
            window.parts.push_back({name, "type: Instance, instance: {file: 0, animation: 1}",
                                    fmt::format("x: {}", window.parts.size() * 100 - 300.f)});
        }
        // The log's window and the purchase window share one picture, so tap finds its buttons by
        // the same names in either.
        for (const char* path : {WoodDialog::DialogAnimPathForPortrait, WoodDialog::DialogAnimPathForLandscape,
                                 PurchaseDialog::DialogAnimPath_L}) {
            writeAnimation(game, path, window);
        }
        writeAnimation(game, "gr/anim/quest/reword_get.bin", {{{"root"}}, {{"enter", 2}, {"leave", 2}}});
        DeviceRotationManager::getInstance().disable();
        stage.show(create<BaseScene>());
    }

    static WoodState& oak() { return Inventory::getInstance().getWoodState(0); }

    /// Touches a button of the topmost dialog.
    void tap(const char* name) {
        // A dialog must be open. The topmost one counts, so after "button_create_02" the next tap
        // goes to the purchase and not to the log's window.
        const Node& dialog = *BaseScene::getRunning()->getModalLayer().getChildren().back();
        stage.tap(dynamic_cast<const AnimatedDialog&>(dialog).getAnimSprite()->part(name)->convertToWorldSpace({}));
        stage.wait(0.3f);
    }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
};

TEST_F(LogDialogs, AStoredPieceThatIsNotOwnedGivesWayToTheBestThatIs) {
    HeadlessPlant plant;
    Inventory::getInstance().develop(ItemType::Light, 1, true);
    // Light 2 is stored but not owned. Of the owned lights, 0 and 1, the dialog must choose 1,
    // then store it and set it up on closing.
    oak().setEquipmentId(ItemType::Light, 2);

    WoodDialog::create(plant.logic, 0u)->closeDialog(DialogBase::ResultCancel);

    EXPECT_EQ(oak().getEquipmentId(ItemType::Light), 1u);
    EXPECT_THAT(plant.view.setups, testing::Contains("light 1"));
}

// Setting a piece up again restarts its animations, so the pieces that stay must not be touched.
TEST_F(LogDialogs, AnArrowOrADevelopmentSetsUpItsOwnPieceAloneAndTheCloseAllThree) {
    HeadlessPlant plant;
    Inventory& inventory = Inventory::getInstance();
    inventory.develop(ItemType::Light, 1, true);
    // Exactly 100 points, which the humidifier uses up: the check for 0 proves that the purchase
    // went through.
    inventory.addFp(100 - inventory.getFp(), false);
    WoodDialog* dialog = WoodDialog::create(plant.logic, 0u);
    dialog->showAsModal();
    stage.wait(0.3f);
    // Drops whatever was set up so far, so that the list holds just the effects of the taps.
    plant.view.setups.clear();

    tap("button_icon_R_01");
    EXPECT_THAT(plant.view.setups, ElementsAre("light 1"));
    tap("button_create_02");
    tap("button_ok");
    EXPECT_EQ(inventory.getFp(), 0);
    // The list was not cleared since the arrow, so "light 1" is still the earlier entry and the
    // purchase added the humidifier alone.
    EXPECT_THAT(plant.view.setups, ElementsAre("light 1", "humidifier 1"));

    plant.view.setups.clear();
    dialog->closeDialog(DialogBase::ResultCancel);
    EXPECT_THAT(plant.view.setups, ElementsAre("light 1", "humidifier 1", "heater 0"));
}

TEST_F(LogDialogs, WithNoPieceOwnedThereIsNoIconAndNothingIsStored) {
    // Light 0 is otherwise owned from the start; in this state no light is owned at all, and the
    // stored 2 has to survive the close.
    game.patch("gd/eq1.bin", "{id: 0, initial_state: Normal}");
    HeadlessPlant plant;
    oak().setEquipmentId(ItemType::Light, 2);

    WoodDialog* dialog = WoodDialog::create(plant.logic, 0u);
    EXPECT_TRUE(dialog->getAnimSprite()->part("null_icon_01")->getChildren().empty());
    dialog->closeDialog(DialogBase::ResultCancel);

    EXPECT_EQ(oak().getEquipmentId(ItemType::Light), 2u);
}

TEST_F(LogDialogs, OnlyALogThatExistsIsAnnounced) {
    using Strings = std::vector<std::string>;
    EXPECT_NE(DialogFactory::createDialog(Strings{"WoodUnlock", "3"}, {}), nullptr);
    // Log 2 does not exist in the miniature game, "oak" is no number, and the last event names no
    // log.
    for (const Strings& event : {Strings{"WoodUnlock", "2"}, Strings{"WoodUnlock", "oak"}, Strings{"WoodUnlock"}}) {
        EXPECT_EQ(DialogFactory::createDialog(event, {}), nullptr) << event.back();
    }
}

}  // namespace
