/*
 * Adds no step or update of its own: time passes on the inherited clock until the duration is
 * reached.
 */
#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Waits.
class Delay : public IntervalAction {
public:
    static Delay* create(double duration);
    Delay* clone() const override { return create(getDuration()); }
    Delay* reverse() const override { return clone(); }

private:
    explicit Delay(double duration) : IntervalAction(duration) {}
};

}  // namespace eng
