/*
 * Copies the player's points from Inventory into another layout's digits, held between 0 and
 * MaxFp.
 */
#include "scene/hud/FpPanel.h"

#include <algorithm>

#include "rules/inventory/Inventory.h"

bool FpPanel::init(AnimationSpriteNode* host, bool autoUpdate) {
    digits_ = DigitRow(host, DigitNodeFormat);
    update(0);
    if (autoUpdate) {
        scheduleUpdate();
    }
    return true;
}

void FpPanel::update(float) {
    setFp(Inventory::getInstance().getFp());
}

void FpPanel::setFp(int value) {
    digits_.show(std::clamp(value, 0, Inventory::MaxFp));
}
