#pragma once

#include "action/AdditiveMove.h"

namespace eng {

// Moves to a point: a move by (point - position at start); lands on the point when nothing else moves
// the node.
class MoveTo : public AdditiveMove {
public:
    static MoveTo* create(double duration, const Vec2& destination);
    MoveTo* clone() const override { return create(getDuration(), destination_); }

protected:
    Vec2 pathAt(double t) const override;

private:
    MoveTo(double duration, const Vec2& destination) : AdditiveMove(duration), destination_(destination) {}
    Vec2 destination_;
};

}  // namespace eng
