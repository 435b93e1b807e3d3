#pragma once

#include "action/Action.h"
#include "action/IntervalAction.h"
#include "base/RefPtr.h"

namespace eng {

// Runs an action round after round without end, carrying the time past each round's end. Stepped
// backwards (negative dt, through a speed wrapper) it runs the rounds in reverse.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* inner);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }

private:
    explicit RepeatForever(IntervalAction* inner) : inner_(inner) {}
    void restartInner();
    RefPtr<IntervalAction> inner_;
};

}  // namespace eng
