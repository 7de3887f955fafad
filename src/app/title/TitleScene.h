#pragma once

#include <memory>
#include <string>

#include "foundation/save/StateObjectMap.h"
#include "ui/scene/BaseScene.h"

class AnimationSpriteNode;
class UiTable;
class WebInfoManager;

/// The title. A tap starts the game, for a new player by way of the terms and the intro; its buttons lead to the
/// restoring of a backup, the info notice and the studio's page.
class TitleScene : public BaseScene {
public:
    static engine::Scene* createScene();
    /// "Ver. 1.2.3(4)" for "1.2.3.4".
    static std::string formatVersion(const std::string& version);

    bool init();
    void onEnterTransitionDidFinish() override;
    void screenSizeChanged() override;
    void refreshBanner() override;
    void reloadSelf(int reason) override;

protected:
    ~TitleScene() override;

    void updateScene(float dt) override;
    void transitionFinished() override { hasEntered_ = true; }
    void sceneWillReplace() override;

private:
    static engine::Scene* openingSceneCreator();
    static void openRestoreDialog();
    static void openWebInfo(const std::string& url);

    void loadSystemFlags();
    AnimationSpriteNode* addLayout(const std::string& path, int zOrder);
    void setupTitleBg();
    /// Raises "Tap to start" clear of the corner buttons where the screen is short, and the log above it.
    void setupStartPlate();
    /// Lifts the background until the log's bottom stands at `floor`, and shrinks the log with its Funglings where the
    /// logo then leaves them too little room.
    void fitStage(float floor);
    void setupButtons();
    /// Gives the button's node, or null when the layouts lack it.
    AnimationSpriteNode* setupButton(const std::string& name, std::function<void()> onTap);
    void layoutUis();
    void setupTouchEventListener();
    void setupKeyEventListener();

    void askForAgreement();
    void startGame();
    void processWebInfo();
    void showInfoButton();

    engine::RefPtr<WebInfoManager> webInfo_;
    engine::RefPtr<AnimationSpriteNode> versionLayout_;
    engine::RefPtr<AnimationSpriteNode> background_;
    engine::RefPtr<AnimationSpriteNode> startPlate_;
    engine::RefPtr<AnimationSpriteNode> logo_;
    engine::RefPtr<AnimationSpriteNode> leftWidgets_;
    engine::RefPtr<AnimationSpriteNode> rightWidgets_;
    engine::RefPtr<AnimationSpriteNode> infoButton_;
    std::shared_ptr<UiTable> uiTable_;
    StateObjectMap carriedBlocks_;
    bool hasPlayed_ = false;
    bool hasEntered_ = false;
    bool isInfoProcessed_ = false;
    bool skipsSave_ = false;
};
