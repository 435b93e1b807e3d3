/*
 * Answers edge, containment, overlap and union questions about rectangles. The methods expect
 * sizes that are not negative: with a negative width maxX falls below minX and containsPoint finds
 * nothing.
 */
#pragma once

#include <algorithm>

#include "math/Size.h"
#include "math/Vec2.h"

namespace eng {

// Axis-aligned rectangle: origin is the lower-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges and containment count as intersecting.
    constexpr bool intersects(const Rect& o) const {
        // Two rectangles miss each other exactly when one lies wholly to one side on x or on y, so
        // the test negates those four cases.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // An empty rectangle still counts through its origin: joining a default one with (5, 5, 2, 2)
    // gives (0, 0, 7, 7).
    Rect unionWith(const Rect& o) const {
        float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
