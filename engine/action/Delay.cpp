/*
 * Creates autoreleased waits; the inherited clock alone decides when they end.
 */
#include "action/Delay.h"

namespace eng {

Delay* Delay::create(double duration) {
    auto* action = new Delay(duration);
    action->autorelease();
    return action;
}

}  // namespace eng
