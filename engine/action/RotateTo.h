#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Turns to an angle in degrees the shorter way round; ends on exactly that angle.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(double duration, float degrees);
    RotateTo* clone() const override { return create(getDuration(), end_); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateTo(double duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    float end_;
    float start_ = 0;
    float turn_ = 0;
};

}  // namespace eng
