#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Texture;

/// The drawing programs that a quad can be drawn with.
enum class Program : uint8_t {
    Normal,     ///< texel times vertex colour
    Grayscale,  ///< the same, reduced to its brightness
    ColorMix,   ///< from the texel (vertex z 0) to its silhouette in the vertex colour (vertex z 1)
};
inline constexpr std::size_t ProgramCount = 3;

/// By the name that ShaderUtils knows it by; nothing for an unknown name.
std::optional<Program> findProgram(std::string_view name);

/// How drawn pixels meet the ones below, as (source factor, destination factor).
enum class Blend : uint8_t {
    Premultiplied,  ///< (one, one minus source alpha)
    Straight,       ///< (source alpha, one minus source alpha)
    Additive,       ///< (source alpha, one)
};

/// What quads are drawn with. Consecutive quads of equal materials share a draw call.
struct Material {
    Texture* texture = nullptr;  ///< null draws the plain vertex colour
    Program program = Program::Normal;
    Blend blend = Blend::Premultiplied;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
