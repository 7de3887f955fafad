/*
 * Carries a creature from slot to slot with one finger. A touch sets the source, its moves set the
 * target under the shovel, and its end asks the garden to replant; until then only the looks
 * change. updateFrame redraws those looks from source and target in every frame, so the touch
 * handlers merely update the two places and the shovel.
 */
#include "scene/plant/modes/PlantSceneModeReplantFungling.h"

#include "foundation/bridge/VersionUtils.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/hud/Hud.h"
#include "scene/hud/Shovel.h"

using namespace engine;
using MarkerType = PlantLogic::MarkerType;

namespace {

/// In the device's points, so that the finger never hides the shovel.
constexpr float ShovelLift = 50;
constexpr Color3 TargetTint{255, 0, 255};
constexpr float TintRate = 0.5f;

// Further fingers are ignored, so they can neither move the shovel nor end the carrying.
bool isSuitableTouch(const Touch& touch) {
    return touch.id == 0;
}

Vec2 getShovelPoint(const Touch& touch) {
    return touch.location + Vec2{0, VersionUtils::pointsToPixels(ShovelLift)};
}

bool isDualPlantingEnabled() {
    return Inventory::getInstance().getSystemFlag(SystemFlag::ReplantAcrossLogsEnabled);
}

}  // namespace

void PlantSceneModeReplantFungling::layoutUi() {
    hud_.showPartsFor(Hud::Management::Replant);
    for (const auto& log : garden_.getPlantLogics()) {
        log->setMarkersVisible(true);
    }
}

void PlantSceneModeReplantFungling::updateFrame() {
    // Wiping all looks first removes the tint from a target that the shovel has since left.
    resetFunglingLooks();
    for (const auto& log : garden_.getPlantLogics()) {
        log->updateMarkers();
    }
    if (!source_) {
        return;
    }
    GameObject::Fungling& lifted = garden_.getFungling(*source_);
    // The creature stays in its slot and is only hidden while the shovel shows it.
    lifted.setVisible(false);
    hud_.getShovel().setFungling(lifted);
    lifted.setMarker(MarkerType::Mark);

    if (hasAllowedTarget()) {
        GameObject::Fungling& target = garden_.getFungling(*target_);
        target.setColor(TargetTint.r, TargetTint.g, TargetTint.b, TintRate);
        target.setMarker(MarkerType::On);
    }
    if (!isDualPlantingEnabled()) {
        // There are two logs, so 1 - plant is the other one: 0 gives 1, and 1 gives 0.
        garden_.getLog(1 - source_->plant).setMarkersVisible(false);
    }
}

void PlantSceneModeReplantFungling::leave() {
    endReplanting();
    resetFunglingLooks();
    for (const auto& log : garden_.getPlantLogics()) {
        log->setMarkersVisible(false);
    }
}

void PlantSceneModeReplantFungling::resetFunglingLooks() {
    for (const auto& log : garden_.getPlantLogics()) {
        log->resetFunglingColors();
        log->resetFunglingVisibilities();
    }
}

bool PlantSceneModeReplantFungling::onTouchBegan(const Touch& touch) {
    if (!isSuitableTouch(touch)) {
        return false;
    }
    // The creature is picked at the finger itself, whereas the target is sought at the raised
    // shovel.
    source_ = garden_.getTouchableFunglingPlaceAt(touch.location);
    if (source_) {
        moveShovel(touch);
    }
    return source_.has_value();
}

void PlantSceneModeReplantFungling::onTouchMoved(const Touch& touch) {
    if (isCarrying(touch)) {
        target_ = garden_.getFunglingPlaceAt(getShovelPoint(touch));
        moveShovel(touch);
    }
}

void PlantSceneModeReplantFungling::onTouchEnded(const Touch& touch) {
    if (!isCarrying(touch)) {
        return;
    }
    // The target is sought again because the finger may have moved since the last move event.
    target_ = garden_.getFunglingPlaceAt(getShovelPoint(touch));
    // A creature being harvested cannot change places. The carrying then ends without a swap, and
    // the lifted one stays where it was.
    if (hasAllowedTarget() && !garden_.getFungling(*target_).isHarvesting()) {
        garden_.replant(*source_, *target_);
    }
    endReplanting();
}

void PlantSceneModeReplantFungling::onTouchCancelled(const Touch& touch) {
    if (isCarrying(touch)) {
        endReplanting();
    }
}

// The source is checked too, since the end of a touch that began in another mode can arrive here.
bool PlantSceneModeReplantFungling::isCarrying(const Touch& touch) const {
    return source_ && isSuitableTouch(touch);
}

// The source slot itself is no target. From log 0 to log 1 the system flag must be set; within one
// log it is not needed.
bool PlantSceneModeReplantFungling::hasAllowedTarget() const {
    return target_ && target_ != source_ && (target_->plant == source_->plant || isDualPlantingEnabled());
}

void PlantSceneModeReplantFungling::moveShovel(const Touch& touch) {
    hud_.getShovel().setVisible(true);
    hud_.getShovel().setPosition(getShovelPoint(touch));
}

// With no source left, the next updateFrame makes the lifted creature visible again and does not
// hide it anew.
void PlantSceneModeReplantFungling::endReplanting() {
    source_.reset();
    target_.reset();
    hud_.getShovel().setVisible(false);
}
