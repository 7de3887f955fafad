#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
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

namespace {

/// What the real content cannot show; the play scripts do the rest. Every window is bare.
struct LogDialogs : testing::Test {
    LogDialogs() {
        for (const char* path : {WoodDialog::DialogAnimPathForPortrait, WoodDialog::DialogAnimPathForLandscape,
                                 "gr/anim/quest/reword_get.bin"}) {
            writeAnimation(game, path, {{{"root"}, {"null_icon_01"}}, {{"enter", 2}, {"leave", 2}}});
        }
        DeviceRotationManager::getInstance().disable();
        stage.show(create<BaseScene>());
    }

    static WoodState& oak() { return Inventory::getInstance().getWoodState(0); }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
};

TEST_F(LogDialogs, AStoredPieceThatIsNotOwnedGivesWayToTheBestThatIs) {
    HeadlessPlant plant;
    Inventory::getInstance().develop(ItemType::Light, 1, true);
    oak().setEquipmentId(ItemType::Light, 2);

    WoodDialog::create(plant.logic, 0u)->closeDialog(DialogBase::ResultCancel);

    EXPECT_EQ(oak().getEquipmentId(ItemType::Light), 1u);
    EXPECT_THAT(plant.view.setups, testing::Contains("light 1"));
}

TEST_F(LogDialogs, WithNoPieceOwnedThereIsNoIconAndNothingIsStored) {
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
    for (const Strings& event : {Strings{"WoodUnlock", "2"}, Strings{"WoodUnlock", "oak"}, Strings{"WoodUnlock"}}) {
        EXPECT_EQ(DialogFactory::createDialog(event, {}), nullptr) << event.back();
    }
}

}  // namespace
