#pragma once

#include <cstdint>

namespace engine {

/// A colour as bytes of red, green and blue. Color4 adds the opacity.
struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;

    static const Color3 White;
    static const Color3 Black;
};

inline constexpr Color3 Color3::White{255, 255, 255};
inline constexpr Color3 Color3::Black{0, 0, 0};

struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color4 of(Color3 color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// A channel, or an opacity, at its full strength.
inline constexpr std::uint8_t FullChannel = 255;
inline constexpr int BitsPerChannel = 8;

/// Cuts off the fraction; values outside 0 to 255, and not-a-number, give the nearest end.
constexpr std::uint8_t toByte(float value) {
    return value >= FullChannel ? FullChannel : value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

/// One channel scaled by another, both out of FullChannel; the fraction is cut off.
constexpr std::uint8_t multiplyChannels(int a, int b) {
    return static_cast<std::uint8_t>(a * b / FullChannel);
}

/// The same, rounded to the nearest: what a premultiplied picture stores.
constexpr std::uint8_t multiplyChannelsRounded(int a, int b) {
    return static_cast<std::uint8_t>((a * b + FullChannel / 2) / FullChannel);
}

/// The colour with every channel scaled by the opacity, for premultiplied drawing.
constexpr Color4 premultiply(Color3 color, std::uint8_t opacity) {
    return {multiplyChannelsRounded(color.r, opacity), multiplyChannelsRounded(color.g, opacity),
            multiplyChannelsRounded(color.b, opacity), opacity};
}

}  // namespace engine
