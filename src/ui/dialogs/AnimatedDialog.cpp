#include "ui/dialogs/AnimatedDialog.h"

#include "animation/AnimationSpriteNode.h"

namespace {

constexpr const char* WindowPartName = "window";
constexpr const char* RestingAnimName = "normal";

/// What a node and its descendants show, in world points. Unlike the engine's cascade box it leaves out what is
/// transparent, such as a mark that waits, large, to stamp itself in.
engine::Rect shownBoxOf(const engine::Node& node) {
    engine::Rect box = node.getWorldBoundingBox();
    for (const auto& child : node.getChildren()) {
        if (child->isVisible() && child->getOpacity() > 0) {
            const engine::Rect childBox = shownBoxOf(*child);
            box = childBox.isEmpty() ? box : box.isEmpty() ? childBox : box.merged(childBox);
        }
    }
    return box;
}

}  // namespace

bool AnimatedDialog::setWindow(AnimationSpriteNode* window) {
    window_ = window;
    getContentsNode()->addChild(window);
    return window != nullptr;
}

void AnimatedDialog::standAtRest() {
    const engine::Node* part = window_->getNodeByName(WindowPartName);
    if (!part || !window_->hasAnimation(RestingAnimName)) {
        return;
    }
    window_->setAnimation(RestingAnimName);
    const engine::Rect world = shownBoxOf(*part);
    const engine::Vec2 bottomLeft = getContentsNode()->convertToNodeSpace(world.origin());
    const engine::Vec2 topRight = getContentsNode()->convertToNodeSpace({world.right(), world.top()});
    standInBand(engine::Rect::of(bottomLeft, {topRight.x - bottomLeft.x, topRight.y - bottomLeft.y}));
}

void AnimatedDialog::enter() {
    standAtRest();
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
