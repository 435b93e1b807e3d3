/*
 * Composes, inverts and applies 2D affine maps for points, vectors and rectangles. Products read
 * right to left: the right-hand map acts first, which is how a node's transform is built up from
 * simple steps. Equality is an exact float comparison.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "math/Rect.h"

namespace eng {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise on screen (y up).
    static AffineTransform rotationClockwise(float degrees) {
        // The sign flips because the matrix below turns counter-clockwise. For 90 degrees cs is
        // about 0 and sn is -1, so the point (1, 0) lands on (0, -1).
        float r = -degrees * 3.14159265358979323846f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this after other: (this * other)(p) = this(other(p)).
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        // The other map's translation passes through this map's linear part before this
        // translation is added.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverted() const {
        float det = a * d - b * c;
        // A flattened map, such as one with a zero scale, has no inverse; identity is returned and
        // the division is avoided.
        if (det == 0) return identity();
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // Axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, because after a rotation any of them can be the extreme
        // one.
        Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                     apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace eng
