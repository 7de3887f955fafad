/*
 * Turns a checked hexadecimal colour into three bytes.
 */
#include "bake/core/Color.h"

namespace bake {

Color readColor(const Yaml& source) {
    const std::string& text = source.string();
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        source.fail("expected a colour such as '#58c08a', found '{}'", text);
    }
    // One digit per channel for "#rgb" (4 / 3), two for "#rrggbb" (7 / 3).
    const std::size_t digits = text.size() / 3;
    Color color{};
    for (std::size_t i = 0; i < color.size(); ++i) {
        const int value = std::stoi(text.substr(1 + i * digits, digits), nullptr, 16);
        // Doubles a single digit: c is 12, and 12 * 17 = 204, or cc.
        color[i] = static_cast<std::uint8_t>(digits == 1 ? value * 0x11 : value);
    }
    return color;
}

}  // namespace bake
