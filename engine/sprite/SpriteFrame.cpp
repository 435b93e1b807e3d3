/*
 * Makes autoreleased frames that retain their texture.
 */
#include "sprite/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) { return create(texture, rect, rect.size); }

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const Size& originalSize) {
    auto* frame = new SpriteFrame(texture, rect, originalSize);
    frame->autorelease();
    return frame;
}

// The texture must not be null, since its size is read here; create merely stores the pointer.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    return create(texture, Rect(Vec2{}, texture->getContentSize()));
}

}  // namespace eng
