#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "math/Rect.h"
#include "render/Texture2D.h"

namespace eng {

// A picture within a texture: the texture, the rectangle in its pixels (top-left origin) and the
// picture's original size.
class SpriteFrame : public Ref {
public:
    // The original size is the rectangle's size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, const Size& originalSize);
    // The whole texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, const Size& originalSize)
        : texture_(texture), rect_(rect), originalSize_(originalSize) {}

    RefPtr<Texture2D> texture_;
    Rect rect_;
    Size originalSize_;
};

}  // namespace eng
