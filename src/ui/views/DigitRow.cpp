/*
 * Collects numbered digit nodes until a name is missing, then writes a number into them from the
 * units upwards.
 */
#include "ui/views/DigitRow.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

DigitRow::DigitRow(AnimationSpriteNode* panel, std::string_view nameFormat, int firstIndex) {
    for (int index = firstIndex;; ++index) {
        auto* digit = AnimationSpriteNodeUtils::getAnimNodeByName(panel, fmt::format(fmt::runtime(nameFormat), index));
        if (!digit) {
            break;
        }
        digits_.emplace_back(digit);
    }
    show(0);
}

void DigitRow::show(std::int64_t value) {
    // shown_ starts at -1, so the constructor's show(0) gets through and sets the first look.
    if (std::exchange(shown_, value) == value) {
        return;
    }
    for (AnimationSpriteNode* digit : digits_) {
        digit->setFrame(static_cast<float>(value % 10));
        // For 40 the third digit finds 0 left and hides.
        digit->setVisible(value != 0 || digit == digits_.front());
        value /= 10;
    }
}
