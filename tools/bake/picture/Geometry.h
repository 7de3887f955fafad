#pragma once

#include "bake/core/Yaml.h"

namespace bake {

/// Two numbers, x and y: a point, a size or a scale.
struct Pair {
    /// Reads [x, y], or one number for both.
    static Pair read(const Yaml& source);
    static Pair read(const Yaml& map, std::string_view key, Pair fallback);

    double x = 0;
    double y = 0;
};

/// Scales, then turns by degrees from the x axis towards the y axis, then moves.
struct Placement {
    Pair at;
    Pair scale{1, 1};
    double turn = 0;
};

/// A rectangle, from its corner with the smallest coordinates.
struct Box {
    /// Reads [x, y, width, height].
    static Box read(const Yaml& source);
    static Box centered(Pair size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

    bool isEmpty() const { return width <= 0 && height <= 0; }
    Box united(const Box& other) const;
    /// The smallest box around this one once it is placed.
    Box placed(const Placement& placement) const;
    /// The smallest box around this one with whole-numbered edges.
    Box roundedOut() const;

    auto operator<=>(const Box&) const = default;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace bake
