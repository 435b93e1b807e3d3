#pragma once

#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"

// Gives `node` a one-touch listener that swallows what it claims and forwards each phase to the
// node's onTouchBegan / Moved / Ended / Cancelled. Bound to the node, so among overlapping nodes
// the one drawn on top is asked first, and the node's destruction takes it off the dispatcher.
template <class T>
eng::TouchListener* forwardTouches(T* node) {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [node](eng::Touch* touch, eng::TouchEvent* event) { return node->onTouchBegan(touch, event); };
    listener->onMoved = [node](eng::Touch* touch, eng::TouchEvent* event) { node->onTouchMoved(touch, event); };
    listener->onEnded = [node](eng::Touch* touch, eng::TouchEvent* event) { node->onTouchEnded(touch, event); };
    listener->onCancelled = [node](eng::Touch* touch, eng::TouchEvent* event) { node->onTouchCancelled(touch, event); };
    node->getEventDispatcher()->addListenerWithNode(listener, node);
    return listener;
}
