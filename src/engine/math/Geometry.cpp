/*
 * Computes overlaps, enclosing boxes and inverse transforms for the plane types.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // For spans 0 to 10 and 20 to 30, left is 20 and the width 10 - 20 is raised to 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Rect::merged(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values add up the reach of both sides whatever their direction: a quarter turn (a
    // 0, b 1, c -1, d 0) makes 4 by 2 into 2 by 4.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return Rect::of(center - size.center(), size);
}

Rect Affine::boundsOfEllipse(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    const float rx = rect.width / 2;
    const float ry = rect.height / 2;
    // The farthest point of a mapped ellipse along an axis lies at the hypotenuse of its two
    // scaled radii.
    const Size size{2 * std::hypot(a * rx, c * ry), 2 * std::hypot(b * rx, d * ry)};
    return Rect::of(center - size.center(), size);
}

Affine Affine::inverted() const {
    const float determinant = a * d - b * c;
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    // The last two terms undo the translation after it has passed through the inverted matrix.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
