/*
 * Harvests by tap and swipe, and clears the tints that another mode left on the creatures.
 */
#include "scene/plant/modes/PlantSceneModeNormal.h"

#include "rules/log/PlantLogic.h"
#include "scene/hud/Hud.h"
#include "scene/plant/Garden.h"

void PlantSceneModeNormal::layoutUi() {
    hud_.showPartsFor(Hud::Management::None);
    for (const auto& log : garden_.getPlantLogics()) {
        log->resetFunglingColors();
    }
}

bool PlantSceneModeNormal::onTouchBegan(const engine::Touch& touch) {
    garden_.tapPlant(touch.location);
    hud_.closeExpandedUis();
    // Every touch is taken, even over an empty place, so that a swipe can start anywhere.
    return true;
}

void PlantSceneModeNormal::onTouchMoved(const engine::Touch& touch) {
    garden_.swipePlant(touch.location);
}
