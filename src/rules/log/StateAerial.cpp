#include "rules/log/StateAerial.h"

#include <algorithm>
#include <cmath>

#include "foundation/Hash.h"
#include "foundation/sound/SoundManager.h"
#include "rules/log/Fungling.h"

namespace GameObject {
namespace {

constexpr float Gravity = 1710.5454f;    ///< points per second squared
constexpr float RiseHeight = 40;         ///< points above the start, at the top of the arc
constexpr float LeftLimit = -260;        ///< the leftmost x of a flight, in points; a creature bounces off it
constexpr float ReboundFactor = -0.01f;  ///< the speed across after a bounce, as a share of that before
constexpr float HopSpeed = 200;          ///< points per second, upward, on entering the box

float speedAfterFalling(float height) {
    // A creature that starts below the box has no way to fall; it gets there on the way up.
    return std::sqrt(2 * Gravity * std::max(height, 0.0f));
}

}  // namespace

void StateAerial::Begin(Fungling& fungling) {
    fungling.setAnimation("fgl02a_cellchange_2");
    phase_ = Phase::TakingOff;
}

void StateAerial::ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) {
    if (event.type != Event::Type::Tick) {
        return;
    }
    if (phase_ == Phase::TakingOff && !fungling.isAnimationPlaying()) {
        takeOff(fungling);
    } else if (phase_ == Phase::Flying && !fastForward) {
        fly(fungling, event.frameSeconds);
    }
}

void StateAerial::End(Fungling&) {
    phase_ = Phase::Idle;
}

void StateAerial::takeOff(Fungling& fungling) {
    fungling.setupForHarvesting();
    hasPassedTarget_ = false;
    hasPlayedFallSound_ = false;

    const engine::Vec2 target = fungling.getTargetPosition();
    const engine::Vec2 start = fungling.getPosition();
    const float riseSpeed = speedAfterFalling(RiseHeight);
    const float arrivalSpeed = speedAfterFalling(start.y + RiseHeight - target.y);
    velocity_ = {Gravity * (target.x - start.x) / (riseSpeed + arrivalSpeed), riseSpeed};

    fungling.playAerialEffect();
    phase_ = Phase::Flying;
}

void StateAerial::fly(Fungling& fungling, float seconds) {
    const engine::Vec2 from = fungling.getPosition();
    velocity_.y -= Gravity * seconds;
    engine::Vec2 to = from + velocity_ * seconds;
    if (to.x < LeftLimit) {
        to.x = LeftLimit;
        velocity_.x *= ReboundFactor;
    }
    fungling.setPosition(to.x, to.y);

    if (from.y < fungling.getTargetPosition().y) {
        moveInsideBox();
    }
    if (from.y < fungling.getBottomPositionY()) {
        land(fungling);
    }
}

void StateAerial::moveInsideBox() {
    if (!hasPassedTarget_) {
        hasPassedTarget_ = true;
        velocity_ = {0, HopSpeed};
    } else if (!hasPlayedFallSound_ && velocity_.y < 0) {
        hasPlayedFallSound_ = true;
        rktlib::SoundManager::getInstance().playSe(rktlib::fnv1Hash("FglFall"));
    }
}

void StateAerial::land(Fungling& fungling) {
    fungling.harvested();
    fungling.setState(StateId::Harvested);
    rktlib::SoundManager::getInstance().playSe(rktlib::fnv1Hash("FglLand"));
}

}  // namespace GameObject
