#pragma once

#include "action/Easing.h"
#include "action/IntervalAction.h"
#include "base/RefPtr.h"

namespace eng {

// Runs an interval action through an easing curve.
class Ease : public IntervalAction {
public:
    // `parameter`: the rate for the rate curves, the period for the elastic ones (0 = default 0.3).
    static Ease* create(IntervalAction* inner, Easing curve, double parameter = 0);
    Ease* clone() const override;
    Ease* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

    Easing getCurve() const { return curve_; }
    IntervalAction* getInner() const { return inner_.get(); }

private:
    Ease(IntervalAction* inner, Easing curve, double parameter)
        : IntervalAction(inner->getDuration()), inner_(inner), curve_(curve), parameter_(parameter) {}
    RefPtr<IntervalAction> inner_;
    Easing curve_;
    double parameter_;
};

}  // namespace eng
