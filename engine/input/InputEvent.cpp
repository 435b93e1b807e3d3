/*
 * Builds host events by filling just the fields that the chosen kind uses. The others keep their
 * defaults, so a reader must look at kind before using any of them.
 */
#include "input/InputEvent.h"

namespace eng {

InputEvent InputEvent::touch(TouchEvent::Code phase, int id, const Vec2& location) {
    InputEvent event;
    event.kind = Kind::Touch;
    event.phase = phase;
    event.touchId = id;
    event.location = location;
    return event;
}

InputEvent InputEvent::key(int code, bool pressed) {
    InputEvent event;
    event.kind = Kind::Key;
    event.keyCode = code;
    event.pressed = pressed;
    return event;
}

InputEvent InputEvent::tilt(const Acceleration& reading) {
    InputEvent event;
    event.kind = Kind::Acceleration;
    event.acceleration = reading;
    return event;
}

}  // namespace eng
