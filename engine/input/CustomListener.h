#pragma once

#include <functional>
#include <string>

#include "input/EventListener.h"

namespace eng {

// Hears events posted by name through the dispatcher.
class CustomListener : public EventListener {
public:
    static CustomListener* create(const std::string& eventName, std::function<void(void* data)> handler);

    const std::string& getEventName() const { return eventName_; }
    std::function<void(void* data)> onEvent;

private:
    CustomListener() : EventListener(Kind::Custom) {}
    std::string eventName_;
};

}  // namespace eng
