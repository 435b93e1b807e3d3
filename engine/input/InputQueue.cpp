/*
 * Empties the queue by swapping, so events pushed during delivery wait for the next take.
 */
#include "input/InputQueue.h"

namespace eng {

std::vector<InputEvent> InputQueue::takeAll() {
    std::vector<InputEvent> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace eng
