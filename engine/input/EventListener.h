#pragma once

#include "base/Ref.h"

namespace eng {

class Node;

// Base of every listener kind. Bound to a node (ordered by the scene graph, active only while the
// node runs and is not paused) or free with a fixed priority (negative before the graph, positive after).
class EventListener : public Ref {
public:
    enum class Kind { Touch, Keyboard, Acceleration, Custom };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }
    // Whether an event arriving now would reach it.
    bool isActive() const;

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;
};

}  // namespace eng
