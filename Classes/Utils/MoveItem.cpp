/*
 * Filters touches and passes a drag on to touchDelegate as begin, move and end calls. A touch
 * counts only if touches are enabled, it falls inside the item's bounding box, and
 * touchBeginDelegate, when set, agrees. touchDelegate hears of the touch after those checks, so it
 * gets no begin call for a refused one.
 */
#include "Utils/MoveItem.h"

#include <utility>

#include "Utils/TouchForwarding.h"
#include "base/Autoreleased.h"
#include "input/Touch.h"

MoveItem* MoveItem::create(std::string fileName, std::string name) {
    return eng::autoreleasedIfInit(new MoveItem(), [&](MoveItem* item) {
        return item->initWithStringValue(std::move(fileName), std::move(name));
    });
}

bool MoveItem::initWithStringValue(std::string fileName, std::string name) {
    if (!initWithFile(fileName)) return false;
    setName(name);
    touchEnable = true;
    forwardTouches(this);
    startLocation = eng::Vec2{};
    return true;
}

bool MoveItem::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!touchEnable) return false;
    eng::Node* parent = getParent();
    // getBoundingBox() is in the parent's coordinates, so the touch is converted to match.
    eng::Vec2 point = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(point)) return false;
    if (touchBeginDelegate != nullptr && !touchBeginDelegate->itemTouchBegan(this)) return false;
    if (touchDelegate != nullptr) touchDelegate->touchItembegan(this);
    return true;
}

void MoveItem::onTouchMoved(eng::Touch* touch, eng::TouchEvent*) {
    if (touchEnable && touchDelegate != nullptr) touchDelegate->touchItemMove(this, touch);
}

void MoveItem::onTouchEnded(eng::Touch*, eng::TouchEvent*) {
    if (touchDelegate != nullptr) touchDelegate->touchItemEnd(this);
}

// Goes through the virtual onTouchEnded(), so a subclass's override sees cancels as well.
void MoveItem::onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event) { onTouchEnded(touch, event); }
