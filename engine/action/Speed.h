#pragma once

#include "action/Action.h"
#include "base/RefPtr.h"

namespace eng {

// Runs another action at a changeable speed: each step hands it dt x speed. Speed 0 freezes it;
// a negative speed runs an endless action backwards and freezes anything else.
class Speed : public Action {
public:
    static Speed* create(Action* inner, float speed);
    Speed* clone() const override { return create(inner_->clone(), speed_); }
    Speed* reverse() const override { return create(inner_->reverse(), speed_); }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return inner_->isDone(); }
    bool isEndless() const override { return inner_->isEndless(); }

    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    Action* getInner() const { return inner_.get(); }

private:
    Speed(Action* inner, float speed) : inner_(inner), speed_(speed) {}
    RefPtr<Action> inner_;
    float speed_;
};

}  // namespace eng
