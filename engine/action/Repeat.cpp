/*
 * Maps one overall progress value onto rounds of a single inner action. Starting resets the round
 * counter; update then completes each round whose end has passed and leaves the current one
 * partway, stopping and restarting the inner action between rounds.
 */
#include "action/Repeat.h"

#include <algorithm>

#include "scheduler/Scheduler.h"

namespace eng {

Repeat::Repeat(IntervalAction* inner, unsigned times)
    : IntervalAction(inner->getDuration() * times), inner_(inner), times_(times) {}

Repeat* Repeat::create(IntervalAction* inner, unsigned times) {
    if (!inner) return nullptr;
    auto* action = new Repeat(inner, times);
    action->autorelease();
    return action;
}

Repeat* Repeat::clone() const { return create(static_cast<IntervalAction*>(inner_->clone()), times_); }

Repeat* Repeat::reverse() const { return create(static_cast<IntervalAction*>(inner_->reverse()), times_); }

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(double t) {
    double length = inner_->getDuration();
    double now = t * getDuration();
    // With a 2 s inner action run 3 times, t = 0.5 gives now = 3: round 0 gets update(1) and is
    // restarted, then round 1 gets (3 - 2) / 2 = 0.5.
    while (target_ && round_ < times_) {
        double roundStart = round_ * length;
        if (t < 1 && now < roundStart + length - Scheduler::kTimeEpsilon) {
            inner_->update(length > 0 ? std::clamp((now - roundStart) / length, 0.0, 1.0) : 0.0);
            return;
        }
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        if (++round_ < times_) inner_->startWithTarget(target_);
    }
}

void Repeat::stop() {
    if (round_ < times_ && inner_->getTarget()) inner_->stop();
    IntervalAction::stop();
}

}  // namespace eng
