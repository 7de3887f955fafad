#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

class AnimationSpriteNode;

/// A number shown by the digit parts of a layout, each a nested animation whose frame is its digit.
class DigitRow {
public:
    DigitRow() = default;
    /// Takes the parts that `nameFormat` names for `firstIndex` (the units) and upwards, as far as they exist.
    DigitRow(AnimationSpriteNode* panel, std::string_view nameFormat, int firstIndex = 0);

    /// Hides leading zeros. Of a number that is too long only the lowest digits show.
    void show(std::int64_t value);

private:
    std::vector<engine::RefPtr<AnimationSpriteNode>> digits_;
    std::int64_t shown_ = -1;
};
