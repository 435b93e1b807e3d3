#pragma once

#include <functional>

#include "input/EventListener.h"

namespace eng {

class Touch;
class TouchEvent;

// One touch at a time: began claims the touch (true); moved/ended/cancelled go only to claimers.
// A claiming listener that swallows keeps the touch from every later listener.
class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(Touch*, TouchEvent*)> onBegan;
    std::function<void(Touch*, TouchEvent*)> onMoved;
    std::function<void(Touch*, TouchEvent*)> onEnded;
    std::function<void(Touch*, TouchEvent*)> onCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    TouchListener() : EventListener(Kind::Touch) {}
    bool swallow_ = false;
};

}  // namespace eng
