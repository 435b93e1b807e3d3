/*
 * Evaluates the curve per axis in double, with the start position as its first point.
 */
#include "action/BezierTo.h"

namespace eng {

BezierTo* BezierTo::create(double duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    auto* action = new BezierTo(duration, control1, control2, end);
    action->autorelease();
    return action;
}

namespace {
// The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
double cubic(double a, double b, double c, double d, double t) {
    double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}
}  // namespace

Vec2 BezierTo::pathAt(double t) const {
    // Returns the end as given, free of rounding.
    if (t == 1) return end_;
    const Vec2& s = getStart();
    return {static_cast<float>(cubic(s.x, control1_.x, control2_.x, end_.x, t)),
            static_cast<float>(cubic(s.y, control1_.y, control2_.y, end_.y, t))};
}

}  // namespace eng
