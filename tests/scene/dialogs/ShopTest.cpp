/*
 * Opens the purchase, item and banner dialogs on a test stage with tiny content and checks what
 * they do to the points, the music and the modal layer. The fixture writes bare windows and shows
 * a BaseScene, on whose modal layer the dialogs open. Tests patch the content first, then create a
 * dialog and close it through answer, which stands in for the player's choice. Banners are built
 * directly by DialogFactory from a list of strings.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/ItemDialog.h"
#include "scene/dialogs/PurchaseDialog.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/DialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using GameEnums::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the real content cannot show; the play scripts do the shopping. Every window is two bare buttons.
struct Shop : testing::Test {
    Shop() {
        writeAnimation(game, "gr/anim/window/widget.bin", {{{"root"}}, {{"normal"}, {"off"}, {"on"}}});
        const std::string button = "type: Instance, instance: {file: 0, animation: 1}";
        for (const char* name : {"shop_message_window", "shop_message_kit_window", "equip_unlock_message",
                                 "itemget_message", "window_common_01"}) {
            writeAnimation(game, fmt::format("gr/anim/window/{}.bin", name),
                           {{{"root"}, {"button_ok", button}, {"button_cancel", button}},
                            {{"enter", 2}, {"leave", 2}},
                            {"widget", "off"}});
        }
        // The message that a purchase opens when the points do not suffice; the developing test
        // answers it.
        game.set("gd/ms.bin", R"({entries: [{id: "NOT_ENOUGH_FP", pages: []}]})");
        DeviceRotationManager::getInstance().disable();
        // isAnythingOpen and answer both dereference the running scene, so one has to be shown
        // before any test body runs.
        stage.show(create<BaseScene>());
    }

    static Inventory& inventory() { return Inventory::getInstance(); }
    static bool isAnythingOpen() { return !BaseScene::getRunning()->isModalLayerEmpty(); }

    /// Answers the topmost dialog.
    void answer(int result) {
        // The waits let the short enter and leave animations play out, and let a follow-up dialog
        // open before the test looks again. If nothing is open, the assertion ends this helper
        // alone, not the test that called it.
        stage.wait(0.3f);
        ASSERT_TRUE(isAnythingOpen());
        dynamic_cast<DialogBase&>(*BaseScene::getRunning()->getModalLayer().getChildren().back()).closeDialog(result);
        stage.wait(0.3f);
    }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
};

TEST_F(Shop, ARecordPlaysItsTrackWhileItIsOffered) {
    game.patch("gd/ip.bin", "{id: 8, type: Develop, category: 2}");
    game.patch("gd/ip.bin", "{id: 1, values: [50]}");
    game.writeAsset("audio/bgm/first.ogg");
    game.writeAsset("audio/bgm/second.ogg");
    rktlib::SoundManager::getInstance().initialize();

    // Only item 7 is a record: 8 has no values, 1 is no lasting item, and the light merely shares the id.
    for (const auto& [type, id, music] : {std::tuple{ItemType::Item, 7, "audio/bgm/second.ogg"},
                                          {ItemType::Item, 8, "audio/bgm/first.ogg"},
                                          {ItemType::Item, 1, "audio/bgm/first.ogg"},
                                          {ItemType::Light, 7, "audio/bgm/first.ogg"}}) {
        PurchaseDialog::create(type, id, nullptr)->showAsModal();
        EXPECT_EQ(device.audio->music, music) << id;
        answer(DialogBase::ResultCancel);
        // The first track returns when the dialog closes, which is also the state that the next
        // case starts from.
        EXPECT_EQ(device.audio->music, "audio/bgm/first.ogg");
    }
}

// One report comes for each finished attempt: false for too few points, false for the cancel, true
// for the purchase, and true for a light that is already owned.
TEST_F(Shop, DevelopingReportsOnceWhetherTheThingIsOwned) {
    game.patch("gd/eq1.bin", "{id: 2, initial_state: Locked}");
    std::vector<bool> reports;
    const auto develop = [&](std::uint32_t id) {
        EquipmentDialogUtils::showDevelopEquipmentDialog(ItemType::Light, id,
                                                         [&](bool owned) { reports.push_back(owned); });
    };
    // Adds the difference to reach exactly 99, one short of the price of light 1, which the drop
    // from 200 to 100 below shows to be 100.
    inventory().addFp(99 - inventory().getFp(), false);

    // A locked light opens no dialog and sends no report either: the list is still found empty a
    // few lines further down.
    develop(2);
    EXPECT_FALSE(isAnythingOpen());

    develop(1);
    // With 99 points, OK closes the purchase and opens the message about the points. The report
    // waits until that message is answered too.
    answer(DialogBase::ResultOk);
    EXPECT_THAT(reports, IsEmpty()) << "the message about the points is still open";
    answer(DialogBase::ResultOk);

    // 99 and 101 make 200, and the cancel must leave them untouched.
    inventory().addFp(101, false);
    develop(1);
    answer(DialogBase::ResultCancel);
    EXPECT_EQ(inventory().getFp(), 200);

    develop(1);
    answer(DialogBase::ResultOk);
    // The light is owned by now, so this reports true at once, with no dialog and no second
    // payment.
    develop(1);
    EXPECT_FALSE(isAnythingOpen());
    EXPECT_EQ(inventory().getFp(), 100);
    EXPECT_THAT(reports, ElementsAre(false, false, true, true));
}

// The limit lies between the two prices: 9999999 is still offered, while 10000000 opens nothing
// and must not run the callback.
TEST_F(Shop, AnItemPricedBeyondAnyPurseIsNotOffered) {
    game.patch("gd/il.bin", "{id: 1, price: 10000000}");
    game.patch("gd/il.bin", "{id: 2, price: 9999999}");
    ItemDialogUtils::showUseItemDialog({}, 1, [] { ADD_FAILURE(); });
    EXPECT_FALSE(isAnythingOpen());
    ItemDialogUtils::showUseItemDialog({}, 2, {});
    EXPECT_TRUE(isAnythingOpen());
}

TEST_F(Shop, ATabListsItsOwnItemsAndSomeOnlyWhileTheyAreHeld) {
    game.patch("gd/il.bin", "{id: 1, sort_key: 9}");
    game.patch("gd/il.bin", "{id: 2, listed: false}");
    game.patch("gd/ip.bin", "{id: 3, type: Hidden}");
    game.patch("gd/il.bin", "{id: 4, parameter: 1}");
    game.patch("gd/il.bin", "{id: 5, parameter: 0.5}");
    // The delegate holds on to a dialog that is never shown. The dialog is declared first, so it
    // outlives the delegate.
    const RefPtr<ItemDialog> unopened = new ItemDialog;
    ItemTableViewDelegate list(*unopened, 1, "gr/anim/window/widget.bin");
    EXPECT_EQ(list.numberOfCellsInTableView(nullptr), 3);
    // Sort key 9 puts item 1 last, at index 2 of the three cells.
    EXPECT_EQ(list.getIndexOf(1), 2);

    inventory().addItem(4, 1, false);
    // Item 4 joins once one is held, which takes the list from 3 cells to 4.
    list.refreshList();
    EXPECT_EQ(list.numberOfCellsInTableView(nullptr), 4);
    EXPECT_EQ(list.getIndexOf(5), 1);
}

TEST_F(Shop, TheFingerPointsOnlyIntoThePurchaseThatItWasMeantFor) {
    PurchaseDialog* dialog = PurchaseDialog::create(ItemType::Item, 2, nullptr);
    Finger* finger = Finger::create();
    // The parameters are type, id and button, and the dialog sells item 2, of type 4. In turn
    // these have the wrong id, the wrong type, a button that does not exist, and no button at all.
    // Button 0 below is the cancel button.
    for (const std::vector<int>& params : {std::vector{4, 3, 1}, {0, 2, 1}, {4, 2, 2}, {4, 2}}) {
        EXPECT_FALSE(dialog->showFinger(finger, params));
    }
    EXPECT_TRUE(dialog->showFinger(finger, {4, 2, 0}));
    EXPECT_EQ(finger->getParent(), dialog->getAnimSprite()->part("button_cancel"));
    EXPECT_FALSE(finger->isVisible()) << "the dialog has not entered yet";
}

TEST_F(Shop, ABannerAboutSomethingUnknownIsNotMade) {
    using Strings = std::vector<std::string>;
    for (const char* kind : {"ItemUnlock", "ItemGet"}) {
        // These lack arguments, name an unknown id, give a type out of range or give no number.
        // The valid pair after the loop shows that the kind itself is known, so each null comes
        // from the arguments.
        for (const Strings& strings : {Strings{kind},
                                       Strings{kind, "4"},
                                       {kind, "4", "99"},
                                       {kind, "5", "1"},
                                       {kind, "-1", "1"},
                                       {kind, "x", "1"},
                                       {kind, "0", "99"}}) {
            EXPECT_EQ(DialogFactory::createDialog(strings, {}), nullptr) << testing::PrintToString(strings);
        }
        EXPECT_NE(DialogFactory::createDialog(Strings{kind, "4", "1"}, {}), nullptr);
    }
}

TEST_F(Shop, TheUnlockBannerOffersOnlyWhatCanBeDevelopedNow) {
    // Normal means unlocked but not yet owned. Light 3 could thus be developed by its own state,
    // and its log alone stands in the way.
    game.patch("gd/wl.bin", "{id: 1, initial_state: Normal}");
    game.patch("gd/eq1.bin", "{id: 3, initial_state: Normal}");
    const auto offers = [](const char* type, const char* id) {
        const std::vector<std::string> strings{"ItemUnlock", type, id};
        // The offer is read from the presence of an OK button. A fresh banner is made on each
        // call, so it reflects the inventory of that moment. The strings must name something
        // known, as a null dialog would be dereferenced.
        return DialogFactory::createDialog(strings, {})->getUiTable()->getAnimUi("button_ok") != nullptr;
    };
    EXPECT_FALSE(offers("0", "1")) << "during the tutorial";
    inventory().setSystemFlag(SystemFlag::TutorialFinished, true);
    EXPECT_TRUE(offers("0", "1"));
    EXPECT_FALSE(offers("0", "0")) << "owned";
    EXPECT_FALSE(offers("0", "3")) << "of a log that is not owned";
    EXPECT_FALSE(offers("4", "1")) << "an item";
}

}  // namespace
