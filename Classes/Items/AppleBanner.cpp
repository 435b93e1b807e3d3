/*
 * Lays out a centred row of slots and later pops apples into the first of them. initWithCount()
 * works out the margin and gap, which slotCentre() turns into positions for both the slots and the
 * apples, so the two line up. playAnimation() must come after it and adds new apples at each call.
 */
#include "Items/AppleBanner.h"

#include "Items/OverlayPicture.h"
#include "action/Delay.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"

namespace {
constexpr int kSlotZOrder = 1;
constexpr int kAppleZOrder = 2;
constexpr float kWidestGap = 100;
}  // namespace

AppleBanner* AppleBanner::createWithCount(int count, int got) {
    return eng::autoreleasedIfInit(new AppleBanner(), [&](AppleBanner* banner) { return banner->initWithCount(count, got); });
}

bool AppleBanner::initWithCount(int count, int got) {
    if (!eng::Layer::init()) return false;
    filledCount = got;
    setIgnoreAnchorPointForPosition(false);
    setContentSize({kWidth, kHeight});
    if (count == 1) {
        // The spacing rule divides by count - 1: a single slot sits in the middle.
        leftMargin = (kWidth - kSlotWidth) / 2;
    } else if (count > 1) {
        // Five slots fill the width with gaps of (530 - 515) / 4 = 3.75. Three would be 110.5
        // apart, over the limit, so the margin becomes 230 - 150 = 80 and the gap (530 - 160 -
        // 309) / 2 = 30.5.
        slotGap = (kWidth - kSlotWidth * static_cast<float>(count)) / static_cast<float>(count - 1);
        if (!(slotGap <= kWidestGap)) {
            leftMargin = static_cast<float>(230 - 50 * count);
            slotGap = (kWidth - 2 * leftMargin - kSlotWidth * static_cast<float>(count)) /
                      static_cast<float>(count - 1);
        }
    }
    for (int i = 0; i < count; ++i) {
        eng::Sprite* slot = overlayPicture("ui/5maze/well_dome_3.png");
        slot->setPosition(slotCentre(i));
        addChild(slot, kSlotZOrder);
    }
    return true;
}

eng::Vec2 AppleBanner::slotCentre(int index) const {
    return {leftMargin + static_cast<float>(index) * (slotGap + kSlotWidth) + kSlotWidth / 2,
            kHeight / 2};
}

void AppleBanner::playAnimation() {
    for (int i = 0; i < filledCount; ++i) {
        eng::Sprite* apple = overlayPicture("ui/5maze/well_dome_2.png");
        apple->setPosition(slotCentre(i));
        apple->setScale(0);
        addChild(apple, kAppleZOrder);
        // Popping takes 0.3 s and starts are 0.4 s apart, so one apple settles before the next
        // appears; scale 0 hides it until its turn.
        apple->runAction(eng::Sequence::create({
            eng::Delay::create(0.4 * i),
            eng::ScaleTo::create(0.2, 1.1f),
            eng::ScaleTo::create(0.1, 1.0f),
        }));
    }
}
