/*
 * Wraps an animation node as a child and polls it every frame while on stage, removing itself once
 * the child no longer plays. Both `create` overloads differ only in how they make that child.
 */
#include "animation/effects/AnimationEffect.h"

AnimationEffect* AnimationEffect::create(const std::string& path, std::string_view animationName) {
    return engine::create<AnimationEffect>(AnimationSpriteNode::create(path, animationName));
}

AnimationEffect* AnimationEffect::create(AnimationAsset::Ptr data, std::string directory) {
    return engine::create<AnimationEffect>(AnimationSpriteNode::create(std::move(data), std::move(directory), {}));
}

bool AnimationEffect::init(AnimationSpriteNode* animation) {
    // A child that could not be created arrives here as null, so this check covers both overloads.
    if (animation == nullptr || !Node::init()) {
        return false;
    }
    animation_ = animation;
    addChild(animation);
    return true;
}

void AnimationEffect::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void AnimationEffect::onExit() {
    Node::onExit();
    unscheduleUpdate();
}

void AnimationEffect::update(float /*seconds*/) {
    if (!animation_->isPlaying()) {
        removeFromParent();
    }
}
