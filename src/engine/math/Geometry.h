#pragma once

#include <cmath>
#include <numbers>

/// Plane geometry in points, with y up.
namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// Given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// Has no width or no height when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect merged(const Rect& other) const;
};

/// How far something covers a screen in from each of its edges, such as a camera, a notch or a gesture bar.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    constexpr bool operator==(const Insets&) const = default;

    /// What of a screen of that size they leave uncovered; nothing where they meet.
    constexpr Rect inside(Size size) const {
        const float width = size.width - left - right;
        const float height = size.height - top - bottom;
        return {left, bottom, width > 0 ? width : 0, height > 0 ? height : 0};
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// The upright box around the mapped ellipse that fills the rectangle, which a turn leaves the same.
    Rect boundsOfEllipse(const Rect& rect) const;
    /// For a transform that flattens the plane the result maps every point to not-a-number, which no rectangle holds.
    Affine inverted() const;

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
