#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

/// A text read from markup: `<a href="target">`, `<font color="#rrggbb">`, `<b>`, `<u>`, `<br/>` and XML's entities.
struct Markup {
    struct Link {
        size_t begin = 0;
        size_t end = 0;
        std::string target;
    };

    /// Nothing when the markup is malformed or uses another tag.
    static std::optional<Markup> parse(const std::string& source, Color3 linkColor);

    std::string text;
    std::vector<TextSpan> spans;
    std::vector<Link> links;
};

/// Reads "#rrggbb", "#rgb" or a CSS colour name.
std::optional<Color3> parseColor(const std::string& text);

}  // namespace engine
