#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Geometry.h"

/// What the animation player works out for each part and the animation node applies.
namespace AnimationSpriteParams {

/// The properties of a part, as bits: which ones changed, and which ones the animation is to leave alone.
enum class DirtyFlag : std::uint32_t {
    None = 0,
    Cell = 0x1,
    PositionX = 0x2,
    PositionY = 0x4,
    ScaleX = 0x8,
    ScaleY = 0x10,
    Rotation = 0x20,
    Opacity = 0x40,
    Priority = 0x80,
    FlipX = 0x100,
    FlipY = 0x200,
    Visible = 0x400,
    AnchorOffsetX = 0x800,
    AnchorOffsetY = 0x1000,
    PositionOffsetX = 0x2000,
    PositionOffsetY = 0x4000,
    Color = 0x8000,
    Vertex = 0x10000,
    AllProperties = 0x1FFFF,
    Event = 0x20000,
    RestartEffect = 0x40000,
};

constexpr DirtyFlag operator|(DirtyFlag a, DirtyFlag b) {
    return static_cast<DirtyFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr DirtyFlag& operator|=(DirtyFlag& a, DirtyFlag b) {
    return a = a | b;
}

constexpr DirtyFlag without(DirtyFlag flags, DirtyFlag removed) {
    return static_cast<DirtyFlag>(static_cast<std::uint32_t>(flags) & ~static_cast<std::uint32_t>(removed));
}

constexpr bool hasAny(DirtyFlag flags, DirtyFlag wanted) {
    return without(flags, wanted) != flags;
}

enum class PartType : std::int16_t { Null, Sprite, Instance, Effect };

inline constexpr std::uint32_t HiddenBit = 1;
inline constexpr std::uint32_t FlippedXBit = 2;
inline constexpr std::uint32_t FlippedYBit = 4;

/// Offsets of a quad's corners: top-left, bottom-left, top-right, bottom-right.
using VertexParam = std::array<engine::Vec2, 4>;

struct ColorParam {
    std::uint8_t mode = 0;  ///< carried along; nothing draws with it
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
};

/// The evaluated state of one part.
struct SpriteParam {
    DirtyFlag dirty = DirtyFlag::None;  ///< written since the node last applied this record
    std::int16_t parentIndex = 0;
    PartType type = PartType::Null;
    std::uint32_t bits = 0;
    float x = 0;  ///< from the parent's anchor point
    float y = 0;
    float anchorX = 0;
    float anchorY = 0;
    float scaleX = 0;
    float scaleY = 0;
    float opacity = 0;
    float rotation = 0;  ///< degrees, clockwise
    float anchorOffsetX = 0;
    float anchorOffsetY = 0;
    float positionOffsetX = 0;
    float positionOffsetY = 0;
    std::int32_t priority = 0;
    std::string_view textureName;  ///< points into the file; empty without a cell
    std::uint16_t textureIndex = 0;
    std::int16_t cellIndex = 0;
    engine::Rect rect;
    ColorParam color;
    std::uint8_t colorRate = 0;
    VertexParam vertex{};
    std::uint32_t effectEventHash = 0;
    std::uint32_t seEventHash = 0;
};

}  // namespace AnimationSpriteParams
