/*
 * Reads both scale factors when the action starts and interpolates each axis on its own towards
 * its end factor.
 */
#include "action/ScaleTo.h"

#include "node/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!target_) return;
    // Writes the end factors as given, so the final scale carries no rounding error from the
    // interpolation.
    if (t == 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(static_cast<float>(startX_ + (double(endX_) - startX_) * t));
    target_->setScaleY(static_cast<float>(startY_ + (double(endY_) - startY_) * t));
}

}  // namespace eng
