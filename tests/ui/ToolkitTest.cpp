/*
 * Drives the widget table, dialogs, banners and the scene's layout through simulated fingers, keys
 * and passing time, and checks what reaches the listeners. Toolkit writes small layouts and
 * message texts into a fresh game and then shows a scene; the order matters, because a layout has
 * to be on disk before a window loads it. Widgets adds a window whose decisions and unclaimed
 * touches go into the same log as the dialog results. A test acts, lets frames pass and compares
 * the log, often emptying it so that the next check sees new entries alone.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "platform/recording/RecordingServices.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/PauseManager.h"
#include "ui/banners/GetNotification.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/DialogFactory.h"
#include "ui/messages/MessageDialog.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A running BaseScene, and a window whose widgets stand in a row, 50 points apart.
struct Toolkit : testing::Test {
    static constexpr const char* WindowPath = "gr/anim/window/window_common_01.bin";

    Toolkit() {
        const TestPart face{"face", "type: Sprite, flags: 16", "cell: 0"};
        const std::vector<TestAnimation> windowAnimations = {{"enter", 6}, {"leave", 6}};
        writeAnimation(game, "gr/anim/window/widget.bin", {{{"root"}, face}, {{"normal"}, {"off"}, {"on"}}});
        writeAnimation(game, "gr/anim/window/itemget_message.bin", {{{"root"}, face}, windowAnimations});

        TestAnimationFile window{
            {{"root"}, {"null_textbox", "", "scaleX: 400, scaleY: 100"}}, windowAnimations, {"widget", "off"}};
        for (const char* name : {"button_ok", "button_cancel", "button_back", "checkbox_a", "radio_a", "radio_b"}) {
            // The size is read before the push, and two parts are already there, so the six
            // widgets get x = -100, -50, 0, 50, 100 and 150.
            window.parts.push_back({name, "type: Instance, instance: {file: 0, animation: 1}",
                                    fmt::format("x: {}", window.parts.size() * 50 - 200.f)});
        }
        writeAnimation(game, WindowPath, window);
        // ONE takes two arguments, and its doubled braces come out as a literal pair. PAGES has
        // its gap at the third page, which lacks the stage's language, so that paging has to stop
        // at "second" although a fourth page has English text again.
        game.set("gd/ms.bin", R"({entries: [
            {id: "ONE", pages: [{image: "", extra: "", texts: [{lang: "en", text: "{} and {} {{}}"}]}]},
            {id: "PAGES", finalize_commands: [{name: "read_it"}], pages: [
                {image: "", extra: "", texts: [{lang: "en", text: "first"}]},
                {image: "", extra: "", texts: [{lang: "en", text: "second"}]},
                {image: "", extra: "", texts: [{lang: "ja", text: "not in English"}]},
                {image: "", extra: "", texts: [{lang: "en", text: "never reached"}]}]}]})");

        // The rotation manager is one instance for the whole process, so an earlier test may have
        // left it in either state. Each test starts from the same one.
        rotation.disable();
        stage.show(create<BaseScene>());
        // Drops what was noted during the setup, so that a later take() returns a test's own
        // faults.
        faults.take();
    }

    BaseScene& scene() const { return *BaseScene::getRunning(); }

    /// Notes its result under `name`.
    DialogBase* open(const std::vector<std::string>& strings, const std::string& name = "closed") {
        // The callback runs after this function has returned, so it holds its own copy of `name`;
        // a reference would dangle, above all to the default argument.
        DialogBase* dialog = DialogFactory::createDialog(
            strings, [=, this](int result) { heard.push_back(fmt::format("{} {}", name, result)); });
        EXPECT_TRUE(DialogUtils::showAsModal(dialog));
        // Gives "enter" time to play before a test touches the dialog. Tests that count seconds
        // must add these 0.3.
        stage.wait(0.3f);
        return dialog;
    }

    // The cast is unchecked: pass only a dialog that really is an AnimatedDialog.
    static AnimationSpriteNode* windowOf(DialogBase* dialog) {
        return static_cast<AnimatedDialog*>(dialog)->getAnimSprite();
    }
    // The part's origin in world space, which is the space that simulated touches use.
    static Vec2 placeOf(AnimationSpriteNode* window, const char* name) {
        return window->part(name)->convertToWorldSpace({});
    }

    // Relies on the label being the last child of node 0. If another kind of node stood there, the
    // cast to a reference would throw instead of returning a wrong text.
    static std::string textOf(DialogBase* dialog) {
        return dynamic_cast<Label&>(*windowOf(dialog)->getNode(0)->getChildren().back()).getString();
    }

    // Hands over the log and leaves it empty, so two checks in a row do not see the same entry
    // twice.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // Members are built in this order and destroyed in reverse: the asset directory exists before
    // the stage, and the stage goes before the log that its callbacks write to.
    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    std::vector<std::string> heard;
    DeviceRotationManager& rotation = DeviceRotationManager::getInstance();
    Stage stage;
};

// Toolkit's constructor has finished before the members below are initialised, so the layout at
// WindowPath is already written when `window` loads it.
struct Widgets : Toolkit {
    Widgets() {
        window->setPosition(320, 500);
        scene().addChild(window);
        table->registerUi(window, true);
        UiTable::listenForDecisions(scene(), [this](const std::string& name) {
            // The value is read during the decision, before a box or radio changes, which is why a
            // first touch on a checkbox logs 0.
            heard.push_back(fmt::format("{} {}", name, table->getAnimUi(name)->getValue()));
            return true;
        });
        // Logs touches that no widget has claimed. Returning false keeps the scene from claiming
        // them itself.
        scene().addTouchListener()->onBegan = [this](const Touch&, Event&) {
            heard.push_back("scene");
            return false;
        };
    }

    Vec2 at(const char* name) const { return placeOf(window, name); }
    std::string_view shown(const char* name) const {
        return window->part<AnimationSpriteNode>(name)->getCurrentAnimationName();
    }

    AnimationSpriteNode* window = AnimationSpriteNode::create(WindowPath);
    std::shared_ptr<UiTable> table = UiTable::create();
};

TEST_F(Widgets, AButtonFollowsTheFingerAndFiresOnlyWhenReleasedOnIt) {
    stage.input.touchBegan(0, at("button_ok"));
    EXPECT_EQ(shown("button_ok"), "on");
    // Sliding off turns the button off again, and the release over button_cancel fires neither
    // button, since the touch belongs to the one where it began.
    stage.input.touchMoved(0, at("button_cancel"));
    EXPECT_EQ(shown("button_ok"), "off");
    stage.input.touchEnded(0, at("button_cancel"));
    EXPECT_THAT(takeHeard(), IsEmpty());

    stage.input.touchBegan(0, at("button_ok"));
    // Cancelling drops the held press, so even a release right on the button decides nothing.
    table->cancelAll();
    stage.input.touchEnded(0, at("button_ok"));
    EXPECT_THAT(takeHeard(), IsEmpty());

    stage.tap(at("button_ok"));
    EXPECT_THAT(takeHeard(), ElementsAre("button_ok 0"));
}

TEST_F(Widgets, ADisabledWidgetKeepsTheTouchAndASecondFingerPassesThrough) {
    table->setButtonEnabled("button_ok", false);
    stage.tap(at("button_ok"));
    // An empty log also shows that "scene" was not heard: the disabled button swallows the touch
    // instead of letting it fall through.
    EXPECT_THAT(takeHeard(), IsEmpty());

    // Finger 1 is ignored by the widgets even over an enabled button, so the scene behind gets it.
    stage.input.touchBegan(1, at("button_cancel"));
    stage.input.touchEnded(1, at("button_cancel"));
    EXPECT_THAT(takeHeard(), ElementsAre("scene"));
}

TEST_F(Widgets, BoxesAndRadiosDecideAtTouchDownAndReportTheirOldValue) {
    for (const char* name : {"checkbox_a", "checkbox_a", "radio_a", "radio_b", "radio_b"}) {
        // No touch is ended here, so each decision must come from the touch-down. The checkbox
        // goes 0, 1, 0. Choosing radio_b clears radio_a, and touching radio_b again reports 1 and
        // leaves it on.
        stage.input.touchBegan(0, at(name));
    }
    EXPECT_THAT(heard, ElementsAre("checkbox_a 0", "checkbox_a 1", "radio_a 0", "radio_b 0", "radio_b 1"));
    EXPECT_EQ(shown("checkbox_a"), "off");
    EXPECT_EQ(shown("radio_a"), "off");
    EXPECT_EQ(shown("radio_b"), "on");
}

TEST_F(Widgets, ARadioChosenByAnEndedTouchStaysOnWhenItsWindowClosesLater) {
    stage.tap(at("radio_a"));
    stage.tap(at("radio_b"));
    // Both touches are over, so disabling the table has no pending choice to roll back, and value
    // and animation must still agree on radio_b.
    table->disableAllAnimUisWithoutChangingShader();
    EXPECT_EQ(table->getAnimUi("radio_a")->getValue(), 0);
    EXPECT_EQ(table->getAnimUi("radio_b")->getValue(), 1);
    EXPECT_EQ(shown("radio_a"), "off");
    EXPECT_EQ(shown("radio_b"), "on");
}

TEST_F(Widgets, AWidgetThatVanishesUnderTheFingerDoesNotJamItsTable) {
    // Taken beforehand, because the part can no longer be looked up once it has been removed.
    const Vec2 place = at("button_ok");
    stage.input.touchBegan(0, place);
    window->part("button_ok")->removeFromParent();
    stage.input.touchEnded(0, place);
    stage.tap(at("button_cancel"));
    EXPECT_THAT(heard, ElementsAre("button_cancel 0"));
}

TEST_F(Toolkit, TheTopDialogTakesAllInputAndHoldsThePauseUntilItIsGone) {
    DialogBase* lower = open({"Message", "ONE", "a", "b"}, "lower");
    open({"Message", "PAGES"}, "upper");
    EXPECT_EQ(textOf(lower), "a and b {}");
    EXPECT_FALSE(rotation.isEnable());

    // This only turns the upper one's page.
    stage.tap(placeOf(windowOf(lower), "button_ok"));
    // The upper dialog is on "second", its last readable page, so Back closes it with 0. The lower
    // one has heard neither the tap nor the key.
    stage.input.keyPressed(KeyCode::Back);
    stage.wait(0.5f);
    EXPECT_THAT(takeHeard(), ElementsAre("upper 0"));

    stage.tap(placeOf(windowOf(lower), "button_ok"));
    // This tap lands while the dialog is already leaving. It must not add a second result, so the
    // log holds "lower 1" alone.
    stage.tap(placeOf(windowOf(lower), "button_cancel"));
    stage.frames(3);
    // Three frames into the leave animation the dialog still holds the pause, which ends when it
    // is gone and not when it is answered.
    EXPECT_TRUE(PauseManager::getInstance().isPaused());
    stage.wait(0.5f);
    EXPECT_THAT(takeHeard(), ElementsAre("lower 1"));
    EXPECT_TRUE(scene().isModalLayerEmpty());
    EXPECT_FALSE(PauseManager::getInstance().isPaused());
    EXPECT_TRUE(rotation.isEnable());
}

TEST_F(Toolkit, AMessagePagesAsFarAsItsLanguageGoesAndRunsItsCommands) {
    DialogBase* dialog = open({"Message", "PAGES"});
    AnimationSpriteNode* window = windowOf(dialog);
    // The OK button stays hidden while another page follows.
    EXPECT_FALSE(window->part("button_ok")->isVisible());

    stage.tap({1, 1});
    // The first tap turns to the last page; the second changes nothing, for a tap beside the
    // button does not close a message.
    stage.tap({1, 1});
    EXPECT_EQ(textOf(dialog), "second");
    EXPECT_TRUE(window->part("button_ok")->isVisible());

    stage.tap(placeOf(window, "button_back"));
    EXPECT_EQ(textOf(dialog), "first");
    // Reading to the last page has not run the finalize command yet; it runs once, when the
    // message closes.
    EXPECT_THAT(device.analytics->events, IsEmpty());

    stage.input.keyPressed(KeyCode::Back);
    stage.input.keyPressed(KeyCode::Back);
    stage.wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("closed 0"));
    ASSERT_EQ(device.analytics->events.size(), 1u);
    EXPECT_EQ(device.analytics->events[0].name, "read_it");
}

TEST_F(Toolkit, WhatCannotBeBuiltGivesNoDialogAndStallsNoFlow) {
    // Kinds and message ids are case-sensitive, and missing, unknown or non-numeric arguments
    // count as unbuildable. Each row must give null instead of throwing.
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"message", "ONE"},
                                                       {"Message"},
                                                       {"Message", "one"},
                                                       {"Get"},
                                                       {"Storyboard"},
                                                       {"Storyboard", "none.bin"},
                                                       {"RewardPanel"},
                                                       {"RewardPanel", "first"},
                                                       {"RewardPanel", "1"}};
    for (const auto& strings : bad) {
        EXPECT_EQ(DialogFactory::createDialog(strings, {}), nullptr) << testing::PrintToString(strings);
    }
    // The callback still gets 0 when there is no such message, so a flow waiting for the answer
    // goes on.
    MessageDialogFactory::show("ABSENT", [this](int result) { heard.push_back(std::to_string(result)); });
    EXPECT_THAT(heard, ElementsAre("0"));

    faults.take();
    // With one argument for two places the raw text is shown, doubled braces included, and a fault
    // names the message.
    EXPECT_EQ(textOf(open({"Message", "ONE", "too few"})), "{} and {} {{}}");
    EXPECT_THAT(faults.take(), ElementsAre(testing::HasSubstr("ONE")));
}

TEST_F(Toolkit, ABannerLetsTheGameRunAndLeavesByItselfOrAtALateTap) {
    const Vec2 middle = scene().getScreenPosWithMargin(BaseScene::ScreenPos::Center);
    open({"Get", "x3"});
    EXPECT_FALSE(PauseManager::getInstance().isPaused());
    // About 0.3 seconds after opening, the tap comes too early to count. The banner is still up at
    // about 1.1 seconds and has left by itself at about 1.6.
    stage.tap(middle);
    stage.wait(0.8f);
    EXPECT_THAT(heard, IsEmpty());
    stage.wait(0.5f);
    EXPECT_THAT(takeHeard(), ElementsAre("closed 0"));

    open({"Get", "x3"});
    stage.wait(0.3f);
    // Now about 0.6 seconds old, the banner accepts the tap and is gone by 0.9, when an untouched
    // one would still stand.
    stage.tap(middle);
    stage.wait(0.3f);
    EXPECT_THAT(takeHeard(), ElementsAre("closed 0"));
}

TEST_F(Toolkit, ASceneIsReplacedOnceAndRotationIsFreeAfterwards) {
    // The reference keeps the old scene alive, so its address cannot be reused and the final
    // comparison means something.
    const RefPtr<BaseScene> first = &scene();
    EXPECT_FALSE(first->replaceScene([] { return nullptr; }));
    EXPECT_TRUE(rotation.isEnable());

    open({"Message", "PAGES"});
    EXPECT_TRUE(first->replaceScene([] { return create<BaseScene>(); }));
    // One replacement is already under way, so a second is refused. Until it completes, modal
    // dialogs are refused too and rotation stays locked.
    EXPECT_FALSE(first->replaceScene([] { return create<BaseScene>(); }));
    stage.wait(0.2f);
    EXPECT_FALSE(DialogUtils::showAsModal(create<Node>()));
    EXPECT_FALSE(rotation.isEnable());

    stage.wait(0.3f);
    EXPECT_NE(&scene(), first);
    EXPECT_TRUE(rotation.isEnable());
    // The open message was never answered; the replacement itself has to release its pause.
    EXPECT_FALSE(PauseManager::getInstance().isPaused());
}

TEST_F(Toolkit, TheGeometryFollowsTheScreenAndTheBanner) {
    device.activity->density = 1.3f;
    // A margin of 8 on each side of 640 by 1136, with the banner adding 16 at the bottom; the top
    // stays at 1128 in both checks.
    EXPECT_EQ(scene().getScreenRectWithMargin(), (Rect{8, 24, 624, 1104}));
    scene().setForceBannerOff(true);
    EXPECT_EQ(scene().getScreenRectWithMargin(), (Rect{8, 8, 624, 1120}));
    EXPECT_EQ(BaseScene::chooseLayoutFile("a.b/c.bin"), "a.b/c.bin");

    stage.director.setFrameSize({1536, 1536}, {});
    EXPECT_EQ(BaseScene::getUiScale(), 2);
    // The suffix goes before the extension, not at the first dot, which here belongs to the
    // directory.
    EXPECT_EQ(BaseScene::chooseLayoutFile("a.b/c.bin"), "a.b/c_w.bin");

    // A landscape scale follows the safe height, and every rectangle but the screen's keeps out of the insets.
    stage.director.setFrameSize({2400, 1080}, {24, 63, 60, 136});
    // The safe height is 1080 - 24 - 60 = 996, the insets being given as top, right, bottom, left.
    EXPECT_EQ(BaseScene::getUiScale(), 996 / 768.f);
    EXPECT_EQ(BaseScene::getUiScaleWithoutSafeRect(), 1080 / 768.f);
    EXPECT_EQ(BaseScene::getScreenRect(), (Rect{0, 0, 2400, 1080}));
    // The width is 2400 - 136 - 63 = 2201. The margin then takes 8 from each side: 2185 by 980.
    EXPECT_EQ(scene().getDrawableRect(), (Rect{136, 60, 2201, 996}));
    EXPECT_EQ(scene().getScreenRectWithMargin(), (Rect{144, 68, 2185, 980}));
    EXPECT_EQ(scene().getScreenPos(BaseScene::ScreenPos::TopRight), (Vec2{2337, 1056}));
    // Only x respects the inset: 540 is half of the full 1080, not the middle of the safe height.
    EXPECT_EQ(scene().getFullScreenCenterSafeLeft(), (Vec2{136, 540}));
    stage.director.setFrameSize({640, 1136}, {});
}

}  // namespace
