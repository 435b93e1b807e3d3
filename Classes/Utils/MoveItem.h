#pragma once

#include <string>

#include "Utils/ItemBeginTouchDelegate.h"
#include "Utils/MoveItemDelegate.h"
#include "input/TouchEvent.h"
#include "sprite/Sprite.h"

// A picture that takes the touches starting on it and reports the drag to its owner. It never
// moves itself: the owner moves it, judges the drop and sends it back to its start location.
class MoveItem : public eng::Sprite {
public:
    // Null when the picture cannot be loaded.
    static MoveItem* create(std::string fileName, std::string name);
    bool initWithStringValue(std::string fileName, std::string name);

    void setStartLocation(eng::Vec2 location) { startLocation = location; }
    eng::Vec2 getStartLocation() const { return startLocation; }
    // Off refuses new touches and stops forwarding moves; the end of a drag is still reported.
    void setTouchEnable(bool enable) { touchEnable = enable; }
    // Not owned; null removes the delegate.
    void setTouchDelegate(MoveItemDelegate* delegate) { touchDelegate = delegate; }
    void setTouchBeginDelegate(ItemBeginTouchDelegate* delegate) { touchBeginDelegate = delegate; }

    virtual bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::TouchEvent* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event);

protected:
    MoveItem() = default;

private:
    eng::Vec2 startLocation;
    bool touchEnable = true;
    MoveItemDelegate* touchDelegate = nullptr;
    ItemBeginTouchDelegate* touchBeginDelegate = nullptr;
};
