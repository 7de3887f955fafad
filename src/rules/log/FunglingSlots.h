#pragma once

#include <memory>
#include <vector>

#include "foundation/RandomUtils.h"
#include "rules/log/Fungling.h"
#include "rules/log/IPlantLogicDelegate.h"

class PlantLogic;

/// The creature slots of one log, in drawing order: finds the slot under a touch, picks one at random among those
/// that pass a test, and sets markers, colours and visibility on all of them.
class FunglingSlots {
public:
    using Fungling = GameObject::Fungling;
    using MarkerType = IFunglingNodeAdapter::MarkerType;
    using Test = bool (*)(const Fungling&);

    static constexpr int Count = 27;
    static constexpr int None = -1;

    /// Empty slots with new nodes from the delegate.
    void create(IPlantLogicDelegate& delegate, const std::weak_ptr<PlantLogic>& log);

    Fungling& at(int slot) { return slots_.at(static_cast<std::size_t>(slot)); }
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    std::size_t size() const { return slots_.size(); }

    /// The topmost slot under the point that passes the test, or None.
    int findTopmost(float x, float y, Test test) const;
    std::vector<int> indexesWhere(Test test) const;
    /// One of these slots, at random.
    Fungling& pick(std::vector<int> indexes);

    /// Reaches every slot under the point.
    void swipe(float x, float y);
    /// Tints the locked slots and clears the tint of the others.
    void showLocked(int r, int g, int b, float rate);
    void showAll();
    void setMarkersVisible(bool visible);
    /// Shows the plain marker on every slot that is not being harvested.
    void updateMarkers();

private:
    std::vector<Fungling> slots_;
    RandomUtils::WeightedDice<int> picker_;
};
