#pragma once

#include "animation/AnimationSpriteParams.h"
#include "engine/math/Geometry.h"

class CustomSprite;

namespace engine {
class Node;
}

/// Puts what the player worked out for one part onto the part's node: its place, its look, its events. Only what the
/// dirty flags name is touched, so the code can keep some properties of a part for itself.
class AnimationPartUpdate {
public:
    /// The sprite is the node for a sprite part, and null for any other. The parent anchor is the parent part's
    /// anchor point in points, or (0, 0) at the top. The cell is the caller's to apply first: the anchor follows it.
    static void apply(engine::Node& node, CustomSprite* sprite, const AnimationSpriteParams::SpriteParam& param,
                      AnimationSpriteParams::DirtyFlag dirty, engine::Vec2 parentAnchor);
};
