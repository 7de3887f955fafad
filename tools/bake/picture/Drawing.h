#pragma once

#include <string>
#include <string_view>

#include "bake/picture/Geometry.h"

namespace bake {

/// A picture as SVG markup, in points with y down and its anchor at the origin.
struct Drawing {
    static constexpr int PixelsPerPoint = 2;

    /// Wraps markup that is to be drawn in one language only.
    static std::string onlyIn(std::string_view language, std::string_view markup);

    bool dependsOnLanguage() const;
    Drawing placed(const Placement& placement) const;
    int pixelWidth() const { return static_cast<int>(std::lround(box.width * PixelsPerPoint)); }
    int pixelHeight() const { return static_cast<int>(std::lround(box.height * PixelsPerPoint)); }
    /// A whole SVG file of the size in pixels.
    std::string document(std::string_view language) const;

    std::string markup;
    Box box;
    Location where;
};

}  // namespace bake
