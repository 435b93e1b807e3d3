#pragma once

#include <functional>

#include "node/Component.h"

// Watches a bowl on the conveyor: once its left edge is past `passThreshold` while it is still
// empty and armed, it stops watching, blinks the bowl twice in 0.3 s and then runs the miss
// callback. The bowl rides on either way.
class BowlComp : public eng::Component {
public:
    using CallBack = std::function<void()>;

    static BowlComp* create(float threshold);

    // False also switches the owner's per-frame update off; true only arms the bowl.
    void setNeedIncrease(bool armed);
    bool getNeedIncrease() const { return needIncrease; }
    float getPassThreshold() const { return passThreshold; }
    void setCallBack(CallBack callback) { missCallBack = std::move(callback); }

    void update(float dt) override;

private:
    explicit BowlComp(float threshold) : eng::Component("BowlComp"), passThreshold(threshold) {}
    void bowlDone();

    bool needIncrease = true;
    float passThreshold;
    CallBack missCallBack;
};
