#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Moves a progress bar's percentage from one value to another; other targets are left alone.
class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(double duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override { return create(getDuration(), from_, to_); }
    ProgressFromTo* reverse() const override { return create(getDuration(), to_, from_); }
    void update(double t) override;

protected:
    ProgressFromTo(double duration, float from, float to) : IntervalAction(duration), from_(from), to_(to) {}
    float from_;
    float to_;
};

}  // namespace eng
