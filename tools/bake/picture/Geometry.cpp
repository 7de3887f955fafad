/*
 * Reads pairs and boxes from YAML and computes the boxes that enclose joined, placed or rounded
 * ones.
 */
#include "bake/picture/Geometry.h"

#include <numbers>

namespace bake {

Pair Pair::read(const Yaml& source) {
    // A single number stands for both coordinates, which suits an even scale.
    if (source.isScalar()) {
        return {source.number(), source.number()};
    }
    if (source.items().size() != 2) {
        source.fail("expected [x, y], found {:.60}", source.toString());
    }
    return {source.items()[0].number(), source.items()[1].number()};
}

Pair Pair::read(const Yaml& map, std::string_view key, Pair fallback) {
    return map.has(key) ? read(map[key]) : fallback;
}

Box Box::read(const Yaml& source) {
    const std::vector<Yaml>& items = source.items();
    if (items.size() != 4) {
        source.fail("expected [x, y, width, height], found {:.60}", source.toString());
    }
    return {items[0].number(), items[1].number(), items[2].number(), items[3].number()};
}

Box Box::united(const Box& other) const {
    // An empty box adds nothing, so its position must not stretch the result.
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

// Gives the upright box around the turned one, with the turn about the origin. A box of 10 by 4 at
// the origin turned by 90 degrees has its center moved from (5, 2) to (-2, 5) and spans x -4 to 0
// and y 0 to 10.
Box Box::placed(const Placement& placement) const {
    const double sine = std::sin(placement.turn * std::numbers::pi / 180);
    const double cosine = std::cos(placement.turn * std::numbers::pi / 180);
    const Pair center{(x + width / 2) * placement.scale.x, (y + height / 2) * placement.scale.y};
    const Pair size{width * placement.scale.x, height * placement.scale.y};
    Box box = centered(
        {std::abs(size.x * cosine) + std::abs(size.y * sine), std::abs(size.x * sine) + std::abs(size.y * cosine)});
    box.x += center.x * cosine - center.y * sine + placement.at.x;
    box.y += center.x * sine + center.y * cosine + placement.at.y;
    return box;
}

Box Box::roundedOut() const {
    // Absorbs small arithmetic errors: a left edge at 9.9995 rounds to 10 instead of 9, and a
    // right edge at 20.0004 to 20 instead of 21.
    constexpr double Slack = 0.001;
    const double left = std::floor(x + Slack);
    const double top = std::floor(y + Slack);
    return {left, top, std::ceil(x + width - Slack) - left, std::ceil(y + height - Slack) - top};
}

}  // namespace bake
