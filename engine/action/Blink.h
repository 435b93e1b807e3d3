#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Hides then shows the node `times` times; the visibility from before comes back at the end or on stop.
class Blink : public IntervalAction {
public:
    static Blink* create(double duration, int times);
    Blink* clone() const override { return create(getDuration(), times_); }
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    Blink(double duration, int times) : IntervalAction(duration), times_(times < 1 ? 1 : times) {}
    int times_;
    bool originalVisible_ = true;
};

}  // namespace eng
