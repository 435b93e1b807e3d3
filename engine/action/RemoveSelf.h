#pragma once

#include "action/InstantAction.h"

namespace eng {

// Removes the node from its parent, with cleanup.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override { return create(); }

protected:
    void execute() override;

private:
    RemoveSelf() = default;
};

}  // namespace eng
