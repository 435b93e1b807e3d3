#pragma once

#include "base/RefPtr.h"
#include "input/AccelerationListener.h"
#include "input/TouchListener.h"
#include "node/Node.h"

namespace eng {

class Touch;
class TouchEvent;

// A full-scene node positioned by its lower-left corner, with built-in touch and tilt handling.
class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    // One touch at a time: a listener bound to this layer, made when first enabled.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual bool onTouchBegan(Touch* touch, TouchEvent* event);
    virtual void onTouchMoved(Touch* touch, TouchEvent* event);
    virtual void onTouchEnded(Touch* touch, TouchEvent* event);
    virtual void onTouchCancelled(Touch* touch, TouchEvent* event);

    // Tilt readings go to onAcceleration while this layer runs and is not paused.
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerInterval(double seconds);
    virtual void onAcceleration(const Acceleration& reading);

private:
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool accelerometerEnabled_ = false;
    RefPtr<TouchListener> touchListener_;
    RefPtr<AccelerationListener> accelerationListener_;
};

}  // namespace eng
