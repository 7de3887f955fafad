#include "ui/widgets/AnimUiButton.h"

#include "animation/AnimationSpriteNode.h"

bool AnimUiButton::touched() {
    entered();
    return true;
}

void AnimUiButton::entered() {
    setHighlighted(true);
    playDefaultSe();
}

void AnimUiButton::left() {
    setHighlighted(false);
}

void AnimUiButton::decided() {
    AnimUi::decided();
    setHighlighted(false);
    notifyOwner();
}

void AnimUiButton::cancelled() {
    setHighlighted(false);
}

void AnimUiButton::refreshAnimation() {
    AnimationSpriteNode* node = getNode();
    if (!node) {
        return;
    }
    const char* state = highlighted_ ? "on" : "off";
    const char* transition = highlighted_ ? "on_transition" : "off_transition";
    if (node->hasAnimation(transition)) {
        node->setAnimationIfDifferent(transition);
        node->setNextAnimation(state);
    } else {
        node->setAnimationIfDifferent(state);
    }
}

void AnimUiButton::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    refreshAnimation();
}

void AnimUiButton::commit(bool value) {
    value_ = value;
    setHighlighted(value);
}
