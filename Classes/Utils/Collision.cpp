/*
 * Tests shapes for overlap, mostly by looking for a gap between them. The two polygon tests
 * project both shapes on a set of axes, and one axis with separate intervals proves them apart;
 * they share edgeAxisSeparates, which receives the second shape as a projection callback. This
 * method is exact for convex polygons only, since a gap inside a concave outline goes unseen. The
 * rectangle test uses ranges and corner distances, and ptInPolygon counts crossings, which also
 * suits concave outlines.
 */
#include "Utils/Collision.h"

#include <cmath>

namespace {

// The edge that ends at vertex `i`. For 0 it starts at the last vertex, which closes the outline:
// with 4 vertices, edge 0 runs from vertex 3 to vertex 0.
eng::Vec2 edgeAt(const Polygon& p, int i) {
    int previous = (i == 0 ? p.getVecNum() : i) - 1;
    return subtractVec(p.getVectAt(i), p.getVectAt(previous));
}

// Whether the perpendicular of any edge of `p` separates it from `other`, projected by `project`.
template <class Project>
bool edgeAxisSeparates(const Polygon& p, Project project) {
    for (int i = 0; i < p.getVecNum(); ++i) {
        // The axis keeps the edge's length. Both intervals are scaled alike, so the sign of their
        // distance still holds. Two equal neighbouring vertices give a zero axis, which separates
        // nothing.
        eng::Vec2 axis = perpendicular(edgeAt(p, i));
        float minA, maxA, minB, maxB;
        projectPolygon(axis, p, minA, maxA);
        project(axis, minB, maxB);
        if (intervalDistance(minA, maxA, minB, maxB) > 0) return true;
    }
    return false;
}

}  // namespace

eng::Vec2 subtractVec(eng::Vec2 a, eng::Vec2 b) { return {a.x - b.x, a.y - b.y}; }
eng::Vec2 perpendicular(eng::Vec2 v) { return {-v.y, v.x}; }
float dotProduct(eng::Vec2 a, eng::Vec2 b) { return a.x * b.x + a.y * b.y; }
float vecLength(eng::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float distanceSquared(eng::Vec2 a, eng::Vec2 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

eng::Vec2 makeVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void projectPolygon(eng::Vec2 axis, const Polygon& polygon, float& min, float& max) {
    min = max = 0;
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        float d = dotProduct(axis, polygon.getVectAt(i));
        if (i == 0) {
            min = max = d;
        } else if (d < min) {
            min = d;
        } else if (d > max) {
            max = d;
        }
    }
}

void projectCircle(eng::Vec2 axis, const Circle& circle, float& min, float& max) {
    float c = dotProduct(axis, circle.center);
    // The radius must be scaled by the axis length to match the dot product. For axis (3, 4),
    // centre (1, 2) and radius 2, c is 11 and l is 5, giving [1, 21].
    float l = vecLength(axis);
    min = c - circle.radius * l;
    max = c + circle.radius * l;
}

float intervalDistance(float minA, float maxA, float minB, float maxB) {
    // Measures from the end of the interval that starts first: [0, 4] and [6, 9] give 2, [0, 4]
    // and [3, 9] give -1, and touching ends give 0.
    return minA < minB ? minB - maxA : minA - maxB;
}

bool polygonCollision(Polygon a, Polygon b) {
    // An empty polygon would project to [0, 0] and could seem to overlap, so it is ruled out
    // first.
    if (a.getVecNum() == 0 || b.getVecNum() == 0) return false;
    auto projectOnto = [](const Polygon& other) {
        return [&other](eng::Vec2 axis, float& min, float& max) { projectPolygon(axis, other, min, max); };
    };
    // Both polygons must supply axes, because the gap may show only along an edge normal of one of
    // them.
    return !edgeAxisSeparates(a, projectOnto(b)) && !edgeAxisSeparates(b, projectOnto(a));
}

bool polygonCircleCollision(Polygon p, Circle c) {
    if (p.getVecNum() == 0) return false;
    auto projectCircleOn = [&c](eng::Vec2 axis, float& min, float& max) { projectCircle(axis, c, min, max); };
    if (edgeAxisSeparates(p, projectCircleOn)) return false;
    // Axes from each vertex to the centre; a centre on a vertex gives a zero axis, which separates nothing.
    for (int i = 0; i < p.getVecNum(); ++i) {
        eng::Vec2 axis = subtractVec(c.center, p.getVectAt(i));
        float minA, maxA, minB, maxB;
        projectPolygon(axis, p, minA, maxA);
        projectCircle(axis, c, minB, maxB);
        if (intervalDistance(minA, maxA, minB, maxB) > 0) return false;
    }
    return true;
}

bool rectangleCircleCollision(Rectangle r, Circle c) {
    float x = c.center.x;
    float y = c.center.y;
    float radius = c.radius;
    // First compares the centre with the rectangle grown by the radius on each side. That is too
    // generous at the corners, which the loop below corrects.
    if (!(r.left - radius < x && x < r.right + radius && r.bottom - radius < y && y < r.top + radius)) return false;
    struct Corner {
        bool applies;
        float cx, cy;
    };
    const Corner corners[] = {
        {x < r.left && y > r.top, r.left, r.top},
        {x > r.right && y > r.top, r.right, r.top},
        {x < r.left && y < r.bottom, r.left, r.bottom},
        {x > r.right && y < r.bottom, r.right, r.bottom},
    };
    // Only a centre diagonally outside a corner is measured. For a rectangle from (0, 0) to (10,
    // 10) and a circle at (13, 14) with radius 4.5, the grown box lets it through, but the squared
    // distance 25 exceeds 20.25.
    for (const Corner& corner : corners) {
        eng::Vec2 point = makeVec(static_cast<int>(corner.cx), static_cast<int>(corner.cy));
        if (corner.applies && distanceSquared(point, c.center) > radius * radius) return false;
    }
    return true;
}

bool ptInPolygon(eng::Vec2 pt, Polygon p) {
    int count = 0;
    int n = p.getVecNum();
    for (int i = 0; i < n; ++i) {
        eng::Vec2 a = p.getVectAt(i);
        eng::Vec2 b = p.getVectAt((i + 1) % n);
        if (a.y == b.y) continue;
        // Half-open in y, so a vertex shared by two edges counts once: at height 5, an edge from 0
        // to 5 is skipped and one from 5 to 10 is counted.
        if (pt.y < std::fmin(a.y, b.y) || pt.y >= std::fmax(a.y, b.y)) continue;
        double x = (static_cast<double>(pt.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                       (static_cast<double>(b.y) - a.y) + a.x;
        if (x > pt.x) ++count;
    }
    // An odd number of crossings to the right means inside. In a square from 0 to 10, the point
    // (5, 5) has only the edge at x = 10 on its right.
    return count % 2 == 1;
}
