#pragma once

#include "Utils/Circle.h"
#include "Utils/Polygon.h"
#include "Utils/Rectangle.h"
#include "math/Vec2.h"

// Overlap tests on plain shapes. Touching counts as colliding; a polygon without vertices collides
// with nothing.
bool polygonCollision(Polygon a, Polygon b);
bool polygonCircleCollision(Polygon p, Circle c);
bool rectangleCircleCollision(Rectangle r, Circle c);
// Ray crossing, half-open: points on the lower and left edges are inside, upper and right outside.
bool ptInPolygon(eng::Vec2 pt, Polygon p);

eng::Vec2 subtractVec(eng::Vec2 a, eng::Vec2 b);
eng::Vec2 perpendicular(eng::Vec2 v);
float dotProduct(eng::Vec2 a, eng::Vec2 b);
float vecLength(eng::Vec2 v);
float distanceSquared(eng::Vec2 a, eng::Vec2 b);
eng::Vec2 makeVec(int x, int y);
// Projections on an axis that is not normalised, as [min, max].
void projectPolygon(eng::Vec2 axis, const Polygon& polygon, float& min, float& max);
void projectCircle(eng::Vec2 axis, const Circle& circle, float& min, float& max);
// Above 0 when the two intervals are apart.
float intervalDistance(float minA, float maxA, float minB, float maxB);
