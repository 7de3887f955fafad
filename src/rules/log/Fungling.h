#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rules/log/FunglingState.h"
#include "rules/log/IFunglingNodeAdapter.h"
#include "rules/log/RandomGenerator.h"
#include "rules/log/State.h"

class PlantLogic;

namespace GameObject {

/// One creature slot of a log: who stands there, how far it has grown, and the state that answers its events.
/// Without a log (the creature on the shovel has none) whatever needs one does nothing.
class Fungling {
public:
    Fungling(int slotIndex, std::unique_ptr<IFunglingNodeAdapter> adapter, std::weak_ptr<PlantLogic> log = {});

    /// Changes the kind shown; as base, also the kind that is remembered through drying.
    void setFunglingId(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant, bool asBase);
    std::uint32_t getWoodId() const { return record_.woodId; }
    std::uint32_t getFunglingId() const { return record_.funglingId; }
    std::uint32_t getDryFunglingId() const;

    void setReserveToEarlyRatio(float ratio) { record_.reserveToEarlyRatio = ratio; }
    float getReserveToEarlyRatio() const { return record_.reserveToEarlyRatio; }
    float nutrition() const { return record_.nutrition; }
    void setNutrition(float value) { record_.nutrition = value; }
    void addNutrition(float value) { record_.nutrition += value; }

    StateId getState() const { return record_.state; }
    void setState(StateId id);
    void resumeState(StateId id);
    void sendEvent(const Event& event, bool fastForward = false);
    void tap() { sendEvent({Event::Type::Tap}); }
    void swipe() { sendEvent({Event::Type::Swipe}); }

    bool isNone() const { return getState() == StateId::None; }
    bool isEarly() const { return getState() == StateId::Early; }
    bool isAdult() const { return getState() == StateId::Adult; }
    bool isAdultOrDry() const { return isAdult() || getState() == StateId::Dry; }
    bool isHarvesting() const { return getState() == StateId::Harvesting || getState() == StateId::Aerial; }
    bool isLocked() const { return (record_.flags & FunglingState::LockedFlag) != 0; }
    bool isSparkling() const { return (record_.flags & FunglingState::SparklingFlag) != 0; }
    /// The point is in world space.
    bool isHit(float x, float y) const;
    /// Whether some locked item waits for this kind to be harvested.
    bool isKeyFungling() const;
    /// Whether it is a grown rare kind of the seasonal box.
    bool isSeasonsFungling() const;

    /// Only a grown creature can be locked.
    void invertLockState();
    /// Empties the slot without a harvest.
    void discard();

    IFunglingNodeAdapter& getAdapter() const { return *adapter_; }
    void setAnimation(const std::string& name) { adapter_->setAnimation(name); }
    void setNextAnimation(const std::string& name) { adapter_->setNextAnimation(name); }
    void setAnimationIfDifferent(const std::string& name) { adapter_->setAnimationIfDifferent(name); }
    bool isAnimationPlaying() const { return adapter_->isAnimationPlaying(); }
    engine::Vec2 getPosition() const { return adapter_->getPosition(); }
    void setPosition(float x, float y) { adapter_->setPosition(x, y); }
    void setColor(int r, int g, int b, float rate) { adapter_->setColor(r, g, b, rate); }
    void setVisible(bool visible) { adapter_->setVisible(visible); }
    void setMarker(IFunglingNodeAdapter::MarkerType type) { adapter_->setMarker(type); }

    void initializeFunglingNode();
    /// Puts the node back on its place on the log.
    void setupForSpawning();
    /// Takes the node off the log for its flight.
    void setupForHarvesting();
    void playAerialEffect();
    void playHarvestingEffect();
    void playHinkaiEffect() {}
    void stopHinkaiEffect() { adapter_->stopEffect(); }

    /// Runs the lottery. The flags always come from the draw, the kind only when asked for.
    void growUpToBeAdult(bool drawsNewKind);
    void harvested();
    /// Books a harvest in progress at once and leaves the slot landed.
    void completeHarvest();
    /// A landing point in the box, with a new x on every call.
    engine::Vec2 getTargetPosition();
    float getBottomPositionY() const;

    /// Books a harvest in progress first, so that no record holds a creature in the air.
    FunglingState serializeToState();
    void deserializeFromState(const FunglingState& state);
    /// Exchanges the creatures of two slots, which may be on different logs.
    void swapFungling(Fungling& other);

private:
    State& currentState() const { return *states_.at(static_cast<std::size_t>(record_.state)); }
    void showTexture();
    void playSpecialEffect(std::uint32_t keyEffect, std::uint32_t sparklingEffect);

    std::array<std::unique_ptr<State>, StateCount> states_;  ///< by StateId
    FunglingState record_;
    int slotIndex_;
    std::unique_ptr<IFunglingNodeAdapter> adapter_;
    std::weak_ptr<PlantLogic> log_;
    RandomGenerator<float> random_;
};

}  // namespace GameObject
