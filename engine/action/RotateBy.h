#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Turns by an angle in degrees (positive = clockwise) from the rotation at start.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(double duration, float degrees);
    RotateBy* clone() const override { return create(getDuration(), angle_); }
    RotateBy* reverse() const override { return create(getDuration(), -angle_); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateBy(double duration, float degrees) : IntervalAction(duration), angle_(degrees) {}
    float angle_;
    float start_ = 0;
};

}  // namespace eng
