#pragma once

#include "action/IntervalAction.h"
#include "base/RefPtr.h"

namespace eng {

// Runs an action `times` rounds back to back, restarting it each round with the time carried over.
class Repeat : public IntervalAction {
public:
    static Repeat* create(IntervalAction* inner, unsigned times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    Repeat(IntervalAction* inner, unsigned times);
    RefPtr<IntervalAction> inner_;
    unsigned times_;
    unsigned round_ = 0;
};

}  // namespace eng
