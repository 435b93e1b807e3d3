#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "input/Acceleration.h"
#include "input/EventListener.h"
#include "input/TouchEvent.h"

namespace eng {

class Node;
class Touch;
class TouchListener;

// Delivers touches, keys, tilt readings and named events to listeners. Listeners are retained while
// registered; changes made inside a handler take effect for the next event.
class EventDispatcher : public Ref {
public:
    static EventDispatcher* create();
    ~EventDispatcher() override;

    // Bound to a node: ordered front-most first by draw order, latest registered first on one node.
    void addListenerWithNode(EventListener* listener, Node* node);
    // Free: fixed priority, negative before the node-bound listeners, positive after (not 0).
    void addListenerWithFixedPriority(EventListener* listener, int priority);
    void removeListener(EventListener* listener);
    // The node's own listeners, not its children's.
    void removeListenersForNode(Node* node);
    // Freezes the listeners the node has now; later ones are not affected.
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);
    std::vector<EventListener*> getListenersForNode(Node* node) const;

    // Every touch id is handled on its own; the dispatcher keeps the touch objects.
    void dispatchTouch(TouchEvent::Code phase, int id, const Vec2& location);
    void dispatchKey(int keyCode, bool pressed);
    void dispatchAcceleration(const Acceleration& reading);
    void dispatchCustomEvent(const std::string& name, void* data = nullptr);

    // Seconds between tilt readings the host should send.
    void setAccelerometerInterval(double seconds) { accelerometerInterval_ = seconds; }
    double getAccelerometerInterval() const { return accelerometerInterval_; }

    // The graph that orders node-bound listeners (the running scene).
    void setSceneRoot(Node* root) { sceneRoot_ = root; }

private:
    EventDispatcher() = default;
    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Kind kind) const;
    void touchBegan(Touch* touch, TouchEvent* event);
    void touchFollowUp(Touch* touch, TouchEvent* event);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, RefPtr<Touch>> touches_;
    std::map<int, std::vector<RefPtr<TouchListener>>> claims_;
    unsigned long long nextOrder_ = 0;
    double accelerometerInterval_ = 0.1;
    Node* sceneRoot_ = nullptr;
};

}  // namespace eng
