/*
 * Creates the four listener kinds as autoreleased objects, so the caller must register or retain
 * one to keep it. Touch and keyboard listeners start without handlers, which the caller assigns
 * afterwards; the other two take theirs at creation. The dispatcher skips a handler that is not
 * set.
 */
#include "input/AccelerationListener.h"
#include "input/CustomListener.h"
#include "input/KeyboardListener.h"
#include "input/TouchListener.h"

namespace eng {

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

KeyboardListener* KeyboardListener::create() {
    auto* listener = new KeyboardListener();
    listener->autorelease();
    return listener;
}

AccelerationListener* AccelerationListener::create(std::function<void(const Acceleration&)> handler) {
    auto* listener = new AccelerationListener();
    listener->onAcceleration = std::move(handler);
    listener->autorelease();
    return listener;
}

CustomListener* CustomListener::create(const std::string& eventName, std::function<void(void* data)> handler) {
    auto* listener = new CustomListener();
    listener->eventName_ = eventName;
    listener->onEvent = std::move(handler);
    listener->autorelease();
    return listener;
}

}  // namespace eng
