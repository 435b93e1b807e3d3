/*
 * Decides whether a listener can receive events; one without a node does not depend on the scene.
 */
#include "input/EventListener.h"

#include "node/Node.h"

namespace eng {

bool EventListener::isActive() const {
    return registered_ && enabled_ && !paused_ && (!node_ || node_->isRunning());
}

}  // namespace eng
