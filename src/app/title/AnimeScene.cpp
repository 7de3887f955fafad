/*
 * Shows one animation centred on the screen and replaces the scene once it has stopped.
 * `tapToLeave` picks the way out: `update` leaves by itself with the given fade colour, or a touch
 * listener waits for the player.
 */
#include "app/title/AnimeScene.h"

#include "animation/AnimationSpriteNode.h"

using namespace engine;

bool AnimeScene::init(const std::string& file, const std::string& animation, SceneCreator nextScene,
                      Color3 transitionColor, bool tapToLeave, bool withBanner) {
    if (!BaseScene::init()) {
        return false;
    }
    nextScene_ = std::move(nextScene);
    transitionColor_ = transitionColor;
    tapToLeave_ = tapToLeave;
    withBanner_ = withBanner;
    animation_ = AnimationSpriteNode::create(file, animation);
    addChild(animation_);
    placeAnimation();
    if (tapToLeave_) {
        setupEventListener();
    }
    return true;
}

void AnimeScene::setupEventListener() {
    addTouchListener()->onBegan = [this](const Touch&, Event& event) {
        // A tap during the animation is swallowed without skipping it.
        if (!isPlaying()) {
            replaceScene(nextScene_);
        }
        event.stopPropagation();
        return false;
    };
}

void AnimeScene::update(float) {
    if (!tapToLeave_ && !isLeaving_ && !isPlaying()) {
        // Set first, because `update` may run again during the fade and would replace the scene
        // twice.
        isLeaving_ = true;
        replaceScene(nextScene_, SceneFadeSeconds, transitionColor_);
    }
}

void AnimeScene::screenSizeChanged() {
    BaseScene::screenSizeChanged();
    placeAnimation();
}

void AnimeScene::placeAnimation() {
    if (animation_) {
        animation_->setPosition(getFullScreenCenter());
        animation_->setScale(getUiScale());
    }
}

bool AnimeScene::isPlaying() const {
    // A missing animation counts as finished, so the scene can still be left.
    return animation_ && animation_->isPlaying();
}
