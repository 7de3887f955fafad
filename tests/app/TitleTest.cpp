#include <gmock/gmock.h>

#include "app/GameApplication.h"
#include "app/SavedPlayer.h"
#include "app/title/AnimeScene.h"
#include "app/title/RelaunchTitleSceneScene.h"
#include "app/title/TitleScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/FindNode.h"
#include "engine/text/Label.h"
#include "rules/inventory/Inventory.h"
#include "service/BuiltInService.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

/// The miniature game has none of the title's layouts; the scenes work without them.
class Title : public testing::Test {
protected:
    template <class T>
    bool isRunning() const {
        return dynamic_cast<T*>(&stage.scene()) != nullptr;
    }

    void showIntro(const std::string& file, bool tapToLeave) {
        const auto next = [this] {
            ++scenesMade;
            return create<BaseScene>();
        };
        stage.show(AnimeScene::create(file, "normal", next, Color3::White, tapToLeave));
    }

    /// Hangs the build number 40 points right of the safe area's top left corner and 30 below it, before the UI scale.
    void writeVersionLayout() {
        writeAnimation(game, "gr/anim/title/title_version.bin", {{{"root"}, {"null_version", "", "x: 40, y: -30"}}});
    }

    const Label* findVersion() const {
        return findNode<Label>(stage.scene(),
                               [](const Label& label) { return label.getString().starts_with("Ver. "); });
    }

    /// The build number's distance from where that layout hangs it on the screen as it is now.
    static Vec2 offsetOf(const Label& version) {
        const Vec2 expected =
            BaseScene::getScreenPos(BaseScene::ScreenPos::TopLeft) + Vec2{40, -30} * BaseScene::getUiScale();
        return version.getParent()->convertToWorldSpace(version.getPosition()) - expected;
    }

    TestGame game;
    service::BuiltInService service{game.writableDirectory() / "store"};  ///< keeps the title off the network
    ContentFaults faults;
    Stage stage;
    int scenesMade = 0;
};

TEST_F(Title, ShowsTheBuildNumberInBrackets) {
    EXPECT_EQ(TitleScene::formatVersion("1.2.3.40"), "Ver. 1.2.3(40)");
    EXPECT_EQ(TitleScene::formatVersion("1.2.3"), "Ver. 1.2.3");
}

// The layout holds the margin that the corner buttons keep, so the version moves with them.
TEST_F(Title, TheVersionHangsWhereItsLayoutPutsIt) {
    writeVersionLayout();
    stage.show(TitleScene::createScene());
    const Label* version = findVersion();
    ASSERT_NE(version, nullptr);
    EXPECT_NEAR(offsetOf(*version).x, 0, 0.01f);
    EXPECT_NEAR(offsetOf(*version).y, 0, 0.01f);
    EXPECT_EQ(version->getAnchorPoint(), Vec2(0, 1));
}

// On a phone the insets may arrive while the first scenes fade in, when no scene runs to hear of them.
TEST_F(Title, ASafeAreaThatChangesWhileTheTitleFadesInMovesItOnceItRuns) {
    writeVersionLayout();
    stage.show(create<BaseScene>());
    Director::getInstance().replaceScene(TitleScene::createScene(), BaseScene::SceneFadeSeconds);
    stage.frames(2);
    GameApplication::changeSafeInsets({136, 0, 63, 0});
    stage.wait(BaseScene::SceneFadeSeconds + 0.1f);
    const Label* version = findVersion();
    EXPECT_TRUE(isRunning<TitleScene>());
    EXPECT_TRUE(version && offsetOf(*version).length() < 0.01f)
        << "the build number stands " << (version ? offsetOf(*version).length() : -1) << " points from its place";
    GameApplication::changeSafeInsets({});
}

TEST_F(Title, ReloadsAfterARestoreWithoutSavingOverIt) {
    stage.show(TitleScene::createScene());
    Inventory::getInstance().addFp(500, false);
    SavedPlayer::save({});
    Inventory::getInstance().initialize();

    BaseScene::getRunning()->reloadSelf(TitleScene::ReloadAfterRestore);
    stage.wait(0.4f);
    EXPECT_TRUE(isRunning<RelaunchTitleSceneScene>());
    stage.wait(0.6f);
    EXPECT_TRUE(isRunning<TitleScene>());
    EXPECT_EQ(Inventory::getInstance().getFp(), 500);
}

TEST_F(Title, AnAnimationThatWaitsForATapIgnoresThoseBeforeItsEnd) {
    writeAnimation(game, "gr/anim/intro.bin", {.parts = {{"root"}}, .animations = {{"normal", 30}}});
    showIntro("gr/anim/intro.bin", true);
    stage.tap({10, 10});
    stage.wait(2);
    EXPECT_EQ(scenesMade, 0);
    stage.tap({10, 10});
    stage.tap({10, 10});
    EXPECT_EQ(scenesMade, 1);
}

TEST_F(Title, AMissingIntroIsSkipped) {
    showIntro("gr/anim/missing.bin", false);
    stage.wait(1);
    EXPECT_EQ(scenesMade, 1);
}

}  // namespace
