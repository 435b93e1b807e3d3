#pragma once

#include "action/AdditiveMove.h"

namespace eng {

// Moves to a point in a straight line while hopping `jumps` times to `height` above it.
class JumpTo : public AdditiveMove {
public:
    static JumpTo* create(double duration, const Vec2& destination, float height, int jumps);
    JumpTo* clone() const override { return create(getDuration(), destination_, height_, jumps_); }

protected:
    Vec2 pathAt(double t) const override;

private:
    JumpTo(double duration, const Vec2& destination, float height, int jumps)
        : AdditiveMove(duration), destination_(destination), height_(height), jumps_(jumps) {}
    Vec2 destination_;
    float height_;
    int jumps_;
};

}  // namespace eng
