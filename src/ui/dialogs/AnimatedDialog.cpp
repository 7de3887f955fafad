/*
 * Plays a dialog's opening and closing as animations of one layout and reports each phase finished
 * once the layout stops playing. Before opening, it measures the window in its resting pose, so
 * that the placement suits where the window will come to stand and not its first frame.
 */
#include "ui/dialogs/AnimatedDialog.h"

#include "animation/AnimationSpriteNode.h"

namespace {

constexpr const char* WindowPartName = "window";
constexpr const char* RestingAnimName = "normal";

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
    // Must come before the measuring; enter() starts its own animation afterwards.
    window_->setAnimation(RestingAnimName);
    const engine::Rect world = part->getShownBoundingBox();
    // The box is handed over in the contents node's own space, because the fitting applies scale
    // and position to it again.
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
