/*
 * Parses the four inset values in one strict pass that gives up at the first character out of
 * place.
 */
#include "platform/SafeArea.h"

#include <array>
#include <charconv>

namespace platform {

std::optional<engine::Insets> parseInsets(std::string_view text) {
    std::array<int, 4> values{};
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && (next == end || *next++ != ',')) {
            return std::nullopt;
        }
        const auto [after, error] = std::from_chars(next, end, values[i]);
        // from_chars accepts a minus sign, so negative numbers need their own test; a leading
        // blank or plus sign is already an error.
        if (error != std::errc() || values[i] < 0) {
            return std::nullopt;
        }
        next = after;
    }
    // Left-over text spoils the whole: "0,96,0,48px" gives nothing.
    if (next != end) {
        return std::nullopt;
    }
    return engine::Insets{static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                          static_cast<float>(values[3])};
}

}  // namespace platform
