#pragma once

#include <vector>

#include "input/InputEvent.h"

namespace eng {

// Host events in arrival order, taken all at once by the frame that delivers them.
class InputQueue {
public:
    void push(const InputEvent& event) { events_.push_back(event); }
    std::vector<InputEvent> takeAll();
    bool empty() const { return events_.empty(); }

private:
    std::vector<InputEvent> events_;
};

}  // namespace eng
