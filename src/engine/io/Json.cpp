/*
 * Parses JSON with picojson, after a cheap count that bounds the nesting.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::optional<picojson::value> parseUntrustedJson(const std::string& text) {
    constexpr int MostContainers = 100;
    // Brackets inside strings and side by side count too, so 101 flat arrays are refused.
    if (std::ranges::count_if(text, [](char c) { return c == '[' || c == '{'; }) > MostContainers) {
        return std::nullopt;
    }
    try {
        picojson::value value;
        return picojson::parse(value, text).empty() ? std::optional(value) : std::nullopt;
    } catch (const std::overflow_error&) {  // a number such as 1e999
        return std::nullopt;
    }
}

}  // namespace engine
