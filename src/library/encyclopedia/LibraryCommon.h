#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

class AnimationSpriteNode;

namespace GameData::FunglingIndexEntry {
struct Data;
}

/// What the screens of the encyclopedia share.
namespace LibraryCommon {

/// What a tap on a found kind does: open its page, or offer it as the player card's favourite.
enum class Mode { Normal = 0, SelectFavorite = 1 };

/// One line of a log's list of kinds.
using Entry = GameData::FunglingIndexEntry::Data;

inline constexpr engine::Vec2 Middle{0.5f, 0.5f};
inline constexpr engine::Vec2 MiddleLeft{0, 0.5f};
inline constexpr engine::Vec2 MiddleRight{1, 0.5f};

/// How writeText() sets a label: its size in points, its colour, and where in the placeholder it is anchored.
struct TextStyle {
    float fontSize = 0;
    engine::Color3 color = engine::Color3::White;
    engine::Vec2 anchor = Middle;
};

/// Replaces what the placeholder held.
void writeText(AnimationSpriteNode* layout, std::string_view partName, const std::string& text, const TextStyle& style);
/// Replaces what "null_fungling_pos" held with the kind's picture.
void showPicture(AnimationSpriteNode* layout, std::uint32_t woodId, std::uint32_t funglingId, bool forceSilhouette);
/// The layout's animations leave the part's visibility alone from now on.
void showPart(AnimationSpriteNode* layout, const std::string& partName, bool visible);
/// Swaps the title cell of log 0 for this log's.
void showWoodTitle(AnimationSpriteNode* layout, std::uint32_t woodId);

int getPlantId(std::uint32_t woodId);
bool isSeasonal(std::uint32_t woodId);
/// Whether the kind has been harvested on this log or on another of its plant.
bool isOpened(std::uint32_t woodId, const Entry& entry);

}  // namespace LibraryCommon
