/*
 * Lays the steps out on one time line and turns overall progress into progress of the current
 * step. The constructor records where each step begins; update walks forward from current_,
 * starting a step when it is reached and stopping it once it has ended. A step is therefore
 * started only after the ones before it have finished.
 */
#include "action/Sequence.h"

#include <algorithm>

#include "base/Log.h"
#include "scheduler/Scheduler.h"

namespace eng {

Sequence::Sequence(const std::vector<IntervalAction*>& steps) : IntervalAction(0) {
    double total = 0;
    for (IntervalAction* step : steps) {
        if (!step) {
            ENG_REPORT(false, "Sequence: a step is null; skipped");
            continue;
        }
        steps_.emplace_back(step);
        // Steps of 1 s, 0 s and 2 s get the starts 0, 1 and 1, and the sequence lasts 3 s.
        starts_.push_back(total);
        total += step->getDuration();
    }
    setDuration(total);
}

Sequence* Sequence::create(std::initializer_list<IntervalAction*> steps) {
    return create(std::vector<IntervalAction*>(steps));
}

Sequence* Sequence::create(const std::vector<IntervalAction*>& steps) {
    auto* action = new Sequence(steps);
    action->autorelease();
    return action;
}

Sequence* Sequence::clone() const {
    std::vector<IntervalAction*> copies;
    for (const auto& step : steps_) copies.push_back(static_cast<IntervalAction*>(step->clone()));
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<IntervalAction*> reversed;
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        reversed.push_back(static_cast<IntervalAction*>((*it)->reverse()));
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double t) {
    double now = t * getDuration();
    // At the end the remaining steps are completed without comparing times, so rounding in the
    // summed durations cannot leave the last one unfinished.
    bool finishing = t >= 1;
    while (target_ && current_ < steps_.size()) {
        RefPtr<IntervalAction> step = steps_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(target_);
        }
        double start = starts_[current_], length = step->getDuration();
        if (!finishing && now < start + length - Scheduler::kTimeEpsilon) {
            step->update(length > 0 ? std::clamp((now - start) / length, 0.0, 1.0) : 0.0);
            return;
        }
        step->update(1);
        // The step may have stopped this sequence (a closure removing the node).
        if (!target_) return;
        step->stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // A step that has ended was already stopped by update, and one not yet reached was never
    // started, so neither is stopped here.
    if (currentStarted_ && current_ < steps_.size()) steps_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

}  // namespace eng
