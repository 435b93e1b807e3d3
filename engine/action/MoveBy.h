/*
 * Holds just an offset and takes the start position from AdditiveMove, so the same action can be
 * run again from wherever the node is.
 */
#pragma once

#include "action/AdditiveMove.h"

namespace eng {

// Moves by a fixed displacement.
class MoveBy : public AdditiveMove {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    MoveBy* clone() const override { return create(getDuration(), delta_); }
    MoveBy* reverse() const override { return create(getDuration(), -delta_); }

protected:
    Vec2 pathAt(double t) const override;

private:
    MoveBy(double duration, const Vec2& delta) : AdditiveMove(duration), delta_(delta) {}
    Vec2 delta_;
};

}  // namespace eng
