#pragma once

#include "action/IntervalAction.h"
#include "math/Vec2.h"

// What the two ellipse actions share: the ellipse, the factory and copies. Both reverse to a copy
// that runs the same way round, so a reversed demonstration still shows the right direction.
template <class Derived>
class EllipseMove : public eng::IntervalAction {
public:
    static Derived* create(float duration, float radiusX, float radiusY, const eng::Vec2& center) {
        auto* action = new Derived(duration, radiusX, radiusY, center);
        action->autorelease();
        return action;
    }
    eng::IntervalAction* clone() const override {
        return create(static_cast<float>(getDuration()), radiusX, radiusY, center);
    }
    eng::IntervalAction* reverse() const override { return clone(); }

protected:
    EllipseMove(float duration, float radiusX, float radiusY, const eng::Vec2& center)
        : eng::IntervalAction(duration), radiusX(radiusX), radiusY(radiusY), center(center) {}

    float radiusX;
    float radiusY;
    eng::Vec2 center;
};
