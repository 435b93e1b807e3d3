/*
 * Places pictures on a page and starts their endless animations. Both helpers put up with a
 * picture that failed to load, so addPicture's result can go straight into loop.
 */
#include "Scenes/WaitingSteps.h"

#include "Utils/NumberedFrames.h"
#include "action/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

eng::Sprite* WaitingSteps::addPicture(eng::Node* layer, const char* file, const eng::Vec2& anchor,
                                      const eng::Vec2& position, int z) {
    eng::Sprite* picture = eng::Sprite::create(file);
    // Nothing has touched `layer` yet, so a missing file leaves it unchanged.
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    layer->addChild(picture, z);
    return picture;
}

void WaitingSteps::loop(eng::Sprite* sprite, const char* prefix, int frames) {
    if (!sprite) return;
    sprite->runAction(eng::Animate::create(
        NumberedFrames::animation(prefix, 1, frames, ".png", kFrameSeconds, eng::Animation::kLoopForever)));
}
