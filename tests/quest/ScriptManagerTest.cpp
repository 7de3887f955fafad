/*
 * Drives ScriptManager frame by frame over a small script table and checks the system flags its
 * commands set. Triggers report the player's deeds, flags start or release scripts, and a saved
 * block carries the interpreter's place across a load. Further tests follow the tutorial finger
 * from tutor to tutor and the dialog that asks the player to turn the device.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "support/HeadlessPlant.h"
#include "support/SavedBlock.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

// The finger becomes a child only when it is accepted, so counting children tells who holds it.
// The parameters are noted even when it is declined.
struct Tutor : Node, ITutor {
    bool showFinger(Finger* finger, const std::vector<int>& params) override {
        heard = params;
        if (accepts) {
            addChild(finger);
        }
        return accepts;
    }

    bool accepts = true;
    std::vector<int> heard;
};

struct ScriptData : TestGame {
    // Script 1 has eight commands, 0 to 7, and halts twice: at 4 for the use of item 3 and at 7
    // for flag 72. Script 2 starts on flag 73 and clears it, so a flag 73 that stays set shows
    // that script 2 did not run.
    ScriptData() {
        set("gd/sc.bin", R"({entries: [
            {id: 1, commands: [
                {type: SkipToLabelIfFailed}, {type: SetFlag, args: ["70", "1"]}, {type: Label},
                {type: SetTutorialTarget, args: ["5"]},
                {type: WaitForItemUsed, args: ["3"]},
                {type: SkipToLabelIfFailed}, {type: SetFlag, args: ["71", "1"]},
                {type: WaitForFlag, args: ["72", "1"]}]},
            {id: 2, start_conditions: [{type: FlagOn, params: [73]}], commands: [{type: SetFlag, args: ["73", "0"]}]}]})");
        set("gd/tr.bin", R"({entries: [{id: 5, steps: [{tutor: "Dialog"}, {tutor: "Menu", params: [4, 2]}]}]})");
    }
};

struct Scripts : testing::Test {
    void frames(int count) {
        while (count-- > 0) {
            scripts.process(plant.logic);
        }
    }
    static bool flag(int number) { return Inventory::getInstance().getSystemFlag(number); }
    static void setFlag(int number) { Inventory::getInstance().setSystemFlag(number, true); }

    ScriptData data;
    Stage stage;
    HeadlessPlant plant;
    ScriptManager scripts;
};

TEST_F(Scripts, AScriptRunsOnceAndWaitsForExactlyTheDeedItNames) {
    // This use comes before the script has reached its wait, so it must not count towards it.
    scripts.trigger_ItemUsed(3);
    frames(2);
    EXPECT_FALSE(flag(70));

    // Neither a food nor another item may release the wait for item 3.
    scripts.trigger_FoodUsed();
    scripts.trigger_ItemUsed(4);
    frames(2);
    EXPECT_FALSE(flag(71));

    scripts.trigger_ItemUsed(3);
    // The condition of script 2 now holds, but script 1 still waits for flag 72, and scripts run
    // one at a time.
    setFlag(73);
    frames(5);
    EXPECT_TRUE(flag(71));
    EXPECT_TRUE(flag(73));
    EXPECT_FALSE(scripts.isScriptFinished(1));

    setFlag(72);
    frames(1);
    EXPECT_TRUE(scripts.isScriptFinished(1));
    frames(2);
    EXPECT_FALSE(flag(73));

    // Script 2 has already finished, so the same condition must not start it again.
    setFlag(73);
    frames(5);
    EXPECT_TRUE(flag(73));
    EXPECT_TRUE(scripts.isIdle());
}

TEST_F(Scripts, AWaitGoesOnAfterALoad) {
    frames(2);
    const SavedBlock saved = SavedBlock::of(scripts);
    // The 1 is the script's id and the 4 the index of the waiting command, in the order of the
    // record in the next test.
    EXPECT_THAT(saved.bytes(), testing::ElementsAre(0xCE, 'T', 'P', 'C', 'S', 0x96, 2, 1, 4, 5, 0, 0x90));

    // Resets the interpreter, so only the loaded block can bring it back to the wait.
    scripts.initialize();
    ASSERT_EQ(saved.loadInto(scripts), rktlib::ErrorCode::Success);
    scripts.trigger_ItemUsed(3);
    frames(1);
    EXPECT_TRUE(flag(71));
}

TEST_F(Scripts, ASavedPlaceThatTheScriptsLackLeavesTheInterpreterIdle) {
    // The places are wrong in different ways: script 9 is not in the table, index 8 is just past
    // the last command, -1 lies before the first, and 7 is no state the interpreter accepts. The
    // load still succeeds and keeps the list of finished scripts.
    for (const auto& [state, id, index] :
         {std::tuple(2, 9, 0), {1, 9, 0}, {2, 1, 8}, {1, 1, 9}, {2, 1, -1}, {7, 1, 0}}) {
        const std::tuple record(state, id, index, 5, 0, std::vector{2});
        EXPECT_EQ(SavedBlock::withRecord(scripts, record).loadInto(scripts), rktlib::ErrorCode::Success);
        EXPECT_TRUE(scripts.isIdle()) << state << ' ' << id << ' ' << index;
        EXPECT_TRUE(scripts.isScriptFinished(2));
    }
}

TEST_F(Scripts, TheFingerGoesToTheFirstLivingTutorThatTakesIt) {
    const auto menu = makeRef<Tutor>();
    auto dialog = makeRef<Tutor>();
    // Menu is registered first, yet Dialog gets the finger, since the order of the steps in the
    // table decides.
    scripts.registerTutor("Menu", menu);
    scripts.registerTutor("Dialog", dialog);
    frames(2);
    EXPECT_EQ(dialog->getChildrenCount(), 1);

    // The choice is made anew while the script waits, so a refusal moves the finger on within one
    // frame, and a later acceptance takes it back.
    dialog->accepts = false;
    frames(1);
    EXPECT_EQ(dialog->getChildrenCount(), 0);
    EXPECT_THAT(menu->heard, testing::ElementsAre(4, 2));

    dialog->accepts = true;
    frames(1);
    EXPECT_EQ(menu->getChildrenCount(), 0);
    // Drops the test's reference. The manager must not keep a tutor alive, so the finger passes to
    // the next step.
    dialog.reset();
    frames(1);
    EXPECT_EQ(menu->getChildrenCount(), 1);
}

// A player whose screen cannot turn declines, and a request that cannot be made counts as declined: neither may leave
// the script waiting for good.
TEST_F(Scripts, ARotationRequestGoesOnWhenTurnedAndSkipsWhenDeclinedOrImpossible) {
    const TestPart face{"face", "type: Sprite, flags: 16", "cell: 0"};
    writeAnimation(data, "gr/anim/common/widget.bin", {{{"root"}, face}, {{"normal"}, {"off"}, {"on"}}});
    const TestAnimationFile file{{{"root"}, {"button_cancel", "type: Instance, instance: {file: 0, animation: 1}", ""}},
                                 {{"normal"}},
                                 {"widget", "off"}};
    writeAnimation(data, "gr/anim/common/rotate_device.bin", file);
    writeAnimation(data, "gr/anim/common/rotate_device_w.bin", file);
    // Each request is followed by a flag that is set only if it succeeded, as a failure jumps to
    // the next label. Flag 73 has no such guard and shows that the script reached its end.
    data.set("gd/sc.bin", R"({entries: [{id: 1, commands: [
        {type: RequestRotation, args: ["0"]}, {type: SkipToLabelIfFailed}, {type: SetFlag, args: ["70", "1"]}, {type: Label},
        {type: RequestRotation, args: ["2"]}, {type: SkipToLabelIfFailed}, {type: SetFlag, args: ["71", "1"]}, {type: Label},
        {type: RequestRotation, args: ["1"]}, {type: SkipToLabelIfFailed}, {type: SetFlag, args: ["72", "1"]}, {type: Label},
        {type: SetFlag, args: ["73", "1"]}]}]})");
    DeviceRotationManager::getInstance().disable();
    stage.show(create<BaseScene>());
    // The request answers the instance that the game uses.
    ScriptManager& requests = ScriptManager::getInstance();
    // Advances the script and the stage together, one frame each, since the dialog needs stage
    // frames to appear and the script must notice its answer.
    const auto run = [&](float seconds) {
        for (float left = seconds; left > 0; left -= Stage::FrameSeconds) {
            requests.process(plant.logic);
            stage.frames(1);
        }
    };

    // The screen stands upright already, and the landscape request waits.
    run(1);
    EXPECT_TRUE(flag(70));
    EXPECT_FALSE(flag(71));
    ASSERT_FALSE(BaseScene::getRunning()->isModalLayerEmpty());

    // The request's dialog is the last child of the modal layer, and its animation the first child
    // of the contents. The casts give null if that structure changes, and the assertions then stop
    // the test.
    const auto* dialog = dynamic_cast<DialogBase*>(BaseScene::getRunning()->getModalLayer().getChildren().back().get());
    ASSERT_NE(dialog, nullptr);
    const auto* request = dynamic_cast<AnimationSpriteNode*>(dialog->getContentsNode()->getChildren().front().get());
    ASSERT_NE(request, nullptr);
    const engine::Node* cancel = request->getNodeByName("button_cancel");
    ASSERT_NE(cancel, nullptr);
    // Taps the button's own origin, converted to world coordinates.
    stage.tap(cancel->convertToWorldSpace({}));
    run(1);
    EXPECT_FALSE(flag(72));
    EXPECT_TRUE(flag(73));
    EXPECT_TRUE(requests.isScriptFinished(1));
}

}  // namespace
