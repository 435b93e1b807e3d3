/*
 * Declares the listener for tilt readings: its kind is fixed at construction, and its public
 * handler can be replaced later.
 */
#pragma once

#include <functional>

#include "input/Acceleration.h"
#include "input/EventListener.h"

namespace eng {

class AccelerationListener : public EventListener {
public:
    static AccelerationListener* create(std::function<void(const Acceleration&)> handler);

    std::function<void(const Acceleration&)> onAcceleration;

private:
    AccelerationListener() : EventListener(Kind::Acceleration) {}
};

}  // namespace eng
