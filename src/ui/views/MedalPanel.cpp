/*
 * Reads the medal total on each update and hands it to the digit row, which ignores an unchanged
 * value.
 */
#include "ui/views/MedalPanel.h"

#include <algorithm>

#include "rules/inventory/Inventory.h"

namespace {

constexpr std::int64_t MostMedalsShown = 9999;

}  // namespace

bool MedalPanel::init(AnimationSpriteNode* panel) {
    digits_ = DigitRow(panel, DigitNodeFormat);
    scheduleUpdate();
    return true;
}

void MedalPanel::update(float) {
    const std::int64_t medals = Inventory::getInstance().getNumberOfSpecificMedals(GameEnums::MedalType::All);
    // 12345 shows as 9999, not as its lowest digits.
    digits_.show(std::clamp<std::int64_t>(medals, 0, MostMedalsShown));
}
