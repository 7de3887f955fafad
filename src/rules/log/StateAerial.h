#pragma once

#include "engine/math/Geometry.h"
#include "rules/log/State.h"

namespace GameObject {

/// The flight of a harvested creature: an arc into the box, a small hop inside it, and the landing that books it.
class StateAerial final : public State {
public:
    void Begin(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
    void End(Fungling& fungling) override;

private:
    enum class Phase { Idle, TakingOff, Flying };

    void takeOff(Fungling& fungling);
    void fly(Fungling& fungling, float seconds);
    void moveInsideBox();
    void land(Fungling& fungling);

    Phase phase_ = Phase::Idle;
    engine::Vec2 velocity_;  ///< points per second
    bool hasPassedTarget_ = false;
    bool hasPlayedFallSound_ = false;
};

}  // namespace GameObject
