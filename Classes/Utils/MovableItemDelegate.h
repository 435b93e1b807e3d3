#pragma once

namespace eng {
class Touch;
class TouchEvent;
}  // namespace eng

class MovableItem;

// Told what a MovableItem goes through; calls without a touch pass null event and touch.
class MovableItemDelegate {
public:
    virtual ~MovableItemDelegate() = default;
    virtual void movableItemTouchEnded(MovableItem* item, eng::TouchEvent* event, eng::Touch* touch) = 0;
    virtual void movableItemTouchBegan(MovableItem* item, eng::TouchEvent* event, eng::Touch* touch) = 0;
    virtual void movableItemWillEnterForeground(MovableItem* item, eng::TouchEvent* event, eng::Touch* touch) = 0;
    virtual void movableItemTouchMoved(MovableItem* item, eng::TouchEvent* event, eng::Touch* touch) = 0;
};
