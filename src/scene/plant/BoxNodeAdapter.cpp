/*
 * Tells the game rules where the harvest box lies and plays its animations. Positions come from
 * the "target" part of the rear copy and are worked out on each call, so they follow a box that is
 * moved or scaled.
 */
#include "scene/plant/BoxNodeAdapter.h"

#include "animation/AnimationSpriteNode.h"

using namespace engine;

BoxNodeAdapter::BoxNodeAdapter(AnimationSpriteNode* rear, AnimationSpriteNode* front) : rear_(rear), front_(front) {}

float BoxNodeAdapter::getTargetPositionY() const {
    return getTargetPoint({0, 0.5f}).y;
}

std::pair<float, float> BoxNodeAdapter::getTargetPositionXRange() const {
    return {getTargetPoint({-0.5f, 0}).x, getTargetPoint({0.5f, 0}).x};
}

float BoxNodeAdapter::getBottomPositionY() const {
    return getTargetPoint({0, -0.5f}).y;
}

Vec2 BoxNodeAdapter::getTargetPoint(Vec2 share) const {
    // The part has no size of its own: its scale is the size of the area, in points.
    const Node* target = rear_->part("target");
    // With the target at x 10 and a scale of 80, a share of -0.5 gives 10 - 40 = -30 before the
    // parents' transforms.
    Vec2 point = target->getPosition() + Vec2{share.x * target->getScaleX(), share.y * target->getScaleY()};
    // Climbs up to and including rear_ itself, so the box's own position and scale are counted in.
    for (const Node* node = target->getParent(); node && node != rear_->getParent(); node = node->getParent()) {
        point = node->getNodeToParentTransform().apply(point);
    }
    return point;
}

void BoxNodeAdapter::shake() {
    // Both copies get the same animations, or the front would come apart from the back.
    for (AnimationSpriteNode* half : {rear_.get(), front_.get()}) {
        half->setAnimation("shake");
        half->setNextAnimation("normal");
    }
}

bool BoxNodeAdapter::isHit(float x, float y) const {
    return rear_->isHit(x, y);
}
