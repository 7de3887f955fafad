/*
 * Checks which kinds the encyclopedia marks as waiting for an update, when its celebration dialog
 * opens, which creature the player's card shows and what picture of a node is shared. The cases
 * run on a test game with a base scene on the stage: they patch tables or write layouts, call the
 * library code and read the result from nodes, the inventory or the recording device.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "foundation/bridge/ShareUtils.h"
#include "foundation/settings/PreferencesManager.h"
#include "library/FunglingLibraryNode.h"
#include "library/card/LicenseCard.h"
#include "library/encyclopedia/LibraryFunglingThumbnail.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/messages/DialogFactory.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

struct Encyclopedia : testing::Test {
    // The body runs once the members are built in their declared order, so the game and the device
    // are there before the stage shows a scene.
    Encyclopedia() { stage.show(create<BaseScene>()); }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
};

TEST_F(Encyclopedia, AKindWaitsForAnUpdateOnlyWhileTheLightOfItsGradeDoes) {
    game.patch("gd/eq1.bin", "{id: 1, initial_state: Locked, unlock_condition: {type: WaitForUpdate, value: 0}}");
    EXPECT_FALSE(LibraryFunglingThumbnail::isWaitingForUpdate(0, 3));
    EXPECT_TRUE(LibraryFunglingThumbnail::isWaitingForUpdate(0, 4));
    EXPECT_FALSE(LibraryFunglingThumbnail::isWaitingForUpdate(1, 1)) << "wood 1 has no second light";

    // The table still says WaitForUpdate; the unlocked light in the inventory alone changes the
    // answer.
    Inventory::getInstance().unlock(GameEnums::ItemType::Light, 1, false);
    EXPECT_FALSE(LibraryFunglingThumbnail::isWaitingForUpdate(0, 4));
}

TEST_F(Encyclopedia, OnlyALogIsCelebrated) {
    using Strings = std::vector<std::string>;
    // In turn: no number, a word, a negative number, and a number that is refused although it
    // parses. Only the first element names its type, which the bare braces after it need.
    for (const Strings& bad : {Strings{"LibComp"}, {"LibComp", "oak"}, {"LibComp", "-1"}, {"LibComp", "2"}}) {
        EXPECT_EQ(DialogFactory::createDialog(bad, {}), nullptr) << bad.back();
    }
    EXPECT_NE(DialogFactory::createDialog(Strings{"LibComp", "3"}, {}), nullptr);
}

using PlayerCard = Encyclopedia;

TEST_F(PlayerCard, AFavouriteThatTheGameLacksGivesWayToTheDefault) {
    // Both layouts are written, so the case holds whichever of them the card loads.
    for (const char* path : {"gr/anim/license/license_card.bin", "gr/anim/license/license_card_w.bin"}) {
        writeAnimation(game, path, {{{"root"}, {"null_fungling_pos"}}});
    }
    // Stores the favourite before it creates the card, then reads the kind from the picture hung
    // on the layout's node. The cast to a reference throws if that child is of another type.
    const auto shownKind = [](std::uint32_t woodId, int entryNumber) {
        PreferencesManager::getInstance().getLicenseCardSettings().setFavoriteFungling(woodId, entryNumber);
        const Node* picture = LicenseCard::create()->getAnimSprite()->part("null_fungling_pos")->getChildren().at(0);
        return dynamic_cast<const FunglingLibraryNode&>(*picture).getFunglingId();
    };
    EXPECT_EQ(shownKind(0, 4), 4U);
    // An unknown entry of a known wood and an unknown wood both end at kind 1.
    EXPECT_EQ(shownKind(0, 99), 1U);
    EXPECT_EQ(shownKind(99, 4), 1U);
}

struct Sharing : Encyclopedia {
    Sharing() {
        // The fractions test the rounding of the picture's size. The button overlaps the card at
        // (35, 10), where the picture is examined later.
        card->setPosition(10.4f, 20.4f);
        button->setPosition(30, 0);
        card->addChild(button);
        card->addChild(hiddenButton);
        hiddenButton->setVisible(false);
    }

    void share() { ShareUtils::shareNode(card, {button, hiddenButton}); }

    RefPtr<Node> card = LayerColor::create({255, 0, 0, 255}, {40.6f, 20});
    RefPtr<Node> button = LayerColor::create({0, 255, 0, 255}, {50, 50});
    RefPtr<Node> hiddenButton = create<Node>();
    const std::vector<std::string>& shared = device.activity->sharedPictures;
};

TEST_F(Sharing, ThePictureLeavesOutTheHiddenNodesWhichAreThenAsBefore) {
    share();
    ASSERT_EQ(shared.size(), 1U);
    const Image picture = Image::decode(asText(Files::read(shared[0]).value())).value();
    // A width of 40.6 fills 41 pixels. The height stays 20, although the span from 20.4 to 40.4
    // touches 21 rows, so the card's position does not count.
    EXPECT_EQ(picture.getSize(), (PixelSize{41, 20}));
    // Red is the card's colour; green here would mean that the button was drawn.
    EXPECT_EQ(picture.at(35, 10), (Color4{255, 0, 0, 255}));
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(hiddenButton->isVisible());
}

TEST_F(Sharing, NothingIsSharedUnlessTheDeviceCanAndThePictureWasWritten) {
    const std::filesystem::path file = game.writableDirectory() / "velta_share.png";
    device.activity->sharingAvailable = false;
    share();
    EXPECT_FALSE(std::filesystem::exists(file));

    device.activity->sharingAvailable = true;
    // A directory that is not empty stands at the picture's path, so the file cannot be written
    // there.
    std::filesystem::create_directories(file / "in_the_way");
    share();
    EXPECT_THAT(shared, testing::IsEmpty());
}

}  // namespace
