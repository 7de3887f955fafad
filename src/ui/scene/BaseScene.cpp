/*
 * Gives scenes their shared frame: screen geometry, two layout boxes, a modal layer, an ad banner
 * and the step to the next scene. The visible size and safe area feed the rectangles, and the
 * presence of bannerSprite_ decides how much of their bottom is given up. Whenever the banner
 * changes, the boxes must therefore be placed again, which refreshBanner() does in that order. A
 * scene change blocks device rotation in the old scene and releases it once the new one runs. A
 * change of screen or safe area missed in between is caught up at that moment.
 */
#include "ui/scene/BaseScene.h"

#include <limits>

#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/ads/AdManager.h"
#include "foundation/bridge/VersionUtils.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Settings.h"

using namespace engine;

namespace {

constexpr float Margin = 8;
constexpr float BannerPaddingPoints = 12;
constexpr float AutoFadeSeconds = 1;
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
constexpr const char* BannerPicture = "gr/img/misc/banner.webp";

Size visibleSize() {
    return Director::getInstance().getVisibleSize();
}

// Shares follows the order of ScreenPos, so the two must change together. MiddleRight is 4 and
// gives {1, 0.5}: in a rectangle at (10, 20) of 100 by 200 that is the point (110, 120).
Vec2 pointOf(const Rect& rect, BaseScene::ScreenPos pos) {
    constexpr Vec2 Shares[] = {{0, 0},       {0.5f, 0}, {1, 0},    {0, 0.5f}, {1, 0.5f},
                               {0.5f, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
    const Vec2 share = Shares[static_cast<int>(pos)];
    return {rect.x + rect.width * share.x, rect.y + rect.height * share.y};
}

// The origin is at the bottom left, so bottomExtra raises y as well as reducing the height. A 640
// by 960 rectangle at the origin with margin 8 and extra 100 becomes {8, 108, 624, 844}.
Rect shrunk(const Rect& rect, float margin, float bottomExtra) {
    return {rect.x + margin, rect.y + margin + bottomExtra, rect.width - 2 * margin,
            rect.height - 2 * margin - bottomExtra};
}

/// A strip of the given height across the whole screen, with the picture repeated along it.
Node* createBanner(float height) {
    Texture* texture = TextureCache::getInstance().addImage(BannerPicture);
    if (!texture || height <= 0) {
        // An empty node lets showBanner() position and add the result without a special case.
        return create<Node>();
    }
    const float scale = height / texture->getContentSize().height;
    texture->setRepeating(true);
    // The source rectangle is measured before scaling. For a height of 100 and a texture 50 high
    // the scale is 2, so a screen 640 wide needs 320 by 50 of texture; repeating fills whatever
    // exceeds the picture's own width.
    Sprite* sprite = Sprite::create(texture, {0, 0, visibleSize().width / scale, height / scale});
    sprite->setScale(scale);
    sprite->setAnchorPoint({0.5f, 0});
    return sprite;
}

}  // namespace

BaseScene* BaseScene::getRunning() {
    // The cast also gives null when the running scene is not a BaseScene.
    return dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene());
}

std::string BaseScene::chooseLayoutFile(const std::string& portraitPath) {
    std::string path = portraitPath;
    // The path needs an extension, since insert() throws if no dot is found. "a/title.bin" becomes
    // "a/title_w.bin".
    return getRunning() && isLandscape() ? path.insert(path.rfind('.'), "_w") : path;
}

bool BaseScene::init() {
    if (!Scene::init()) {
        return false;
    }
    bottomLayoutBox_ = createLayoutNode();
    addChild(bottomLayoutBox_, LayoutBoxZOrder);
    topLayoutBox_ = createLayoutNode();
    // Anchored at its top left corner, the box hangs down from the TopLeft point that
    // refreshLayout() gives it.
    topLayoutBox_->setAnchorPoint({0, 1});
    addChild(topLayoutBox_, LayoutBoxZOrder);
    modalLayer_ = create<Node>();
    addChild(modalLayer_, ModalLayerZOrder);
    noteLaidOut();

    addCustomListener(Director::NewRunningSceneEvent, [this](Event&) {
        transitionFinished();
        // While it faded in, no scene ran to hear of a resize or a change of the safe area.
        if (laidOutScreen_ != getScreenRect() || laidOutSafeArea_ != getScreenSafeRect()) {
            screenSizeChanged();
        }
        // Balances the block of whoever brought this scene in.
        DeviceRotationManager::getInstance().enable();
    });
    // Needs both layout boxes to exist, because it ends by moving them.
    refreshBanner();
    scheduleUpdate();
    return true;
}

// The references and children go first, so that textures used only by this scene are free by the
// time the cache drops unused ones.
BaseScene::~BaseScene() {
    bannerSprite_.reset();
    topLayoutBox_.reset();
    bottomLayoutBox_.reset();
    modalLayer_.reset();
    removeAllChildren();
    TextureCache::getInstance().removeUnusedTextures();
}

void BaseScene::onEnter() {
    Scene::onEnter();
    // The ad belongs to a shared manager, so another scene may have changed it since init(); this
    // applies the scene's own setting again.
    refreshBanner();
}

void BaseScene::update(float dt) {
    updateScene(dt);
    DeviceRotationManager::getInstance().update();
}

BaseScene::LayoutType BaseScene::getLayoutType() {
    // A square screen counts as landscape.
    return visibleSize().width < visibleSize().height ? LayoutType::Portrait : LayoutType::Landscape;
}

float BaseScene::getUiScale() {
    // Only landscape takes the safe area into account: a safe height of 384 gives 0.5, while a
    // portrait screen 1280 wide gives 2 whatever its safe area.
    return isLandscape() ? getScreenSafeRect().height / LandscapeDesignHeight : getUiScaleWithoutSafeRect();
}

float BaseScene::getUiScaleWithoutSafeRect() {
    return isLandscape() ? visibleSize().height / LandscapeDesignHeight : visibleSize().width / PortraitDesignWidth;
}

Rect BaseScene::getScreenRect() {
    return Rect::of({}, visibleSize());
}

Rect BaseScene::getScreenSafeRect() {
    return Director::getInstance().getSafeAreaRect();
}

Vec2 BaseScene::getScreenPos(ScreenPos pos) {
    return pointOf(getScreenSafeRect(), pos);
}

Vec2 BaseScene::getFullScreenCenter() {
    return visibleSize().center();
}

Vec2 BaseScene::getFullScreenCenterSafeLeft() {
    return {getScreenSafeRect().x, getFullScreenCenter().y};
}

Vec2 BaseScene::getFullScreenCenterSafeRight() {
    return {getScreenSafeRect().right(), getFullScreenCenter().y};
}

Vec2 BaseScene::getFullScreenBottom() {
    return {getFullScreenCenter().x, 0};
}

float BaseScene::getBannerHeight() const {
    // Uses the band without the safe area's inset, because callers subtract it from the safe
    // rectangle, which already starts above that inset. Rounding up turns 62.4 into 63.
    return std::ceil(getBannerBgHeight(false).band);
}

BaseScene::BannerBgHeight BaseScene::getBannerBgHeight(bool force) const {
    if (!bannerSprite_ && !force) {
        return {};
    }
    const float adHeight = static_cast<float>(AdManager::getInstance().getBannerAdSizeInPixels().height);
    const float band = VersionUtils::pointsToPixels(BannerPaddingPoints) + adHeight;
    // With a padding of 24, an ad 100 high and a safe area starting at 34, the band is 124 and the
    // background reaches 158 from the screen's bottom.
    return {band + getScreenSafeRect().y, band};
}

Rect BaseScene::getDrawableRect() const {
    return shrunk(getScreenSafeRect(), 0, getBannerHeight());
}

Rect BaseScene::getScreenRectWithMargin() const {
    return shrunk(getScreenSafeRect(), Margin, getBannerHeight());
}

Vec2 BaseScene::getScreenPosWithMargin(ScreenPos pos) const {
    return pointOf(getScreenRectWithMargin(), pos);
}

Rect BaseScene::getFullScreenRectWithoutAd() const {
    // This rectangle starts at the screen's edge, so it needs the height that includes the safe
    // area's inset.
    return shrunk(getScreenRect(), 0, getBannerBgHeight(false).fromScreenBottom);
}

void BaseScene::addUiToTop(AnimationSpriteNode* node, LayoutBox::LayoutDirection direction) {
    topLayoutBox_->addAnimationSpriteNode(node, LayoutBox::LayoutBase::Top, direction);
}

void BaseScene::addUiToBottom(AnimationSpriteNode* node, LayoutBox::LayoutDirection direction) {
    bottomLayoutBox_->addAnimationSpriteNode(node, LayoutBox::LayoutBase::Bottom, direction);
}

LayoutBox* BaseScene::createLayoutNode() const {
    const Rect area = getScreenRectWithMargin();
    LayoutBox* box = LayoutBox::create(area.size());
    box->setPosition(area.origin());
    return box;
}

void BaseScene::addChildAsModalDialog(Node* node) {
    modalLayer_->addChild(node, 0);
}

void BaseScene::playBgm(const std::string& path) {
    rktlib::SoundManager::getInstance().playBgm(path);
}

void BaseScene::stopBgm() {
    rktlib::SoundManager::getInstance().stopBgm();
}

void BaseScene::setForceBannerOff(bool off) {
    forceBannerOff_ = off;
    refreshBanner();
}

void BaseScene::showBanner(bool show) {
    // The old strip is taken out first, so repeated calls do not pile up strips. Clearing the
    // pointer also makes getBannerHeight() return 0 while the banner is hidden.
    removeChild(std::exchange(bannerSprite_, nullptr));
    AdManager& ads = AdManager::getInstance();
    if (!show) {
        ads.hideBannerAd();
        return;
    }
    // The ad is placed in pixels from the top-left corner.
    const platform::AdSize ad = ads.getBannerAdSizeInPixels();
    // The vertical position counts from the top: on a screen 960 high with a safe inset of 34 and
    // an ad of 100, it is 826.
    ads.showBannerAd(platform::settings().bannerAdUnitId, static_cast<int>((visibleSize().width - ad.width) / 2),
                     static_cast<int>(visibleSize().height - getScreenSafeRect().y - ad.height));
    // The height has to be forced, since bannerSprite_ is still null here and an unforced call
    // would return 0.
    bannerSprite_ = createBanner(getBannerBgHeight(true).fromScreenBottom);
    bannerSprite_->setPosition(getFullScreenBottom());
    addChild(bannerSprite_, BannerZOrder);
}

void BaseScene::refreshBanner() {
    // Must run before refreshLayout(), whose positions depend on whether bannerSprite_ is set.
    showBanner(!forceBannerOff_);
    refreshLayout();
}

void BaseScene::refreshLayout() {
    bottomLayoutBox_->setPosition(getScreenPosWithMargin(ScreenPos::BottomLeft));
    topLayoutBox_->setPosition(getScreenPosWithMargin(ScreenPos::TopLeft));
}

void BaseScene::execAutoFade() {
    setVisible(true);
    LayerColor* curtain = LayerColor::create(Color4::of(Color3::Black));
    // The curtain removes itself after the fade, so nothing has to keep track of it.
    curtain->runAction(actions::sequence(actions::fadeOut(AutoFadeSeconds), actions::removeSelf()));
    addChild(curtain, FadeZOrder);
}

bool BaseScene::replaceScene(const SceneCreator& creator, float seconds, Color3 color) {
    if (isReplacing_) {
        return false;
    }
    // This hook has already run if `creator` then returns null, so an override must cope with the
    // scene staying.
    sceneWillReplace();
    DeviceRotationManager& rotation = DeviceRotationManager::getInstance();
    // On success this block is lifted by the next scene's listener for NewRunningSceneEvent; on
    // failure it is lifted below. Every path needs exactly one enable().
    rotation.disable();
    rotation.updateDeviceSetting();
    Scene* next = creator();
    if (!next) {
        rotation.enable();
        rotation.updateDeviceSetting();
        return false;
    }
    // Set only once a next scene exists, so a failed attempt can be repeated. Nothing resets it
    // afterwards.
    isReplacing_ = true;
    // Tiny and negative durations become exactly 0, which means no fade.
    Director::getInstance().replaceScene(next, seconds >= Epsilon ? seconds : 0, color);
    return true;
}

// An override should call this one, because noteLaidOut() is private and the record would
// otherwise stay out of date.
void BaseScene::screenSizeChanged() {
    noteLaidOut();
    execAutoFade();
    refreshBanner();
}

void BaseScene::noteLaidOut() {
    laidOutScreen_ = getScreenRect();
    laidOutSafeArea_ = getScreenSafeRect();
}

// This hook and those below do nothing by default, so a scene overrides just the ones it needs.
void BaseScene::reloadSelf(int) {}

void BaseScene::updateScene(float) {}

void BaseScene::transitionFinished() {}

void BaseScene::sceneWillReplace() {}
