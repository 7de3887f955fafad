#pragma once

#include <cstdint>
#include <functional>

#include "foundation/GameEnums.h"

class AnimationSpriteNode;

/// What a row of the log list and a log's own window show and ask alike.
class WoodDisplay {
public:
    /// The cell for log 0 is the one that a layout shows by itself.
    static constexpr const char* WoodNameCellHashFormat = "velta_window/lib_title_{:#02d}";
    static constexpr const char* GradeNodeName = "w_digit_gr_num";

    static void setupWoodName(AnimationSpriteNode& layout, std::uint32_t woodId);
    static void setupGradeDisplay(AnimationSpriteNode& layout, std::uint32_t woodId);
    /// Writes the price of a log or a piece of equipment on a develop button.
    static void setupPrice(AnimationSpriteNode& button, GameEnums::ItemType type, std::uint32_t id);
    static void hidePrice(AnimationSpriteNode& button);
    /// Shows the part "lock", with what opens it, exactly while the log or piece is locked.
    static void setupLock(AnimationSpriteNode& layout, GameEnums::ItemType type, std::uint32_t id, float fontSize);

    /// Warns that a change of log empties the box, and runs `change` if the player wants it all the same.
    static void confirmChange(std::function<void()> change);
};
