/*
 * Wraps another action, starting and stopping it together with itself and scaling the time it
 * receives.
 */
#include "action/Speed.h"

namespace eng {

Speed* Speed::create(Action* inner, float speed) {
    if (!inner) return nullptr;
    auto* action = new Speed(inner, speed);
    action->autorelease();
    return action;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(double dt) {
    // With speed -2 and dt 0.1, an endless action gets -0.2 and a finite one gets 0.
    double factor = speed_ < 0 && !inner_->isEndless() ? 0.0 : speed_;
    RefPtr<Action> inner = inner_;
    inner->step(dt * factor);
}

void Speed::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

}  // namespace eng
