/*
 * Adds the fraction t of the angle to the rotation read at start: from 30 with an angle of 90, t =
 * 0.5 gives 75.
 */
#include "action/RotateBy.h"

#include "node/Node.h"

namespace eng {

RotateBy* RotateBy::create(double duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(static_cast<float>(start_ + double(angle_) * t));
}

}  // namespace eng
