#pragma once

#include "input/EventDispatcher.h"
#include "input/TouchListener.h"

namespace eng {

// Binds a swallowing one-touch listener to the widget, calling its onTouchBegan / onTouchMoved /
// onTouchEnded / onTouchCancelled. The listener dies with the widget, so the raw pointer is safe.
template <class Widget>
void listenForTouches(Widget* widget) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [widget](Touch* touch, TouchEvent* event) { return widget->onTouchBegan(touch, event); };
    listener->onMoved = [widget](Touch* touch, TouchEvent* event) { widget->onTouchMoved(touch, event); };
    listener->onEnded = [widget](Touch* touch, TouchEvent* event) { widget->onTouchEnded(touch, event); };
    listener->onCancelled = [widget](Touch* touch, TouchEvent* event) { widget->onTouchCancelled(touch, event); };
    widget->getEventDispatcher()->addListenerWithNode(listener, widget);
}

}  // namespace eng
