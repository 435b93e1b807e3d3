#pragma once

#include <functional>

#include "input/EventListener.h"

namespace eng {

// Key codes handed to keyboard listeners.
enum KeyCode : int { kKeyBack = 6 };

class KeyboardListener : public EventListener {
public:
    static KeyboardListener* create();

    std::function<void(int keyCode)> onPressed;
    std::function<void(int keyCode)> onReleased;

private:
    KeyboardListener() : EventListener(Kind::Keyboard) {}
};

}  // namespace eng
