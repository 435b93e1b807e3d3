/*
 * Runs per-frame callbacks and interval timers for targets it does not own. Callbacks may schedule
 * and remove freely: while ticking_ is set, new entries go to the pending lists and removal only
 * raises a flag, so the vectors being walked keep their shape. The outermost update then frees
 * flagged entries and merges the pending ones. Lookups cover both kinds of list and skip flagged
 * entries, so something removed during a tick can be scheduled again at once.
 */
#include "scheduler/Scheduler.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/RefPtr.h"

namespace eng {
namespace {
std::vector<Scheduler*>& liveSchedulers() {
    static std::vector<Scheduler*> schedulers;
    return schedulers;
}
}  // namespace

// paused and held are independent, and either one keeps the entry from running; releasing a target
// therefore does not undo a pause.
struct Scheduler::UpdateEntry {
    Ref* target;
    int priority;
    UpdateCallback update;
    bool paused;
    bool held = false;
    bool removed = false;
};

// elapsed measures progress towards the next call and carries overshoot, while sinceCall measures
// the real time since the last call. They differ as soon as a tick overshoots.
struct Scheduler::Timer {
    Ref* target;
    std::string key;
    Callback callback;
    double interval;
    unsigned repeat;
    double delay;
    bool paused;
    bool held = false;
    bool removed = false;
    bool waitingForDelay = false;
    double elapsed = 0;
    double sinceCall = 0;  // handed to the callback
    unsigned calls = 0;

    // Leaves elapsed and calls alone, so rescheduling keeps the progress made: a timer 0.4 into an
    // interval of 1, set to 0.5 without delay, fires after 0.1 more. A negative interval becomes
    // 0, meaning every tick.
    void configure(double newInterval, unsigned newRepeat, double newDelay) {
        interval = std::max(0.0, newInterval);
        repeat = newRepeat;
        delay = newDelay;
        waitingForDelay = newDelay > 0;
    }
    // True when the timer fires in this tick; at most once a tick, overshoot carried.
    bool advance(double dt) {
        elapsed += dt;
        sinceCall += dt;
        double due = waitingForDelay ? delay : interval;
        if (elapsed < due - kTimeEpsilon) return false;
        // With interval 0.05 and ticks of 0.016, the fourth tick reaches 0.064, fires and carries
        // 0.014 over. The clamp matters when the tolerance lets a timer fire slightly early, which
        // would leave a negative rest.
        elapsed = std::max(0.0, elapsed - due);
        waitingForDelay = false;
        return true;
    }
    // repeat counts calls after the first, so 0 allows one call and 2 allows three.
    bool exhausted() const { return repeat != kRepeatForever && calls > repeat; }
};

Scheduler* Scheduler::create() {
    auto* scheduler = new Scheduler();
    scheduler->autorelease();
    return scheduler;
}

Scheduler::Scheduler() { liveSchedulers().push_back(this); }

Scheduler::~Scheduler() {
    // Leaves the list first, so the sweep below visits only the other schedulers.
    std::erase(liveSchedulers(), this);
    // A private scheduler is itself a per-frame target of another one.
    unscheduleEverywhere(this);
}

void Scheduler::unscheduleEverywhere(Ref* target) {
    for (Scheduler* scheduler : liveSchedulers()) scheduler->unscheduleAllForTarget(target);
}

Scheduler::UpdateEntry* Scheduler::findUpdate(Ref* target) const {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const auto& entry : *list)
            if (entry->target == target && !entry->removed) return entry.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, Ref* target) const {
    for (const auto* list : {&timers_, &pendingTimers_})
        for (const auto& timer : *list)
            if (timer->target == target && !timer->removed && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, UpdateCallback update) {
    if (findUpdate(target)) return;
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, std::move(update), paused});
    // Pending entries are not sorted here; mergePending sends them through this method again to
    // find their place.
    if (ticking_) {
        pendingUpdates_.push_back(std::move(entry));
        return;
    }
    // upper_bound places the entry after those of equal priority, keeping the order of scheduling:
    // a new 0 among 0, 0, 5 goes just before the 5.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (UpdateEntry* entry = findUpdate(target)) entry->removed = true;
    if (!ticking_) purgeRemoved();
}

bool Scheduler::isUpdateScheduled(Ref* target) const { return findUpdate(target) != nullptr; }

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, double interval, unsigned repeat,
                         double delay, bool paused) {
    if (Timer* timer = findTimer(key, target)) {
        log("Scheduler: timer '%s' already scheduled, interval set to %.4f", key.c_str(), interval);
        timer->callback = std::move(callback);
        timer->configure(interval, repeat, delay);
        return;
    }
    auto timer = std::make_unique<Timer>(Timer{target, key, std::move(callback), 0, 0, 0, paused});
    timer->configure(interval, repeat, delay);
    (ticking_ ? pendingTimers_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (Timer* timer = findTimer(key, target)) timer->removed = true;
    if (!ticking_) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const { return findTimer(key, target) != nullptr; }

// Hands the flags over by reference, so one walk serves removing, pausing and holding. Pending
// entries are included, so they can be paused or removed before their first tick.
template <class F>
void Scheduler::forEachOf(Ref* target, F&& apply) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& entry : *list)
            if (entry->target == target && !entry->removed) apply(entry->paused, entry->held, entry->removed);
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& timer : *list)
            if (timer->target == target && !timer->removed) apply(timer->paused, timer->held, timer->removed);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    forEachOf(target, [](bool&, bool&, bool& removed) { removed = true; });
    if (!ticking_) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& entry : *list) entry->removed = true;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& timer : *list) timer->removed = true;
    if (!ticking_) purgeRemoved();
}

void Scheduler::pauseTarget(Ref* target) {
    forEachOf(target, [](bool& paused, bool&, bool&) { paused = true; });
}

void Scheduler::resumeTarget(Ref* target) {
    forEachOf(target, [](bool& paused, bool&, bool&) { paused = false; });
}

bool Scheduler::isTargetPaused(Ref* target) const {
    bool any = false, paused = true;
    // The cast is needed because forEachOf is not const; this callback only reads. A target with
    // nothing scheduled counts as not paused, as does one with a single entry running.
    const_cast<Scheduler*>(this)->forEachOf(target, [&](bool& p, bool&, bool&) {
        any = true;
        paused = paused && p;
    });
    return any && paused;
}

void Scheduler::holdTarget(Ref* target) {
    forEachOf(target, [](bool&, bool& held, bool&) { held = true; });
}

void Scheduler::releaseTarget(Ref* target) {
    forEachOf(target, [](bool&, bool& held, bool&) { held = false; });
}

void Scheduler::update(double dt) {
    double scaled = dt * timeScale_;
    // A callback may drop the last outside reference to this scheduler, and the code after the
    // loops still uses its members.
    RefPtr<Scheduler> keepAlive(this);
    // A callback may call update on this same scheduler. Only the outermost call cleans up, as an
    // inner one would free entries whose callbacks are still running.
    bool outer = !ticking_;
    ticking_ = true;
    runUpdates(scaled);
    runTimers(scaled);
    if (!outer) return;
    // Must be cleared before merging, or scheduleUpdate would put the entries straight back on the
    // pending list.
    ticking_ = false;
    purgeRemoved();
    mergePending();
}

void Scheduler::runUpdates(double dt) {
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* entry = updates_[i].get();
        if (entry->removed || entry->paused || entry->held) continue;
        // Keeps the target until its callback returns. Should it die right after, the tick is
        // still on, so unscheduling it merely flags its entries.
        RefPtr<Ref> alive(entry->target);
        // No copy needed: an entry's callback is never replaced and entries are freed only between ticks.
        entry->update(dt);
    }
}

void Scheduler::runTimers(double dt) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        // advance comes last because it adds time: a paused or held timer gathers none and resumes
        // where it stopped.
        if (timer->removed || timer->paused || timer->held || !timer->advance(dt)) continue;
        ++timer->calls;
        // Flagged before the call, so a callback that schedules the same key during its last call
        // gets a new timer instead of updating this finished one.
        if (timer->exhausted()) timer->removed = true;
        RefPtr<Ref> alive(timer->target);
        // A copy: the callback may schedule itself again, which replaces the stored one.
        Callback callback = timer->callback;
        callback(static_cast<float>(std::exchange(timer->sinceCall, 0.0)));
    }
}

void Scheduler::mergePending() {
    std::vector<std::unique_ptr<UpdateEntry>> updates;
    // Swapped out first; otherwise scheduleUpdate would find the very entry being merged and
    // ignore it as a duplicate.
    updates.swap(pendingUpdates_);
    for (auto& entry : updates) {
        if (entry->removed) continue;
        Ref* target = entry->target;
        int priority = entry->priority;
        bool paused = entry->paused, held = entry->held;
        scheduleUpdate(target, priority, paused, std::move(entry->update));
        // scheduleUpdate takes no held flag, so a hold placed during the tick is put back here.
        if (UpdateEntry* merged = findUpdate(target)) merged->held = held;
    }
    for (auto& timer : pendingTimers_)
        if (!timer->removed) timers_.push_back(std::move(timer));
    pendingTimers_.clear();
}

// Frees the entries, so it may run only while no tick is walking the lists; callers check ticking_
// or have just cleared it.
void Scheduler::purgeRemoved() {
    auto gone = [](const auto& e) { return e->removed; };
    std::erase_if(updates_, gone);
    std::erase_if(timers_, gone);
    std::erase_if(pendingUpdates_, gone);
    std::erase_if(pendingTimers_, gone);
}

}  // namespace eng
