#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "rules/log/IBoxNodeAdapter.h"

class AnimationSpriteNode;

/// Shows the harvest box as two copies of one picture, so that creatures can fall between its back and its front.
class BoxNodeAdapter final : public IBoxNodeAdapter {
public:
    BoxNodeAdapter(AnimationSpriteNode* rear, AnimationSpriteNode* front);

    float getTargetPositionY() const override;
    std::pair<float, float> getTargetPositionXRange() const override;
    float getBottomPositionY() const override;

    void shake() override;
    bool isHit(float x, float y) const override;

private:
    /// A point of the landing area, given in shares of its size from its centre, in the space of the box's parent.
    engine::Vec2 getTargetPoint(engine::Vec2 share) const;

    engine::RefPtr<AnimationSpriteNode> rear_;
    engine::RefPtr<AnimationSpriteNode> front_;
};
