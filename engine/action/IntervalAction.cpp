/*
 * Keeps the elapsed time, turns it into progress and passes that to the virtual update. Negative
 * durations become 0.
 */
#include "action/IntervalAction.h"

#include <algorithm>

#include "scheduler/Scheduler.h"

namespace eng {

IntervalAction::IntervalAction(double duration) : duration_(std::max(0.0, duration)) {}

void IntervalAction::setDuration(double duration) { duration_ = std::max(0.0, duration); }

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

double IntervalAction::progress() const {
    // Comes before the division, so a zero duration gives 1 and not 0 / 0.
    if (elapsed_ >= duration_ - Scheduler::kTimeEpsilon) return 1;
    return std::clamp(elapsed_ / duration_, 0.0, 1.0);
}

void IntervalAction::setElapsed(double elapsed) {
    elapsed_ = elapsed;
    update(progress());
}

void IntervalAction::step(double dt) { setElapsed(elapsed_ + dt); }

bool IntervalAction::isDone() const { return elapsed_ >= duration_ - Scheduler::kTimeEpsilon; }

// With duration 1 and elapsed 1.25 this is 0.25; before the end it is 0.
double IntervalAction::leftover() const { return std::max(0.0, elapsed_ - duration_); }

}  // namespace eng
