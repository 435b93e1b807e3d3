#include "Utils/MoveItem.h"

#include <utility>

#include "base/Autoreleased.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"

MoveItem* MoveItem::create(std::string fileName, std::string name) {
    return eng::autoreleasedIfInit(new MoveItem(), [&](MoveItem* item) {
        return item->initWithStringValue(std::move(fileName), std::move(name));
    });
}

bool MoveItem::initWithStringValue(std::string fileName, std::string name) {
    if (!initWithFile(fileName)) return false;
    setName(name);
    touchEnable = true;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](eng::Touch* touch, eng::TouchEvent* event) { return onTouchBegan(touch, event); };
    listener->onMoved = [this](eng::Touch* touch, eng::TouchEvent* event) { onTouchMoved(touch, event); };
    listener->onEnded = [this](eng::Touch* touch, eng::TouchEvent* event) { onTouchEnded(touch, event); };
    listener->onCancelled = [this](eng::Touch* touch, eng::TouchEvent* event) { onTouchCancelled(touch, event); };
    // Bound to the item, so among overlapping items the one drawn on top is asked first; the
    // node's destruction takes it off the dispatcher, so no touch reaches a freed item.
    getEventDispatcher()->addListenerWithNode(listener, this);
    startLocation = eng::Vec2{};
    return true;
}

bool MoveItem::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!touchEnable) return false;
    eng::Node* parent = getParent();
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

void MoveItem::onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event) { onTouchEnded(touch, event); }
