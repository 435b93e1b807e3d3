/*
 * Offsets the start by delta times t: from x 10 with delta 20, t = 0.5 gives 20.
 */
#include "action/MoveBy.h"

namespace eng {

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

Vec2 MoveBy::pathAt(double t) const {
    return {static_cast<float>(getStart().x + delta_.x * t), static_cast<float>(getStart().y + delta_.y * t)};
}

}  // namespace eng
