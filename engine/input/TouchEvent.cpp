/*
 * Builds autoreleased touch events; setTouches replaces the whole list and holds a reference to
 * each touch in it.
 */
#include "input/TouchEvent.h"

namespace eng {

TouchEvent* TouchEvent::create(Code code, const std::vector<Touch*>& touches) {
    auto* event = new TouchEvent(code);
    event->setTouches(touches);
    event->autorelease();
    return event;
}

void TouchEvent::setTouches(const std::vector<Touch*>& touches) {
    touches_.assign(touches.begin(), touches.end());
}

}  // namespace eng
