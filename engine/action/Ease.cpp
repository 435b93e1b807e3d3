/*
 * Wraps an inner action and passes start, eased progress and stop on to it. The wrapper's clock
 * does the timing; the inner one is driven through update and not stepped.
 */
#include "action/Ease.h"

namespace eng {

Ease* Ease::create(IntervalAction* inner, Easing curve, double parameter) {
    if (!inner) return nullptr;
    auto* action = new Ease(inner, curve, parameter);
    action->autorelease();
    return action;
}

// The inner action is cloned too, so the copies don't share its running state.
Ease* Ease::clone() const { return create(static_cast<IntervalAction*>(inner_->clone()), curve_, parameter_); }

Ease* Ease::reverse() const {
    return create(static_cast<IntervalAction*>(inner_->reverse()), reversed(curve_), parameter_);
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::update(double t) { inner_->update(ease(curve_, parameter_, t)); }

void Ease::stop() {
    if (inner_->getTarget()) inner_->stop();
    IntervalAction::stop();
}

}  // namespace eng
