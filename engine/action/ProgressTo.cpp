/*
 * Reads the starting percentage from the target when it is a ProgressBar; for another kind of node
 * the base class's start value stays.
 */
#include "action/ProgressTo.h"

#include "sprite/ProgressBar.h"

namespace eng {

ProgressTo* ProgressTo::create(double duration, float toPercentage) {
    auto* action = new ProgressTo(duration, toPercentage);
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (auto* bar = refCast<ProgressBar>(target)) from_ = bar->getPercentage();
}

}  // namespace eng
