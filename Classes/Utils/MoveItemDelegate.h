#pragma once

#include "input/Touch.h"

class MoveItem;

// What an owner hears of a drag on one of its items. Every callback may be left out.
class MoveItemDelegate {
public:
    virtual void touchItembegan(MoveItem* item) { (void)item; }
    // The touch carries the finger's location and its delta since the last move.
    virtual void touchItemMove(MoveItem* item, eng::Touch* touch) {
        (void)item;
        (void)touch;
    }
    // The finger was lifted or the touch was cancelled.
    virtual void touchItemEnd(MoveItem* item) { (void)item; }

protected:
    ~MoveItemDelegate() = default;
};
