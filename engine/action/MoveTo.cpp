/*
 * Interpolates from the start position to a fixed destination.
 */
#include "action/MoveTo.h"

namespace eng {

MoveTo* MoveTo::create(double duration, const Vec2& destination) {
    auto* action = new MoveTo(duration, destination);
    action->autorelease();
    return action;
}

Vec2 MoveTo::pathAt(double t) const {
    // Skips the arithmetic at the end, so rounding can't miss the destination.
    if (t == 1) return destination_;
    const Vec2& s = getStart();
    return {static_cast<float>(s.x + (double(destination_.x) - s.x) * t),
            static_cast<float>(s.y + (double(destination_.y) - s.y) * t)};
}

}  // namespace eng
