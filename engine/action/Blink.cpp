/*
 * Derives visibility from progress alone, and puts back the value saved at start on finish or
 * stop.
 */
#include "action/Blink.h"

#include <cmath>

#include "node/Node.h"

namespace eng {

Blink* Blink::create(double duration, int times) {
    auto* action = new Blink(duration, times);
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(double t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With times_ 2 a slice is 0.5: hidden for t from 0 to 0.25, shown from 0.25 to 0.5.
    double slice = 1.0 / times_;
    double within = std::fmod(t, slice);
    target_->setVisible(within >= slice / 2);
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    IntervalAction::stop();
}

}  // namespace eng
