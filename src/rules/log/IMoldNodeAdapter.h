#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"

/// The view of one mold place. Touches and the position are in world space.
class IMoldNodeAdapter {
public:
    virtual ~IMoldNodeAdapter() = default;

    virtual void setVisible(bool visible) = 0;
    /// The opacity runs from 0 to 1.
    virtual void setOpacity(float opacity, bool animate) = 0;
    virtual void setMold(std::uint32_t type) = 0;

    virtual void setAnimation(const std::string& name) = 0;
    virtual void setNextAnimation(const std::string& name) = 0;
    virtual bool isAnimationPlaying() const = 0;

    virtual bool isHit(float x, float y) const = 0;
    virtual engine::Vec2 getPosition() const = 0;
};
