/*
 * Basic arithmetic and measures for 2D points and vectors. Equality compares the floats exactly,
 * so results of rounding may differ where the maths says they match.
 */
#pragma once

#include <cmath>

namespace eng {

// A point or a vector in scene points (y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and saves the square root.
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1, and the
    // reverse gives -1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    // Angle of the vector in radians, from the x axis, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    Vec2 normalized() const {
        float len = length();
        // A zero vector has no direction, so it comes back as zero instead of being divided by 0.
        return len > 0 ? *this / len : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace eng
