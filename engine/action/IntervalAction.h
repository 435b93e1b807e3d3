#pragma once

#include "action/Action.h"

namespace eng {

// An action with a duration: progress t = elapsed / duration, exactly 1 on the last step.
class IntervalAction : public Action {
public:
    double getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    // Moves the clock to `elapsed` and applies the matching progress (used by composites).
    void setElapsed(double elapsed);
    // Time past the end on the last step, carried into what comes next.
    double leftover() const;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;

protected:
    explicit IntervalAction(double duration);
    void setDuration(double duration);
    double progress() const;

private:
    double duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace eng
