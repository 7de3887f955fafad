/*
 * Creates the animation in init() and, once on stage, checks it each frame in update(); when it
 * has stopped, the callback runs and the node leaves its parent.
 */
#include "foundation/events/AnimationEvent.h"

#include "animation/AnimationSpriteNode.h"
#include "ui/scene/BaseScene.h"

bool AnimationEvent::init(const std::string& path, const std::string& animationName, std::function<void()> onFinish) {
    onFinish_ = std::move(onFinish);
    if (const BaseScene* scene = BaseScene::getRunning()) {
        setPosition(scene->getScreenPosWithMargin(BaseScene::ScreenPos::Center));
    }
    animation_ = AnimationSpriteNode::create(path, animationName);
    if (!animation_) {
        return false;
    }
    addChild(animation_);
    return true;
}

void AnimationEvent::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void AnimationEvent::onExit() {
    Node::onExit();
    unscheduleUpdate();
}

void AnimationEvent::update(float) {
    if (animation_->isPlaying()) {
        return;
    }
    if (onFinish_) {
        onFinish_();
    }
    // Comes last because the parent may hold the only reference to this node.
    removeFromParent();
}
