#pragma once

#include "action/AdditiveMove.h"

namespace eng {

// Follows a cubic Bezier curve from the position at start; control points and end are absolute in the
// parent's space.
class BezierTo : public AdditiveMove {
public:
    static BezierTo* create(double duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
    BezierTo* clone() const override { return create(getDuration(), control1_, control2_, end_); }

protected:
    Vec2 pathAt(double t) const override;

private:
    BezierTo(double duration, const Vec2& c1, const Vec2& c2, const Vec2& end)
        : AdditiveMove(duration), control1_(c1), control2_(c2), end_(end) {}
    Vec2 control1_, control2_, end_;
};

}  // namespace eng
