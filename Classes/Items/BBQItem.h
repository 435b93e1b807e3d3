#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "input/TouchListener.h"
#include "sprite/Sprite.h"

namespace eng {
class Sequence;
class Touch;
class TouchEvent;
}  // namespace eng

// One food on the grill. It cooks by itself one side at a time, counting frames through five
// pictures from raw to burnt; near the end of a side a mark shows ("roll" on the first side, "done"
// on the second). A tap turns it over, a tap on the done mark serves it. Served or burnt, it tells
// its owner through one callback and never removes itself.
class BBQItem : public eng::Sprite {
public:
    // served: true once the serving shrink has ended, false when a side burnt.
    using BurningCallBack = std::function<void(BBQItem* item, bool served)>;

    // n is the food number 1..6; null when its raw picture cannot be loaded.
    static BBQItem* createWithIndex(int n);
    bool initWithIndex(int n);

    void setBurningCallBack(BurningCallBack callBack) { burningCallBack = std::move(callBack); }
    // The first side starts cooking.
    void startUpdate();
    // For good: no more cooking and no more touches.
    void stopUpdate();
    // Edge-on, mirror, face the viewer again: 0.7 s.
    void flipAction1();
    // The same turn for any picture: it ends mirrored the other way from now.
    static eng::Sequence* turnOver(const eng::Sprite& sprite);
    // One frame of cooking on the first / second side.
    void updateStep1(float dt);
    void updateStep2(float dt);
    // Taken only when the touch lies on the item.
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event);

    int getFoodIndex() const { return foodIndex; }
    int getTicksPerStage() const { return ticksPerStage; }
    int getSideOneTicks() const { return sideOneTicks; }
    int getSideTwoTicks() const { return sideTwoTicks; }
    bool isStopped() const { return stopped; }

    static constexpr const char* kTurnMarkName = "roll";
    static constexpr const char* kDoneMarkName = "done";

private:
    BBQItem() = default;

    struct Side {
        int BBQItem::*ticks;
        void (BBQItem::*update)(float);
        const char* key;
        const char* markName;
        const char* markPicture;
    };
    static const Side kSideOne;
    static const Side kSideTwo;

    void cook(const Side& side);
    void showStage(int stage);
    void addPulsingMark(const Side& side);
    void scheduleSide(const Side& side);
    void serve();

    bool stopped = false;
    int ticksPerStage = 0;
    int sideOneTicks = 0;
    int sideTwoTicks = 0;
    // The stage whose picture is on the item: raw at creation.
    int shownStage = 0;
    eng::RefPtr<eng::TouchListener> touchListener;
    int foodIndex = 0;
    BurningCallBack burningCallBack;
};

// "9barbecue/<n>_<stage>.png".
std::string bbqFoodPicture(int n, int stage);
