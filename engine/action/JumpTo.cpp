/*
 * Adds a parabolic hop to the straight line from start to destination.
 */
#include "action/JumpTo.h"

#include <cmath>

namespace eng {

JumpTo* JumpTo::create(double duration, const Vec2& destination, float height, int jumps) {
    auto* action = new JumpTo(duration, destination, height, jumps);
    action->autorelease();
    return action;
}

Vec2 JumpTo::pathAt(double t) const {
    if (t == 1) return destination_;
    const Vec2& s = getStart();
    // u is the progress within the current hop. With 2 jumps, t = 0.25 gives u = 0.5, the full
    // height.
    double u = t * jumps_ - std::floor(t * jumps_);
    double hop = height_ * 4 * u * (1 - u);
    return {static_cast<float>(s.x + (double(destination_.x) - s.x) * t),
            static_cast<float>(s.y + (double(destination_.y) - s.y) * t + hop)};
}

}  // namespace eng
