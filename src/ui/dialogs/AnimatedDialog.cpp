#include "ui/dialogs/AnimatedDialog.h"

#include "animation/AnimationSpriteNode.h"

bool AnimatedDialog::setWindow(AnimationSpriteNode* window) {
    window_ = window;
    getContentsNode()->addChild(window);
    return window != nullptr;
}

void AnimatedDialog::enter() {
    window_->setAnimation("enter", false);
}

bool AnimatedDialog::hasEntered() {
    return !window_->isPlaying();
}

void AnimatedDialog::leave() {
    window_->setAnimation("leave", false);
}

bool AnimatedDialog::hasLeft() {
    return !window_->isPlaying();
}
