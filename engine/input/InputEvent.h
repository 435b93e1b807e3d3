#pragma once

#include "input/Acceleration.h"
#include "input/TouchEvent.h"
#include "math/Vec2.h"

namespace eng {

// An event from the host (window, replay, test) waiting to be delivered at the start of a frame.
struct InputEvent {
    enum class Kind { Touch, Key, Acceleration };

    Kind kind = Kind::Touch;
    TouchEvent::Code phase = TouchEvent::Code::Began;
    int touchId = 0;
    Vec2 location;  // scene points
    int keyCode = 0;
    bool pressed = false;
    Acceleration acceleration;

    static InputEvent touch(TouchEvent::Code phase, int id, const Vec2& location);
    static InputEvent key(int code, bool pressed);
    static InputEvent tilt(const Acceleration& reading);
};

}  // namespace eng
