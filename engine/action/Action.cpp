/*
 * Default behaviour for actions: the target is held from start to stop, and progress changes
 * nothing until overridden.
 */
#include "action/Action.h"

#include "base/Log.h"

namespace eng {

Action* Action::reverse() const {
    ENG_REPORT(false, "Action: this kind has no reverse; running it forward");
    return clone();
}

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(double) {}

}  // namespace eng
