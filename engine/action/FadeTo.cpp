/*
 * Interpolates opacity from the value read at start to end_. Just 0 and 255 have a reverse, since
 * another end value doesn't tell where the fade came from.
 */
#include "action/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "node/Node.h"

namespace eng {

FadeTo* FadeTo::create(double duration, std::uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeTo* FadeTo::reverse() const {
    if (end_ == 255) return fadeOut(getDuration());
    if (end_ == 0) return fadeIn(getDuration());
    ENG_REPORT(false, "FadeTo: a fade to %d has no reverse; running it forward", end_);
    return clone();
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!target_) return;
    // From 200 to 0, t = 0.25 gives 150; double keeps the fraction until rounding.
    double value = start_ + (double(end_) - start_) * t;
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0)));
}

}  // namespace eng
