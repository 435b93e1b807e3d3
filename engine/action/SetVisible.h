/*
 * An instant action holding one flag chosen at creation. Reversing flips that flag, so the reverse
 * of show is hide, whatever the node's visibility was before.
 */
#pragma once

#include "action/InstantAction.h"

namespace eng {

// Shows or hides the node.
class SetVisible : public InstantAction {
public:
    static SetVisible* show() { return create(true); }
    static SetVisible* hide() { return create(false); }
    static SetVisible* create(bool visible);
    SetVisible* clone() const override { return create(visible_); }
    SetVisible* reverse() const override { return create(!visible_); }

protected:
    void execute() override;

private:
    explicit SetVisible(bool visible) : visible_(visible) {}
    bool visible_;
};

}  // namespace eng
