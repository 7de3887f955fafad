/*
 * Shows one timed item as a picture chosen by its type, with the time left cut down to a single
 * unit.
 */
#include "scene/hud/ConsumableItemIcon.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LabelUtils.h"

using namespace engine;

namespace {

constexpr float FontSize = 22;
constexpr float Minute = 60;
constexpr float Hour = 60 * Minute;

}  // namespace

bool ConsumableItemIcon::init() {
    icon_ = AnimationSpriteNode::createOrEmpty("gr/anim/common/ui_use_icon.bin");
    addChild(icon_);
    timeLabel_ = LabelUtils::addLabelToTextBox(icon_, "null_textbox", "24h", FontSize, Color3::White,
                                               TextHAlignment::Center, TextVAlignment::Center);
    return true;
}

void ConsumableItemIcon::setInformation(std::uint32_t itemId, float remainingSeconds) {
    const auto* item = GameDataManager::getInstance().findItemParam(itemId);
    if (item && timeLabel_) {
        icon_->setFrame(static_cast<float>(item->type()));
        timeLabel_->setString(getRemainingTimeString(remainingSeconds));
    }
}

std::string ConsumableItemIcon::getRemainingTimeString(float seconds) {
    // The floor comes before the formatting because "{:.0f}" alone would round to the nearest: 119
    // seconds are 1.98 minutes and must read "1m", not "2m".
    const auto inUnits = [&](float unit, char suffix) {
        return fmt::format("{:.0f}{}", std::floor(static_cast<double>(seconds) / unit), suffix);
    };
    // The comparisons are strict, so a full unit stays in the smaller one: 3600 seconds give
    // "60m", 3601 give "1h", and 60 give "60s".
    return seconds > Hour ? inUnits(Hour, 'h') : seconds > Minute ? inUnits(Minute, 'm') : inUnits(1, 's');
}
