/*
 * Looks for a sprite when the action executes, not when it is created; a target of another kind is
 * reported and left unchanged.
 */
#include "action/MirrorX.h"

#include "base/Log.h"
#include "sprite/Sprite.h"

namespace eng {

MirrorX* MirrorX::create(bool mirrored) {
    auto* action = new MirrorX(mirrored);
    action->autorelease();
    return action;
}

void MirrorX::execute() {
    auto* sprite = refCast<Sprite>(target_);
    if (!sprite) {
        ENG_REPORT(false, "MirrorX: the target is not a sprite; nothing mirrored");
        return;
    }
    sprite->setFlippedX(mirrored_);
}

}  // namespace eng
