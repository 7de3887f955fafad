#include "ui/web/NowLoading.h"

#include "animation/AnimationSpriteNode.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

bool NowLoading::init(const std::string& path) {
    animation_ = AnimationSpriteNode::create(path, "enter");
    if (!animation_) {
        return false;
    }
    animation_->setNextAnimation("normal");
    if (const BaseScene* scene = BaseScene::getRunning()) {
        animation_->setPosition(scene->getScreenPosWithMargin(BaseScene::ScreenPos::Center));
        animation_->setScale(BaseScene::getUiScale());
    }
    addChild(animation_);

    addTouchListener()->onBegan = [](const Touch&, Event& event) {
        event.stopPropagation();
        return false;
    };
    addKeyListener([](KeyCode key, Event& event) {
        if (key == KeyCode::Back) {
            event.stopPropagation();
        }
    });
    scheduleUpdate();
    return true;
}

void NowLoading::update(float) {
    if (state_ == State::Left) {
        removeFromParent();
    } else if (state_ == State::Leaving && !animation_->isPlaying()) {
        state_ = State::Left;
    }
}

void NowLoading::close() {
    state_ = State::Leaving;
    animation_->setAnimation("leave", false);
}
