/*
 * Steps an inner action and restarts it on the same target at each round's end. Forward and
 * backward time take separate paths in step, and both carry the part of dt that crosses the
 * boundary into the neighbouring round.
 */
#include "action/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(IntervalAction* inner) {
    if (!inner) return nullptr;
    auto* action = new RepeatForever(inner);
    action->autorelease();
    return action;
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<IntervalAction*>(inner_->clone())); }

RepeatForever* RepeatForever::reverse() const {
    return create(static_cast<IntervalAction*>(inner_->reverse()));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::restartInner() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

void RepeatForever::step(double dt) {
    RefPtr<IntervalAction> inner = inner_;
    inner->step(dt);
    double length = inner->getDuration();
    if (dt < 0) {
        // A 2 s round that is stepped back to -0.5 restarts at 1.5. The length check ends the loop
        // for a zero-length action, whose elapsed time would stay below 0 however often it
        // restarted.
        while (target_ && inner->getElapsed() < 0 && length > 0) {
            double elapsed = inner->getElapsed() + length;
            restartInner();
            inner->setElapsed(elapsed);
        }
        return;
    }
    while (target_ && inner->isDone()) {
        double carry = inner->leftover();
        restartInner();
        // A zero-length round runs once a tick; otherwise the carried time starts the next round.
        if (length <= 0) return;
        inner->step(carry);
    }
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

}  // namespace eng
