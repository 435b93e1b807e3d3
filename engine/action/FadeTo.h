#pragma once

#include <cstdint>

#include "action/IntervalAction.h"

namespace eng {

// Changes opacity from its value at start; results are clamped to 0..255 (overshooting eases).
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(double duration, std::uint8_t opacity);
    static FadeTo* fadeIn(double duration) { return create(duration, 255); }
    static FadeTo* fadeOut(double duration) { return create(duration, 0); }
    FadeTo* clone() const override { return create(getDuration(), end_); }
    // Fade in and fade out are each other's reverse.
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    FadeTo(double duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

}  // namespace eng
