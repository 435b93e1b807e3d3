/*
 * Reads the rotation at start, then reduces the difference to the end angle to at most half a turn
 * in either direction.
 */
#include "action/RotateTo.h"

#include <cmath>

#include "node/Node.h"

namespace eng {

RotateTo* RotateTo::create(double duration, float degrees) {
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    float turn = std::fmod(end_ - start_, 360.0f);
    // From 350 to 10 the difference is -340, which becomes a turn of +20.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    turn_ = turn;
}

void RotateTo::update(double t) {
    if (!target_) return;
    target_->setRotation(t == 1 ? end_ : static_cast<float>(start_ + double(turn_) * t));
}

}  // namespace eng
