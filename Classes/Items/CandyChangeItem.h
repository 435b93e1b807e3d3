#pragma once

#include <string>

#include "sprite/Sprite.h"

namespace eng {
class Touch;
class TouchEvent;
}  // namespace eng

// A sweet on the candy table that shows the next of its numbered pictures on each tap
// (prefix + "1.png", prefix + "2.png"... and round again).
class CandyChangeItem : public eng::Sprite {
public:
    // Null when the first picture cannot be loaded.
    static CandyChangeItem* createWithPath(const std::string& prefix, int count);
    bool initWith(const std::string& prefix, int count);

    virtual bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event);

    // 0-based: state k shows picture k + 1.
    int getStateIndex() const { return stateIndex; }

private:
    CandyChangeItem() = default;

    int stateIndex = 0;
    std::string texturePrefix;
    int stateCount = 0;
};
