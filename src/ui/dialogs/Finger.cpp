/*
 * Shows a hand picture chosen by type and turns it towards this node's origin, which marks the
 * spot to touch. The node itself stays unturned; rotation and offset go to the picture, so a
 * picture must be loaded before either has an effect.
 */
#include "ui/dialogs/Finger.h"

#include <map>

#include "animation/AnimationSpriteNode.h"

using namespace engine;

namespace {

const std::map<Finger::Type, const char*> FingerPathMap = {
    {Finger::Type::Point, "gr/anim/common/finger_down.bin"},
    {Finger::Type::Harvest, "gr/anim/garden/wood/finger_harvest.bin"},
    {Finger::Type::TapMold, "gr/anim/common/finger_tap_mold.bin"},
};

/// Where a picture's tap lands; without it, at the picture's origin.
constexpr const char* TipMarkerName = "null_tip";

/// The pictures point down; this turns them to the left.
constexpr float QuarterTurn = 90;

}  // namespace

bool Finger::init() {
    setupFinger();
    setFingerRotation(0);
    return true;
}

void Finger::setFingerType(Type type) {
    // Asking for the current type again keeps the picture together with its rotation and offset.
    if (std::exchange(fingerType_, type) == type) {
        return;
    }
    if (const auto path = FingerPathMap.find(type); path != FingerPathMap.end()) {
        removeChild(fingerNode_);
        fingerNode_ = AnimationSpriteNode::create(path->second, "");
        addChild(fingerNode_);
    }
}

void Finger::setFingerRotation(float degrees) {
    if (fingerNode_) {
        fingerNode_->setRotation(degrees + QuarterTurn);
    }
}

void Finger::setFingerPosition(Vec2 offset, bool turn) {
    if (turn) {
        // The minus sign turns the counterclockwise angle into a clockwise rotation. An offset of
        // (0, 50) gives -90, which setFingerRotation() raises to 0: the picture points straight
        // down at the origin.
        setFingerRotation(-toDegrees(std::atan2(offset.y, offset.x)));
    }
    if (fingerNode_) {
        fingerNode_->setPosition(offset);
    }
}

void Finger::pointAt(Node& target, Vec2 position, Vec2 offset) {
    // Comes first, since a newly loaded picture would lose the turn and offset set below.
    setFingerType(Type::Point);
    setPosition(position);
    setFingerPosition(offset, true);
    target.addChild(this);
}

Vec2 Finger::getTouchPoint() const {
    if (!fingerNode_) {
        return convertToWorldSpace({});
    }
    const Node* tip = fingerNode_->getNodeByNameRecursive(TipMarkerName);
    return (tip ? *tip : *fingerNode_).convertToWorldSpace({});
}
