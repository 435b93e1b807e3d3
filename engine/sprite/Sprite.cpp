/*
 * Shows a rectangle of a texture as one quad. The factories and picture setters lead to
 * setTextureRect, which keeps rectangle and content size together. draw turns the rectangle into
 * texture coordinates and hands the quad to the renderer with the sprite's blend function and
 * program. Files and named frames are looked up in the shared caches first, and the sprite then
 * retains the texture it was given.
 */
#include "sprite/Sprite.h"

#include <utility>

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"
#include "render/TextureCache.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"
#include "sprite/TexturedQuad.h"

namespace eng {
namespace {

// No texture gives an empty rectangle, which draw skips.
Rect wholeTexture(const Texture2D* texture) {
    return texture != nullptr ? Rect{Vec2{}, texture->getContentSize()} : Rect{};
}

}  // namespace

Sprite* Sprite::create() {
    return autoreleasedIfInit(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return autoreleasedIfInit(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return autoreleasedIfInit(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, wholeTexture(texture)); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return autoreleasedIfInit(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return createWithTexture(frame->getTexture(), frame->getRect());
}

// An unknown name comes back as a null frame, which createWithSpriteFrame passes on as a null
// sprite.
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::init() { return initWithTexture(nullptr, Rect{}); }

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        ENG_REPORT(false, "cannot make a sprite of \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture));
}

// Virtual, and reached by every creation path here, so an override sees them all, including init
// with a null texture.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    // Loaded before any member changes, so a failure leaves the old picture whole.
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        ENG_REPORT(false, "cannot change the sprite's picture to \"%s\"", file.c_str());
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    setTextureRect(wholeTexture(texture));
}

// Replaces any content size set earlier; a caller who wants a stretched picture must set the size
// after this.
void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    texture_ = frame.getTexture();
    setTextureRect(frame.getRect());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    TexCoords uv = textureCoords(rect_, texture_.get());
    // Mirroring exchanges the edges: left 0.25 and right 0.5 become left 0.5 and right 0.25, while
    // the quad's corners stay put.
    if (flippedX_) std::swap(uv.left, uv.right);
    if (flippedY_) std::swap(uv.top, uv.bottom);
    // The quad takes the content size, not the rectangle's, so a 32 pixel wide rectangle on a 64
    // point wide node is drawn at double width.
    SpriteQuad quad = SpriteQuad::make(Rect{Vec2{}, getContentSize()}, world,
                                       premultipliedColor(getColor(), getOpacity()), uv);
    renderer.drawQuads(&quad, 1, texture_.get(), blend_, programState_.get());
}

}  // namespace eng
