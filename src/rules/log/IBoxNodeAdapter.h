#pragma once

#include <utility>

/// The view of the harvest box. Its measures are in the space that flying creatures move in.
class IBoxNodeAdapter {
public:
    virtual ~IBoxNodeAdapter() = default;

    /// Below this a flying creature is inside the box.
    virtual float getTargetPositionY() const = 0;
    /// The smallest and the largest x of a landing.
    virtual std::pair<float, float> getTargetPositionXRange() const = 0;
    /// Below this a creature has landed.
    virtual float getBottomPositionY() const = 0;

    virtual void shake() = 0;
    virtual bool isHit(float x, float y) const = 0;
};
