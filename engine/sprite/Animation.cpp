/*
 * Builds autoreleased animations whose frames go through addSpriteFrame, so the list holds no
 * null.
 */
#include "sprite/Animation.h"

#include "render/TextureCache.h"

namespace eng {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

// Null entries are dropped and do not count towards the duration: three pointers, one of them
// null, at 0.5 s with 2 loops last 2 x 0.5 x 2 = 2 s.
Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delay_ = delayPerFrame;
    animation->loops_ = loops;
    return animation;
}

bool Animation::addSpriteFrameWithFile(const std::string& picture) {
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    if (!texture) return false;
    addSpriteFrame(SpriteFrame::createWithTexture(texture));
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

}  // namespace eng
