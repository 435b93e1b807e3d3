#pragma once

#include "node/Layer.h"

// The success panel's row of apple slots, 530 x 93 points: `count` empty slots, of which the
// first `got` are filled by apples popping in 0.4 s apart.
class AppleBanner : public eng::Layer {
public:
    static constexpr float kWidth = 530;
    static constexpr float kHeight = 93;
    static constexpr float kSlotWidth = 103;

    static AppleBanner* createWithCount(int count, int got);
    virtual bool initWithCount(int count, int got);
    void playAnimation();

    // The centre of slot `index` (0-based) in the banner.
    eng::Vec2 slotCentre(int index) const;

private:
    AppleBanner() = default;

    float slotGap = 0;
    float leftMargin = 0;
    int filledCount = 0;
};
