/*
 * Checks the collision helpers with shapes whose answer can be worked out by hand. The table holds
 * a name, a call and the expected result, and one loop runs its rows; the second test looks at the
 * projections and interval distances by themselves. Many rows come in pairs that touch and just
 * miss, which fixes how shared edges are treated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Utils/Collision.h"

namespace {

// Corners run counter-clockwise from the lower left at (x, y).
Polygon square(float x, float y, float side) {
    return Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

struct Case {
    const char* name;
    std::function<bool()> test;
    bool collides;
};

TEST(Collision, Table) {
    const Rectangle box{0, 10, 10, 0};
    // The circle at (13, 13) with radius 4 misses the corner (10, 10), as the distance is about
    // 4.24. A corner at exactly the radius counts as a hit, but a rectangle's side at exactly the
    // radius does not.
    const std::vector<Case> table = {
        {"squares sharing an edge", [] { return polygonCollision(square(0, 0, 10), square(10, 0, 10)); }, true},
        {"squares 0.01 apart", [] { return polygonCollision(square(0, 0, 10), square(10.01f, 0, 10)); }, false},
        {"square inside a square", [] { return polygonCollision(square(0, 0, 10), square(2, 2, 3)); }, true},
        {"triangle beside a diagonal", [] {
             // The bounding boxes overlap; only the sloping side parts them. It lies on x + y =
             // 10, and the square's nearest corner (6, 6) sums to 12.
             return polygonCollision(Polygon({{0, 0}, {10, 0}, {0, 10}}), square(6, 6, 4));
         }, false},
        {"empty polygons", [] { return polygonCollision(Polygon(), Polygon()); }, false},
        {"empty against a square", [] { return polygonCollision(Polygon(), square(0, 0, 1)); }, false},
        {"circle touching an edge", [] { return polygonCircleCollision(square(0, 0, 10), {{15, 5}, 5}); }, true},
        {"circle beside an edge", [] { return polygonCircleCollision(square(0, 0, 10), {{15.1f, 5}, 5}); }, false},
        {"circle off a corner", [] { return polygonCircleCollision(square(0, 0, 10), {{13, 13}, 4}); }, false},
        {"circle centred on a vertex", [] { return polygonCircleCollision(square(0, 0, 10), {{10, 10}, 1}); }, true},
        {"circle and empty polygon", [] { return polygonCircleCollision(Polygon(), {{0, 0}, 5}); }, false},
        {"circle beyond a corner", [&] { return rectangleCircleCollision(box, {{13, 13}, 4}); }, false},
        {"circle at R from a corner", [&] { return rectangleCircleCollision(box, {{13, 14}, 5}); }, true},
        {"circle beside an edge line", [&] { return rectangleCircleCollision(box, {{14, 5}, 4}); }, false},
        {"circle overlapping an edge", [&] { return rectangleCircleCollision(box, {{13, 5}, 4}); }, true},
        // The corner (10.7, 20.3) is tested as (10, 20): 3-4-5 from (13, 24) to (10, 20).
        {"corner cut toward zero", [] { return rectangleCircleCollision({0, 10.7f, 20.3f, 0}, {{13, 24}, 5}); }, true},
        {"point on the lower edge", [] { return ptInPolygon({5, 0}, square(0, 0, 10)); }, true},
        {"point on the upper edge", [] { return ptInPolygon({5, 10}, square(0, 0, 10)); }, false},
        {"point on the left edge", [] { return ptInPolygon({0, 5}, square(0, 0, 10)); }, true},
        {"point on the right edge", [] { return ptInPolygon({10, 5}, square(0, 0, 10)); }, false},
        {"point in a concave notch", [] {
             return ptInPolygon({5, 8}, Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}));
         }, false},
        {"point in an empty polygon", [] { return ptInPolygon({0, 0}, Polygon()); }, false},
    };
    for (const Case& row : table) EXPECT_EQ(row.test(), row.collides) << row.name;
}

TEST(Collision, ProjectionsAndIntervals) {
    float min = 0, max = 0;
    // The axis isn't scaled to length 1: x runs from 1 to 4, so the products run from 2 to 8.
    projectPolygon({2, 0}, square(1, 0, 3), min, max);
    EXPECT_EQ(min, 2);
    EXPECT_EQ(max, 8);
    // The centre projects to 3 + 4 = 7, and the radius is multiplied by the axis length 5, so the
    // interval is 7 - 10 to 7 + 10.
    projectCircle({3, 4}, {{1, 1}, 2}, min, max);
    EXPECT_EQ(min, -3);
    EXPECT_EQ(max, 17);
    // The gap is the same whichever interval comes first, and intervals that just meet have
    // distance 0.
    EXPECT_EQ(intervalDistance(0, 2, 5, 6), 3);
    EXPECT_EQ(intervalDistance(5, 6, 0, 2), 3);
    EXPECT_EQ(intervalDistance(0, 5, 5, 6), 0);
}

}  // namespace
