/*
 * Interpolates between two fixed percentages and does not read the bar's current one, so the bar
 * jumps to from_ at t = 0.
 */
#include "action/ProgressFromTo.h"

#include "sprite/ProgressBar.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(double duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

void ProgressFromTo::update(double t) {
    auto* bar = refCast<ProgressBar>(target_);
    if (!bar) return;
    // Uses to_ itself at the end, free of rounding.
    bar->setPercentage(t >= 1 ? to_ : static_cast<float>(from_ + (double(to_) - from_) * t));
}

}  // namespace eng
