#pragma once

#include "action/ProgressFromTo.h"

namespace eng {

// Moves a progress bar's percentage from what it is at the start to a value.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(double duration, float toPercentage);
    ProgressTo* clone() const override { return create(getDuration(), to_); }
    // No reverse: the start value is only known once it runs (reported, runs forward).
    ProgressTo* reverse() const override { return static_cast<ProgressTo*>(Action::reverse()); }
    void startWithTarget(Node* target) override;

private:
    ProgressTo(double duration, float to) : ProgressFromTo(duration, 0, to) {}
};

}  // namespace eng
