/*
 * Detaches the target from its parent, holding its own reference so the node stays alive until the
 * removal call returns.
 */
#include "action/RemoveSelf.h"

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() {
    auto* action = new RemoveSelf();
    action->autorelease();
    return action;
}

void RemoveSelf::execute() {
    RefPtr<Node> node(target_);
    if (node) node->removeFromParent(true);
}

}  // namespace eng
