/*
 * Routes touches, keys, tilt readings and named events to registered listeners. Each dispatch
 * works through a sorted, retained snapshot from orderedListeners or a copy of the claimers, so
 * handlers may add or remove listeners while it runs. A touch that begins is offered down the
 * sorted list, and the listeners that accept it are stored in claims_ under the touch id; later
 * phases go to those claimers until the touch ends or is cancelled. Removal clears registered_,
 * which the loops test before each call, so a removed listener gets nothing more even from an
 * earlier snapshot.
 */
#include "input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "base/Log.h"
#include "input/AccelerationListener.h"
#include "input/CustomListener.h"
#include "input/KeyboardListener.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "node/Node.h"

namespace eng {
namespace {

// Draw position of every node under the root: later = drawn above.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order) {
    // The list is sorted by z, so children with negative z form a prefix that is numbered before
    // the node itself. A node with leaf children at z -1 and z 0 gives the first child 0, itself 1
    // and the second child 2. Node::drawSubtree walks the same way, and the two must stay in step
    // or events would follow another order than the one drawn.
    const std::vector<Node*>& children = node->sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    order.emplace(node, static_cast<int>(order.size()));
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

}  // namespace

EventDispatcher* EventDispatcher::create() {
    auto* dispatcher = new EventDispatcher();
    dispatcher->autorelease();
    return dispatcher;
}

EventDispatcher::~EventDispatcher() {
    // Listeners may outlive the dispatcher, so they are marked free and can be registered again
    // elsewhere.
    for (auto& listener : listeners_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
}

// Shared tail of both add methods, which have already checked that the listener is free.
// nextOrder_ grows with each call, so a later registration has a larger order_.
void EventDispatcher::addListener(EventListener* listener) {
    listener->registered_ = true;
    listener->paused_ = false;
    listener->order_ = ++nextOrder_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addListenerWithNode(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        ENG_REPORT(false, "EventDispatcher: listener is null, already registered, or has no node");
        return;
    }
    // Stored as a plain pointer that does not retain the node; ~Node drops its listeners through
    // removeListenersForNode.
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    addListener(listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because free listeners must sort either before or after the node-bound
    // ones, and the sign decides which.
    if (!listener || listener->registered_ || priority == 0) {
        ENG_REPORT(false, "EventDispatcher: listener is null, already registered, or has priority 0");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    addListener(listener);
}

// Leaves listeners_ alone; the caller erases that entry. Dropping the listener from claims_ means
// the touches it had accepted send it no further phases.
void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    for (auto& [id, claimers] : claims_)
        std::erase_if(claimers, [&](const RefPtr<TouchListener>& c) { return c.get() == listener; });
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Holds the listener until both containers have let go of it, so it is not destroyed in the
    // middle of an erase.
    RefPtr<EventListener> keep(listener);
    unregister(listener);
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeListenersForNode(Node* node) {
    // Collected first, because removeListener erases from listeners_ and would break a loop over
    // it.
    std::vector<RefPtr<EventListener>> removed;
    for (auto& listener : listeners_)
        if (listener->node_ == node) removed.push_back(listener);
    for (auto& listener : removed) removeListener(listener.get());
}

void EventDispatcher::pauseListenersForNode(Node* node) {
    for (auto& listener : listeners_)
        if (listener->node_ == node) listener->paused_ = true;
}

void EventDispatcher::resumeListenersForNode(Node* node) {
    for (auto& listener : listeners_)
        if (listener->node_ == node) listener->paused_ = false;
}

std::vector<EventListener*> EventDispatcher::getListenersForNode(Node* node) const {
    std::vector<EventListener*> found;
    for (const auto& listener : listeners_)
        if (listener->node_ == node) found.push_back(listener.get());
    return found;
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Kind kind) const {
    std::unordered_map<const Node*, int> drawOrder;
    // With no root the map stays empty, so node-bound listeners are left out and the free ones
    // remain.
    if (sceneRoot_) numberInDrawOrder(sceneRoot_, drawOrder);
    struct Ranked {
        RefPtr<EventListener> listener;
        int band;         // 0 fixed negative, 1 node-bound, 2 fixed positive
        long long rank;   // ascending within the band
    };
    std::vector<Ranked> ranked;
    for (const auto& listener : listeners_) {
        if (listener->kind_ != kind || !listener->isActive()) continue;
        long long order = static_cast<long long>(listener->order_);
        if (!listener->node_) {
            // The priority fills the high part of the rank and the registration order the low
            // part, which works while the order stays below 2^32. Priority -2 with order 5 gives
            // -8589934587 and priority -1 with order 3 gives -4294967293, so -2 goes first; at
            // equal priority the earlier registration wins.
            ranked.push_back({listener, listener->fixedPriority_ < 0 ? 0 : 2,
                              static_cast<long long>(listener->fixedPriority_) * (1LL << 32) + order});
            continue;
        }
        // Ranks in this band are negated so that higher draw positions sort first: position 3 with
        // order 7 gives -12884901895, ahead of position 2 with order 9 at -8589934601.
        auto found = drawOrder.find(listener->node_);
        if (found == drawOrder.end()) continue;  // not in the running scene
        // Front-most node first; on one node the latest registered first.
        ranked.push_back({listener, 1, -(static_cast<long long>(found->second) * (1LL << 32) + order)});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.band != b.band ? a.band < b.band : a.rank < b.rank;
    });
    std::vector<RefPtr<EventListener>> result;
    for (auto& r : ranked) result.push_back(std::move(r.listener));
    return result;
}

void EventDispatcher::dispatchTouch(TouchEvent::Code phase, int id, const Vec2& location) {
    // A handler may drop the last outside reference to this dispatcher; this one lasts until the
    // call returns.
    RefPtr<EventDispatcher> keepAlive(this);
    RefPtr<Touch> touch;
    if (phase == TouchEvent::Code::Began) {
        touch = Touch::create(id, location);
        // Beginning an id that is still in use replaces its touch and forgets the old claims.
        touches_[id] = touch;
        claims_[id].clear();
    } else {
        auto found = touches_.find(id);
        if (found == touches_.end()) return;  // never began here
        // Same object as in the earlier phases, so its start and previous locations carry over.
        touch = found->second;
        touch->moveTo(location);
    }
    RefPtr<TouchEvent> event(TouchEvent::create(phase, {touch.get()}));
    if (phase == TouchEvent::Code::Began)
        touchBegan(touch.get(), event.get());
    else
        touchFollowUp(touch.get(), event.get());
    if (phase == TouchEvent::Code::Ended || phase == TouchEvent::Code::Cancelled) {
        touches_.erase(id);
        claims_.erase(id);
    }
}

void EventDispatcher::touchBegan(Touch* touch, TouchEvent* event) {
    for (auto& listener : orderedListeners(EventListener::Kind::Touch)) {
        // An earlier handler in this loop may have removed this listener. Pausing or disabling is
        // not tested again here, so those take effect from the next event.
        if (!listener->registered_) continue;
        auto* touchListener = static_cast<TouchListener*>(listener.get());
        if (!touchListener->onBegan) continue;
        // The node and the handler copy both last through the call, even if the handler removes
        // the node or assigns a new onBegan.
        RefPtr<Node> node(touchListener->node_);
        auto began = touchListener->onBegan;
        // A listener that unregisters itself in its handler gets no claim and swallows nothing,
        // whatever it returned; unregister has already cleaned claims_ by then.
        if (!began(touch, event) || !touchListener->registered_) continue;
        claims_[touch->getId()].emplace_back(touchListener);
        if (touchListener->isSwallowTouches()) break;
    }
}

void EventDispatcher::touchFollowUp(Touch* touch, TouchEvent* event) {
    auto found = claims_.find(touch->getId());
    if (found == claims_.end()) return;
    // Copied because a handler that removes a listener edits the stored list through unregister.
    std::vector<RefPtr<TouchListener>> claimers = found->second;
    for (auto& listener : claimers) {
        // An inactive claimer misses this phase but keeps its claim, so it can still get later
        // ones once it is active again.
        if (!listener->isActive()) continue;
        RefPtr<Node> node(listener->node_);
        std::function<void(Touch*, TouchEvent*)> handler;
        switch (event->getCode()) {
        case TouchEvent::Code::Moved: handler = listener->onMoved; break;
        case TouchEvent::Code::Ended: handler = listener->onEnded; break;
        case TouchEvent::Code::Cancelled: handler = listener->onCancelled; break;
        // dispatchTouch sends Began to touchBegan instead, so no handler is chosen here.
        case TouchEvent::Code::Began: break;
        }
        if (handler) handler(touch, event);
    }
}

// Keys cannot be claimed or swallowed: the snapshot is walked to its end, and a listener without a
// handler for this direction is passed over.
void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    RefPtr<EventDispatcher> keepAlive(this);
    for (auto& listener : orderedListeners(EventListener::Kind::Keyboard)) {
        if (!listener->registered_) continue;
        auto* keyboard = static_cast<KeyboardListener*>(listener.get());
        RefPtr<Node> node(keyboard->node_);
        auto handler = pressed ? keyboard->onPressed : keyboard->onReleased;
        if (handler) handler(keyCode);
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& reading) {
    RefPtr<EventDispatcher> keepAlive(this);
    for (auto& listener : orderedListeners(EventListener::Kind::Acceleration)) {
        if (!listener->registered_) continue;
        auto* tilt = static_cast<AccelerationListener*>(listener.get());
        RefPtr<Node> node(tilt->node_);
        auto handler = tilt->onAcceleration;
        if (handler) handler(reading);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* data) {
    RefPtr<EventDispatcher> keepAlive(this);
    for (auto& listener : orderedListeners(EventListener::Kind::Custom)) {
        auto* custom = static_cast<CustomListener*>(listener.get());
        // The snapshot holds custom listeners of all names, so the name is matched here.
        if (!custom->registered_ || custom->getEventName() != name) continue;
        RefPtr<Node> node(custom->node_);
        auto handler = custom->onEvent;
        if (handler) handler(data);
    }
}

}  // namespace eng
