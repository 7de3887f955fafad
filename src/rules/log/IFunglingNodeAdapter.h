#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"

/// The view of one creature slot. Positions are in the space of the node's current parent, touches in world space.
class IFunglingNodeAdapter {
public:
    enum class MarkerType {
        Hidden,
        On,    ///< the target of a replanting
        Off,   ///< any other slot while replanting
        Mark,  ///< the source of a replanting
    };

    virtual ~IFunglingNodeAdapter() = default;

    /// Puts the creature upright at its origin and clears its effects.
    virtual void initialize() = 0;
    virtual void setFunglingTexture(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant) = 0;

    virtual void setAnimation(const std::string& name) = 0;
    virtual void setNextAnimation(const std::string& name) = 0;
    virtual void setAnimationIfDifferent(const std::string& name) = 0;
    virtual bool isAnimationPlaying() const = 0;

    virtual engine::Vec2 getPosition() const = 0;
    virtual void setPosition(float x, float y) = 0;
    /// Moves the node to where the animation has taken the body, without moving the body on screen.
    virtual void setPositionFromAdultNode() = 0;
    virtual void setPriority(int z) = 0;

    virtual bool isHit(float x, float y) const = 0;
    /// The rectangle is in the creature's own space.
    virtual bool isHitWithRect(float x, float y, const engine::Rect& rect) const = 0;

    virtual void setColor(int r, int g, int b, float rate) = 0;
    /// The id is the hash of the effect's name.
    virtual void playEffect(std::uint32_t effectId) = 0;
    virtual void stopEffect() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setMarker(MarkerType type) = 0;

    /// Moves the node into the harvest layer, at the same point of the screen.
    virtual void setupForHarvesting() = 0;
};
