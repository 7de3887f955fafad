/*
 * Sets each added node against the free rectangle that earlier nodes left, then narrows that
 * rectangle by the node's width.
 */
#include "ui/scene/LayoutBox.h"

#include "animation/AnimationSpriteNode.h"

using namespace engine;

bool LayoutBox::init(Size size) {
    setSize(size);
    return true;
}

void LayoutBox::setSize(Size size) {
    setContentSize(size);
    freeRect_ = Rect::of({}, size);
}

void LayoutBox::addAnimationSpriteNode(AnimationSpriteNode* node, LayoutBase base, LayoutDirection direction) {
    const Rect box = node->getRelativeRect();
    // Subtracting the box's own edge cancels its offset from the node's position.
    node->setPositionY(base == LayoutBase::Top ? freeRect_.top() - box.top() : freeRect_.y - box.y);
    if (direction == LayoutDirection::FromLeft) {
        node->setPositionX(freeRect_.x - box.x);
        freeRect_.x += box.width;
    } else {
        node->setPositionX(freeRect_.right() - box.right());
    }
    // After a node from the right, x stays, so right() moves left.
    freeRect_.width -= box.width;
    addChild(node);
}
