#pragma once

#include <vector>

#include "engine/math/Geometry.h"

class Mold;
namespace GameObject {
class Fungling;
}

/// The view of the log itself, with its places for creatures and molds.
class IWoodNodeAdapter {
public:
    virtual ~IWoodNodeAdapter() = default;

    virtual std::vector<engine::Vec2> getFunglingSlots() const = 0;
    virtual std::vector<engine::Vec2> getMoldSlots() const = 0;
    virtual void setWoodAppearance(bool molded, bool animate) = 0;

    virtual void setMold(Mold& mold, int slot) = 0;
    /// A creature in flight stays where it is.
    virtual void setFungling(GameObject::Fungling& fungling, int slot) = 0;
};
