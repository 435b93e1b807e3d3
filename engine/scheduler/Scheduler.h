#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace eng {

// Drives per-frame updates and interval timers. The main one belongs to the director; the game can
// make private ones and drive them from another scheduler like any per-frame target.
// Targets are not owned: a dying target calls unscheduleEverywhere, which reaches every live
// scheduler (a node's timers may sit on a scheduler other than its own). A target is kept alive
// while its callback runs.
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float)>;
    // Per-frame entries get the full-precision dt (a driven scheduler or action manager keeps it).
    using UpdateCallback = std::function<void(double)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Runs before every ordinary per-frame entry (the main action manager).
    static constexpr int kSystemPriority = -0x7fffffff;
    // Completion tolerance, so that sums of 1/60 land on the intended frame.
    static constexpr double kTimeEpsilon = 1e-6;

    static Scheduler* create();
    ~Scheduler() override;

    // Time scale multiplies every dt this scheduler hands out.
    void setTimeScale(double scale) { timeScale_ = scale; }
    double getTimeScale() const { return timeScale_; }

    // One per-frame entry per target; scheduling again keeps the first entry.
    void scheduleUpdate(Ref* target, int priority, bool paused, UpdateCallback update);
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate(target, priority, paused, [target](double dt) { target->update(dt); });
    }
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(Ref* target) const;

    // Interval timer: first call after `delay` when > 0, else after one interval (0 = every frame);
    // `repeat` more calls after the first (kRepeatForever = endless). The same (target, key) again
    // updates the timer in place. The callback gets the time since its previous call.
    void schedule(Callback callback, Ref* target, const std::string& key, double interval, unsigned repeat,
                  double delay, bool paused);
    // A member callback of any target, keyed by the member.
    template <class T>
    void schedule(void (T::*member)(float), T* target, double interval, unsigned repeat, double delay,
                  bool paused) {
        schedule([target, member](float dt) { (target->*member)(dt); }, target, memberKey(member), interval,
                 repeat, delay, paused);
    }
    template <class T>
    void unschedule(void (T::*member)(float), T* target) { unschedule(memberKey(member), target); }
    template <class T>
    bool isScheduled(void (T::*member)(float), T* target) const { return isScheduled(memberKey(member), target); }
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    // Removes the target's entries and timers from every scheduler alive.
    static void unscheduleEverywhere(Ref* target);

    // Game-level pause of what the target has scheduled now; later entries run normally.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;
    // Held while the target node is off screen; release lets only the held entries go.
    void holdTarget(Ref* target);
    void releaseTarget(Ref* target);

    // Per-frame entries by priority (negative first, then 0 in order scheduled, then positive), then timers
    // in the order scheduled. Entries made during a tick start on the next one.
    void update(double dt);

    template <class M>
    static std::string memberKey(M member) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&member);
        std::string key = "member:";
        for (std::size_t i = 0; i < sizeof(member); ++i) {
            key += "0123456789abcdef"[bytes[i] >> 4];
            key += "0123456789abcdef"[bytes[i] & 15];
        }
        return key;
    }

private:
    struct UpdateEntry;
    struct Timer;
    Scheduler();
    void runUpdates(double dt);
    void runTimers(double dt);
    void mergePending();
    void purgeRemoved();
    UpdateEntry* findUpdate(Ref* target) const;
    Timer* findTimer(const std::string& key, Ref* target) const;
    template <class F>
    void forEachOf(Ref* target, F&& apply);

    double timeScale_ = 1;
    bool ticking_ = false;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<Timer>> pendingTimers_;
};

}  // namespace eng
