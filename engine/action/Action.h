#pragma once

#include "base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. Run through an action manager, never stepped at once.
// An action can be run again after it finished or was stopped; it restarts from its beginning.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy of the action (not started).
    virtual Action* clone() const = 0;
    // The opposite action; kinds without one report it and return a clone.
    virtual Action* reverse() const;
    // Captures start values from the target.
    virtual void startWithTarget(Node* target);
    // Ends the action early; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(double dt) = 0;
    // Applies progress t in [0,1] (eases may pass values outside it).
    virtual void update(double t);
    virtual bool isDone() const = 0;
    // Endless actions (repeat forever) never finish on their own.
    virtual bool isEndless() const { return false; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

}  // namespace eng
