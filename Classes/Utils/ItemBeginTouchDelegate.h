#pragma once

class MoveItem;

// Lets an owner refuse a touch on an item before the drag begins.
class ItemBeginTouchDelegate {
public:
    // True lets the touch begin on the item.
    virtual bool itemTouchBegan(MoveItem* item) = 0;

protected:
    ~ItemBeginTouchDelegate() = default;
};
