#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Does one thing once, on its first step (or when a sequence reaches it).
class InstantAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action* reverse() const override { return clone(); }

protected:
    InstantAction() : IntervalAction(0) {}
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

}  // namespace eng
