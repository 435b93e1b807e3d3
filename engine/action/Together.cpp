/*
 * Runs several actions on one target against a shared clock. The constructor takes the longest
 * duration as its own; update converts overall progress to seconds and gives each part its own
 * fraction. finished_ runs parallel to parts_ and keeps a part that ended early from being updated
 * or stopped again.
 */
#include "action/Together.h"

#include <algorithm>

#include "base/Log.h"
#include "scheduler/Scheduler.h"

namespace eng {

Together::Together(const std::vector<IntervalAction*>& parts) : IntervalAction(0) {
    double longest = 0;
    for (IntervalAction* part : parts) {
        if (!part) {
            ENG_REPORT(false, "Together: a part is null; skipped");
            continue;
        }
        parts_.emplace_back(part);
        longest = std::max(longest, part->getDuration());
    }
    setDuration(longest);
}

Together* Together::create(std::initializer_list<IntervalAction*> parts) {
    return create(std::vector<IntervalAction*>(parts));
}

Together* Together::create(const std::vector<IntervalAction*>& parts) {
    auto* action = new Together(parts);
    action->autorelease();
    return action;
}

Together* Together::clone() const {
    std::vector<IntervalAction*> copies;
    for (const auto& part : parts_) copies.push_back(static_cast<IntervalAction*>(part->clone()));
    return create(copies);
}

Together* Together::reverse() const {
    std::vector<IntervalAction*> reversed;
    for (const auto& part : parts_) reversed.push_back(static_cast<IntervalAction*>(part->reverse()));
    return create(reversed);
}

void Together::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (auto& part : parts_) part->startWithTarget(target);
}

void Together::update(double t) {
    double now = t * getDuration();
    for (std::size_t i = 0; i < parts_.size() && target_; ++i) {
        if (finished_[i]) continue;
        RefPtr<IntervalAction> part = parts_[i];
        double length = part->getDuration();
        // With parts of 1 s and 4 s, t = 0.5 gives now = 2: the first ends and the second gets
        // 0.5. A zero-length part ends on its first update, so the division below is not reached
        // with a length of 0.
        bool ends = t >= 1 || now >= length - Scheduler::kTimeEpsilon;
        part->update(ends ? 1.0 : std::clamp(now / length, 0.0, 1.0));
        // If the update cleared target_, this action has been stopped, and stop() has already
        // dealt with the unfinished parts.
        if (ends && target_) {
            finished_[i] = true;
            part->stop();
        }
    }
}

void Together::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (!finished_[i]) parts_[i]->stop();
    IntervalAction::stop();
}

}  // namespace eng
