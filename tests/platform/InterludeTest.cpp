/*
 * Plays the rewarded video of InterludeAdService on a test stage and reads its state flags while
 * time passes, a key is pressed or the screen is touched. A showing that runs for five seconds
 * rewards, while the back key or the skip pill ends it early without a reward. Listeners on the
 * scene below count the input that gets past the showing.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/FindNode.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "platform/desktop/InterludeAdService.h"
#include "support/Stage.h"

namespace {

class InterludeTest : public testing::Test {
protected:
    // The touch listener answers false, so it counts touches without claiming them.
    InterludeTest() {
        stage.scene().addKeyListener([this](engine::KeyCode, engine::Event&) { ++inputsToTheGame; });
        stage.scene().addTouchListener()->onBegan = [this](const engine::Touch&, engine::Event&) {
            ++inputsToTheGame;
            return false;
        };
    }

    // No frame passes between the load and the check, so the load must finish within the call.
    void show() {
        video->loadAd("unit");
        ASSERT_TRUE(!video->isLoading() && video->isLoadingAdSucceeded() && video->isReady());
        video->showAd();
    }

    Stage stage;
    // The service is a temporary that ends with this initializer, so the video has to work without
    // it.
    const std::unique_ptr<platform::RewardedVideoAdImpl> video = platform::InterludeAdService().createRewardedVideo();
    int inputsToTheGame = 0;
};

TEST_F(InterludeTest, RewardsFiveSecondsOfWatchingAndThenLeaves) {
    show();
    stage.tap({10, 10});
    stage.wait(4.8f);
    EXPECT_TRUE(video->isReady());
    EXPECT_FALSE(video->isRewarded());
    // 4.8 and 0.3 seconds make 5.1, which just crosses the five seconds.
    stage.wait(0.3f);
    EXPECT_FALSE(video->isReady());
    EXPECT_TRUE(video->isShowingAdSucceeded() && video->isRewarded());
    EXPECT_EQ(inputsToTheGame, 0);

    stage.wait(0.5f);
    stage.tap({10, 10});
    EXPECT_EQ(inputsToTheGame, 1);
}

TEST_F(InterludeTest, TheBackKeySkipsWithoutRewardEvenAfterARewardedShowing) {
    show();
    stage.wait(6);
    show();
    // The earlier showing left a reward behind that this one must clear. At 4.9 seconds the key
    // comes just in time, and the second waited afterwards would cross five if the countdown still
    // ran.
    stage.wait(4.9f);
    stage.input.keyPressed(engine::KeyCode::Back);
    EXPECT_FALSE(video->isReady());
    stage.wait(1);
    EXPECT_TRUE(video->isShowingAdSucceeded());
    EXPECT_FALSE(video->isRewarded());
    EXPECT_EQ(inputsToTheGame, 0);

    // Each load serves one showing, so a repeat without a load must fail.
    video->showAd();
    EXPECT_FALSE(video->isShowingAdSucceeded()) << "nothing was loaded";
    EXPECT_NE(video->getLastErrorCodeForShowingAd(), 0);
}

TEST_F(InterludeTest, ATouchOnTheSkipPillSkipsWithoutRewardAndThePillSpeaksThePlayersLanguage) {
    for (const auto& [language, word] : {std::pair("ja", "スキップ"), {"zhtw", "略過"}, {"en", "Skip"}}) {
        SCOPED_TRACE(language);
        engine::setTextLanguage(language);
        show();
        const auto* pill =
            engine::findNode<engine::Label>(engine::Director::getInstance().getOverlay(),
                                            [&](const engine::Label& label) { return label.getString() == word; });
        ASSERT_NE(pill, nullptr);
        stage.tap({10, 10});
        EXPECT_TRUE(video->isReady()) << "a touch beside the pill skips nothing";
        // The label's position is in its parent's space, so the parent converts it.
        stage.tap(pill->getParent()->convertToWorldSpace(pill->getPosition()));
        EXPECT_FALSE(video->isReady());
        stage.wait(1);
        EXPECT_TRUE(video->isShowingAdSucceeded());
        EXPECT_FALSE(video->isRewarded());
    }
    // The language outlives the test, so it is put back.
    engine::setTextLanguage("en");
    EXPECT_EQ(inputsToTheGame, 0);
}

TEST_F(InterludeTest, TheSkipPillStandsClearOfTheCameraAndTheCurtainCoversTheWholeScreen) {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size screen = director.getVisibleSize();
    const engine::Insets insets = director.getSafeInsets();
    director.setFrameSize({1080, 2400}, {136, 0, 63, 0});
    show();
    const engine::Node& overlay = director.getOverlay();
    const auto* skip = engine::findNode<engine::Label>(
        overlay, [](const engine::Label& label) { return label.getString() == std::string("Skip"); });
    ASSERT_NE(skip, nullptr);
    const engine::Rect pill = skip->getParent()->getCascadeBoundingBox();
    // The intersection equals the pill only if no part of it leaves the safe area.
    EXPECT_EQ(pill.intersection(director.getSafeAreaRect()), pill);
    EXPECT_EQ(overlay.getCascadeBoundingBox(), (engine::Rect{0, 0, 1080, 2400}));
    director.setFrameSize(screen, insets);
}

}  // namespace
