#pragma once

#include <functional>

#include "action/InstantAction.h"

namespace eng {

// Calls a closure, optionally handed the node the action runs on.
class Call : public InstantAction {
public:
    static Call* create(std::function<void()> closure);
    static Call* createWithNode(std::function<void(Node*)> closure);
    Call* clone() const override;

protected:
    void execute() override;

private:
    Call() = default;
    std::function<void()> closure_;
    std::function<void(Node*)> withNode_;
};

}  // namespace eng
