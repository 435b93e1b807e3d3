/*
 * Steps running actions on their targets once an update, and lets them be added, paused, held or
 * removed even from inside a step. Two lists make this work: update walks entries_, while pending_
 * takes what is added meanwhile and is merged in when the outermost update ends. Removal first
 * marks an entry, and purgeRemoved frees the marked ones only when no update is walking, so
 * indexes and entry pointers stay valid.
 */
#include "action/ActionManager.h"

#include <algorithm>

#include "action/Action.h"
#include "base/Log.h"
#include "node/Node.h"
#include "scheduler/Scheduler.h"

namespace eng {

// Keeps both the action and its target alive while it exists. Either held or paused stops the
// stepping, and clearing one leaves the other as it was.
struct ActionManager::Entry {
    RefPtr<Action> action;
    RefPtr<Node> target;
    bool held;
    bool paused = false;
    bool removed = false;
    bool started = false;
};

ActionManager* ActionManager::create() {
    auto* manager = new ActionManager();
    manager->autorelease();
    return manager;
}

// A private manager is a per-frame target of its scheduler.
ActionManager::~ActionManager() { Scheduler::unscheduleEverywhere(this); }

void ActionManager::addAction(Action* action, Node* target, bool held) {
    if (!action || !target) {
        ENG_REPORT(false, "ActionManager: action or target is null");
        return;
    }
    // One action object holds one target and one clock: running it twice would step it twice.
    bool running = false;
    forEach([&](Entry& e) { running = running || e.action.get() == action; });
    if (running) {
        ENG_REPORT(false, "ActionManager: the action is already running; run a clone of it instead");
        return;
    }
    auto entry = std::make_unique<Entry>(Entry{action, target, held});
    (updating_ ? pending_ : entries_).push_back(std::move(entry));
}

template <class F>
void ActionManager::forEach(F&& apply) {
    for (auto* list : {&entries_, &pending_})
        for (auto& entry : *list)
            if (!entry->removed) apply(*entry);
}

void ActionManager::removeAction(Action* action) {
    forEach([&](Entry& e) {
        if (e.action.get() == action) e.removed = true;
    });
    // Stopping comes before the purge, since dropping the entry may free the action. An action
    // that has not started has no target and is not stopped.
    if (action && action->getTarget()) action->stop();
    purgeRemoved();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Action* found = getActionByTag(tag, target);
    if (found) removeAction(found);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // The references are gathered first and stopped after the walk, so a stop that adds or removes
    // actions cannot disturb the lists being walked.
    std::vector<RefPtr<Action>> stopped;
    forEach([&](Entry& e) {
        if (e.target.get() != target) return;
        e.removed = true;
        if (e.started) stopped.push_back(e.action);
    });
    for (auto& action : stopped)
        if (action->getTarget()) action->stop();
    purgeRemoved();
}

void ActionManager::removeAllActions() {
    forEach([](Entry& e) { e.removed = true; });
    purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (const auto* list : {&entries_, &pending_})
        for (const auto& e : *list)
            if (!e->removed && e->target.get() == target && e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    std::size_t count = 0;
    for (const auto* list : {&entries_, &pending_})
        for (const auto& e : *list)
            if (!e->removed && e->target.get() == target) ++count;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    forEach([&](Entry& e) {
        if (e.target.get() == target) e.paused = true;
    });
}

void ActionManager::resumeTarget(Node* target) {
    forEach([&](Entry& e) {
        if (e.target.get() == target) e.paused = false;
    });
}

void ActionManager::holdTarget(Node* target) {
    forEach([&](Entry& e) {
        if (e.target.get() == target) e.held = true;
    });
}

void ActionManager::releaseTarget(Node* target) {
    forEach([&](Entry& e) {
        if (e.target.get() == target) e.held = false;
    });
}

std::vector<RefPtr<Node>> ActionManager::pauseAllRunningActions() {
    std::vector<RefPtr<Node>> paused;
    forEach([&](Entry& e) {
        if (e.paused || e.held) return;
        // A node with three running actions is listed once. One whose actions were all paused or
        // held already is left out, so resumeTargets does not wake it.
        if (std::find(paused.begin(), paused.end(), e.target) == paused.end()) paused.push_back(e.target);
    });
    for (auto& target : paused) pauseTarget(target.get());
    return paused;
}

void ActionManager::resumeTargets(const std::vector<RefPtr<Node>>& targets) {
    for (const auto& target : targets) resumeTarget(target.get());
}

void ActionManager::update(double dt) {
    // A step may drop the last outside reference to this manager.
    RefPtr<ActionManager> keepAlive(this);
    // A nested update steps entries too, but leaves purging and merging to the outer one, whose
    // loop is still using the list.
    bool outer = !updating_;
    updating_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->removed || e->paused || e->held) continue;
        RefPtr<Action> action = e->action;
        RefPtr<Node> target = e->target;
        // Start values are captured at the first step, not when the action is added, so changes
        // made to the node in between count.
        if (!e->started) {
            e->started = true;
            action->startWithTarget(target.get());
        }
        action->step(dt);
        // The step may have removed its own action, which stopped it then; the check avoids a
        // second stop.
        if (!e->removed && action->isDone()) {
            e->removed = true;
            action->stop();
        }
    }
    if (!outer) return;
    updating_ = false;
    purgeRemoved();
    // Actions added during this update get their first step in the next one.
    for (auto& e : pending_)
        if (!e->removed) entries_.push_back(std::move(e));
    pending_.clear();
}

void ActionManager::purgeRemoved() {
    if (updating_) return;
    // Dropping an entry can free its target, whose destructor calls back in here: detach first.
    std::vector<std::unique_ptr<Entry>> dropped;
    for (auto* list : {&entries_, &pending_}) {
        // A stable split keeps the remaining actions in the order they were added, which is the
        // order they are stepped in.
        auto split = std::stable_partition(list->begin(), list->end(), [](const auto& e) { return !e->removed; });
        std::move(split, list->end(), std::back_inserter(dropped));
        list->erase(split, list->end());
    }
}

}  // namespace eng
