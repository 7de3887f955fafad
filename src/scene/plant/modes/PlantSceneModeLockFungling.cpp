/*
 * Tints the locked creatures in every frame and passes taps on to the garden, which switches the
 * lock.
 */
#include "scene/plant/modes/PlantSceneModeLockFungling.h"

#include "engine/math/Color.h"
#include "rules/log/PlantLogic.h"
#include "scene/hud/Hud.h"
#include "scene/plant/Garden.h"

namespace {

constexpr engine::Color3 LockedTint{0, 255, 0};
constexpr float TintRate = 0.5f;

}  // namespace

void PlantSceneModeLockFungling::layoutUi() {
    hud_.showPartsFor(Hud::Management::Lock);
}

// Nothing here removes the tint on leaving; the other modes reset the colours themselves.
void PlantSceneModeLockFungling::updateFrame() {
    for (const auto& log : garden_.getPlantLogics()) {
        log->showLockedFunglingStates(LockedTint.r, LockedTint.g, LockedTint.b, TintRate);
    }
}

bool PlantSceneModeLockFungling::onTouchBegan(const engine::Touch& touch) {
    return garden_.invertLockState(touch.location);
}
