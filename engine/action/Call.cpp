#include "action/Call.h"

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

Call* Call::create(std::function<void()> closure) {
    auto* action = new Call();
    action->closure_ = std::move(closure);
    action->autorelease();
    return action;
}

Call* Call::createWithNode(std::function<void(Node*)> closure) {
    auto* action = new Call();
    action->withNode_ = std::move(closure);
    action->autorelease();
    return action;
}

Call* Call::clone() const {
    auto* action = new Call();
    action->closure_ = closure_;
    action->withNode_ = withNode_;
    action->autorelease();
    return action;
}

void Call::execute() {
    // The closure may remove the node or stop this action: keep both alive until it returns.
    RefPtr<Call> self(this);
    RefPtr<Node> node(target_);
    if (closure_) {
        auto closure = closure_;
        closure();
    } else if (withNode_) {
        auto closure = withNode_;
        closure(node.get());
    }
}

}  // namespace eng
