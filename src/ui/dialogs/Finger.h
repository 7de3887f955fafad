#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;

/// The tutorial's hand. The screen part that takes it attaches it at what is to be touched, and turns it.
class Finger : public engine::Node, public rktlib::create_func<Finger> {
public:
    enum class Type { None, Point, Harvest, TapMold };

    bool init();

    void setupFinger() { setFingerType(Type::Point); }
    /// A new picture starts unturned, pointing down.
    void setFingerType(Type type);
    Type getFingerType() const { return fingerType_; }
    /// At 0 degrees the hand points left.
    void setFingerRotation(float degrees);
    /// Moves the picture away from this node's origin; with `turn` it points back there.
    void setFingerPosition(engine::Vec2 offset, bool turn);
    /// Attaches the pointing hand at `position` in `target`, pointing back there from `offset`.
    void pointAt(engine::Node& target, engine::Vec2 position, engine::Vec2 offset);
    /// Where the fingertip taps and its ring spreads, in world coordinates.
    engine::Vec2 getTouchPoint() const;

private:
    Type fingerType_ = Type::None;
    engine::RefPtr<AnimationSpriteNode> fingerNode_;
};
