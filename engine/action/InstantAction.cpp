/*
 * Sets its flag before calling execute(), so repeated or nested updates run it once per start.
 */
#include "action/InstantAction.h"

namespace eng {

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    executed_ = false;
}

void InstantAction::update(double) {
    if (executed_) return;
    executed_ = true;
    execute();
}

}  // namespace eng
