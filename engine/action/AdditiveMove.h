#pragma once

#include "action/IntervalAction.h"
#include "math/Vec2.h"

namespace eng {

// Base of every movement: the node ends up on its path at t plus whatever else moved it meanwhile,
// so concurrent moves and outside position changes add up. Reads and writes go through the node's
// virtual position accessors.
class AdditiveMove : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    explicit AdditiveMove(double duration) : IntervalAction(duration) {}
    // Called once the start position is known.
    virtual void prepare(const Vec2& /*start*/) {}
    // The point on this move's own path at progress t (the start at 0).
    virtual Vec2 pathAt(double t) const = 0;
    const Vec2& getStart() const { return start_; }

private:
    Vec2 start_;
    Vec2 lastSet_;
    Vec2 outside_;  // displacement made by others since the start
};

}  // namespace eng
