#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "ui/scene/LayoutBox.h"

/// What every scene of the game shares: the screen's geometry, the banner at the bottom, the layer that holds the
/// dialogs, and the way on to the next scene.
class BaseScene : public engine::Scene {
public:
    enum class LayoutType { Portrait, Landscape };
    enum class ScreenPos {
        BottomLeft,
        BottomCenter,
        BottomRight,
        MiddleLeft,
        MiddleRight,
        Center,
        TopLeft,
        TopCenter,
        TopRight,
    };
    using SceneCreator = std::function<engine::Scene*()>;

    /// The banner's background, in points.
    struct BannerBgHeight {
        float fromScreenBottom = 0;
        float band = 0;
    };

    /// Layouts are drawn for a portrait screen this wide or a landscape screen this high.
    static constexpr float PortraitDesignWidth = 640;
    static constexpr float LandscapeDesignHeight = 768;

    /// A scene's own content lies below all of these.
    static constexpr int LayoutBoxZOrder = 90000;
    static constexpr int ModalLayerZOrder = 110000;
    static constexpr int BannerZOrder = 200000;
    static constexpr int FadeZOrder = 1000000;

    /// The usual length of the fade between two scenes.
    static constexpr float SceneFadeSeconds = 0.4f;
    /// The reason for reloadSelf() that keeps a scene from saving over the files that were just restored.
    static constexpr int ReloadAfterRestore = 1;

    /// The running scene; null before the first one and during a fade.
    static BaseScene* getRunning();
    /// `portraitPath` or, on a landscape screen, its twin that ends in "_w.bin". Portrait without a running scene.
    static std::string chooseLayoutFile(const std::string& portraitPath);

    bool init();
    void onEnter() override;
    void update(float dt) override;

    static LayoutType getLayoutType();
    static bool isLandscape() { return getLayoutType() == LayoutType::Landscape; }
    static float getUiScale();
    static float getUiScaleWithoutSafeRect();
    /// Points to a device pixel.
    static float getScreenRatio() { return 1; }
    static engine::Rect getScreenRect();
    static engine::Rect getScreenSafeRect();
    /// A point of the safe rectangle.
    static engine::Vec2 getScreenPos(ScreenPos pos);
    static engine::Vec2 getFullScreenCenter();
    static engine::Vec2 getFullScreenCenterSafeLeft();
    static engine::Vec2 getFullScreenCenterSafeRight();
    static engine::Vec2 getFullScreenBottom();

    /// In whole points; 0 while the banner is hidden.
    float getBannerHeight() const;
    /// With `force`, also while the banner is hidden.
    BannerBgHeight getBannerBgHeight(bool force) const;
    /// The safe rectangle above the banner.
    engine::Rect getDrawableRect() const;
    /// The drawable rectangle less a margin all round.
    engine::Rect getScreenRectWithMargin() const;
    engine::Vec2 getScreenPosWithMargin(ScreenPos pos) const;
    engine::Rect getFullScreenRectWithoutAd() const;
    /// What the scene's own bars at the top and the bottom leave of the drawable rectangle: where windows and banners
    /// stand. All of it in a scene without bars.
    virtual engine::Rect getRoomRect() const { return getDrawableRect(); }
    /// How high what the player plays with reaches, in world points: banners stand above it where the room allows.
    /// The bottom of the room in a scene without such a thing.
    virtual float getPlayTop() const { return getRoomRect().y; }

    void addUiToTop(AnimationSpriteNode* node, LayoutBox::LayoutDirection direction);
    void addUiToBottom(AnimationSpriteNode* node, LayoutBox::LayoutDirection direction);
    /// A new, unattached box over the margin rectangle.
    LayoutBox* createLayoutNode() const;

    void addChildAsModalDialog(engine::Node* node);
    /// A dialog that is still leaving counts as open.
    bool isModalLayerEmpty() const { return modalLayer_->getChildren().empty(); }
    const engine::Node& getModalLayer() const { return *modalLayer_; }

    void playBgm(const std::string& path);
    void stopBgm();

    void setForceBannerOff(bool off);
    bool isForceBannerOff() const { return forceBannerOff_; }
    void showBanner(bool show);
    void refreshLayout();
    /// Covers the screen in black and fades it back in.
    void execAutoFade();

    /// Moves on to the scene that `creator` makes, through a fade unless `seconds` is 0. False when this scene has
    /// moved on already or no scene was made.
    bool replaceScene(const SceneCreator& creator, float seconds = SceneFadeSeconds,
                      engine::Color3 color = engine::Color3::Black);
    bool isReplacing() const { return isReplacing_; }

    /// Lays the scene out again for the screen and its safe area as they are now. A scene that was made before it
    /// fades in hears of any change of either once it runs.
    virtual void screenSizeChanged();
    virtual void refreshBanner();
    /// Builds the scene anew, for instance from a save that was just restored.
    virtual void reloadSelf(int reason);

protected:
    ~BaseScene() override;

    virtual void updateScene(float dt);
    /// The scene has become the running one.
    virtual void transitionFinished();
    /// Runs before the next scene is made.
    virtual void sceneWillReplace();

    engine::RefPtr<LayoutBox> topLayoutBox_;
    engine::RefPtr<LayoutBox> bottomLayoutBox_;

private:
    void noteLaidOut();

    engine::RefPtr<engine::Node> bannerSprite_;  ///< present while the banner is shown
    engine::RefPtr<engine::Node> modalLayer_;
    bool isReplacing_ = false;
    bool forceBannerOff_ = false;
    /// What the scene was last laid out for.
    engine::Rect laidOutScreen_;
    engine::Rect laidOutSafeArea_;
};
