/*
 * Moves a node's horizontal and vertical scale to fixed end factors. The start factors are read
 * again at each start, so a clone needs just the duration and the end factors.
 */
#pragma once

#include "action/IntervalAction.h"

namespace eng {

// Scales to absolute factors from the scale at start.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(double duration, float scaleX, float scaleY);
    ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

}  // namespace eng
