/*
 * Keeps one list of observers and calls the matching handlers synchronously inside post. A post
 * works on a snapshot, so handlers may add or remove observers while it runs: additions wait for
 * the next post, and removals set a flag that is checked before each call.
 */
#include "base/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler,
                                     const Ref* sender) {
    bool known = std::any_of(observers_.begin(), observers_.end(), [&](const auto& o) {
        return o->target == target && o->name == name && o->sender == sender;
    });
    // The new handler is dropped here even if it differs from the registered one.
    if (known) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler), sender}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    markRemoved([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    markRemoved([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::markRemoved(const std::function<bool(const Observer&)>& match) {
    // A post holding a snapshot sees the flag and skips the observer.
    std::erase_if(observers_, [&](const auto& o) {
        if (!match(*o)) return false;
        o->removed = true;
        return true;
    });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : observers_) {
        // A post with a null object reaches only observers that have no sender filter.
        if (o->name == name && (!o->sender || o->sender == object)) snapshot.push_back(o);
    }
    for (const auto& o : snapshot) {
        if (!o->removed) o->handler(object);
    }
}

}  // namespace eng
