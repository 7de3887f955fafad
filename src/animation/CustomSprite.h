#pragma once

#include "animation/AnimationSpriteParams.h"
#include "engine/render/Sprite.h"

/// The sprite of an animation's part. Its colour does not tint the picture but replaces a share of it, the colour
/// rate. The rate travels as the z of its vertices, so sprites of different rates still share a draw call.
class CustomSprite : public engine::Sprite {
public:
    static CustomSprite* create();
    bool init();

    /// 0 shows the picture, 1 its silhouette in the sprite's colour.
    void setColorRate(float rate) { setPositionZ(rate); }

    /// Lasts until the picture, a flip or the colour rate is set again.
    void setVertexOffset(const AnimationSpriteParams::VertexParam& offsets) { setCornerOffsets(offsets); }
};
