/*
 * Runs the rewarded video flow as a modal dialog against a scripted ad service. The name of the
 * result that acted collects in a string, while the recording device tells of loads, showings and
 * suspended audio. A flow counts as over once the modal layer is empty and the audio runs again.
 */
#include <gtest/gtest.h>

#include "foundation/ads/AdManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/recording/RecordingServices.h"
#include "quest/assistance/PlayRewardedVideo.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestGame.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/scene/BaseScene.h"

namespace {

using Outcome = platform::ScriptedAdService::Outcome;

/// The miniature game has no messages, so none of the flow's can be built.
struct RewardedVideo : testing::Test {
    RewardedVideo() {
        stage.show(engine::create<BaseScene>());
        rktlib::SoundManager::getInstance().initialize();
        AdManager::getInstance().initialize("app");
        AdManager::getInstance().setRewardedVideo("video");
    }

    // Actions are appended, so a result that acted twice would read "rewardedrewarded". Clearing
    // first lets one test play several rounds.
    void begin() {
        actions.clear();
        const auto result = [this](const char* name) {
            return PlayRewardedVideo::Result{name, [this, name] { actions += name; }};
        };
        DialogUtils::showAsModal(PlayRewardedVideo::create(result("rewarded"), result("skipped")));
    }
    void play() {
        begin();
        stage.wait(1);
    }
    bool isOver() const { return BaseScene::getRunning()->isModalLayerEmpty() && !device.audio->suspended; }

    // Members are built in this order and before the constructor's body, so the managers start
    // with the scripted services already in place.
    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
    std::string actions;
};

TEST_F(RewardedVideo, AMessageThatCannotBeBuiltActsAtOnceAndGivesTheGameBack) {
    // A failed load or showing runs neither action, yet it must still close the dialog and resume
    // the audio.
    for (const auto& [outcome, expected] : {std::pair(Outcome::Rewarded, "rewarded"),
                                            {Outcome::Skipped, "skipped"},
                                            {Outcome::LoadFails, ""},
                                            {Outcome::ShowFails, ""}}) {
        device.ads->outcome = outcome;
        play();
        EXPECT_EQ(actions, expected);
        EXPECT_TRUE(isOver());
    }
}

TEST_F(RewardedVideo, ALoadThatIsUnderWayIsAwaitedInSilenceAndNotRepeated) {
    device.ads->held = true;
    // The load starts before the flow and stays pending while held, so the flow must join it; a
    // second load would raise the count.
    AdManager::getInstance().rewarded_video()->loadAd();
    play();
    EXPECT_TRUE(device.audio->suspended);
    EXPECT_EQ(device.ads->videoShowings, 0);

    device.ads->held = false;
    stage.wait(1);
    EXPECT_EQ(actions, "rewarded");
    EXPECT_EQ(device.ads->videoLoads, 1);
    EXPECT_TRUE(isOver());
}

TEST_F(RewardedVideo, AReturnFromTheShowingDoesNotLoadANewVideoThatHidesItsEnd) {
    begin();
    // Stops at the first frame with a showing, so that the preload falls before the flow has dealt
    // with the showing's end.
    while (device.ads->videoShowings == 0) {
        stage.frames(1);
    }
    AdManager::getInstance().rewarded_video()->preloadAd(true);
    stage.wait(1);

    EXPECT_EQ(actions, "rewarded");
    EXPECT_EQ(device.ads->videoLoads, 1);
    EXPECT_TRUE(isOver());
}

}  // namespace
