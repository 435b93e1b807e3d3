/*
 * Writes the stored flag to the target's visibility when executed, and does nothing without a
 * target.
 */
#include "action/SetVisible.h"

#include "node/Node.h"

namespace eng {

SetVisible* SetVisible::create(bool visible) {
    auto* action = new SetVisible(visible);
    action->autorelease();
    return action;
}

void SetVisible::execute() {
    if (target_) target_->setVisible(visible_);
}

}  // namespace eng
