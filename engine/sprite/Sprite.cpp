#include "sprite/Sprite.h"

#include <utility>

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"
#include "render/TextureCache.h"

namespace eng {
namespace {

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

bool Sprite::init() { return initWithTexture(nullptr, Rect{}); }

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        ENG_REPORT(false, "cannot make a sprite of \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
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

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Size pixels = texture_->getContentSize();
    TexCoords uv{rect_.minX() / pixels.width, rect_.minY() / pixels.height, rect_.maxX() / pixels.width,
                 rect_.maxY() / pixels.height};
    if (flippedX_) std::swap(uv.left, uv.right);
    if (flippedY_) std::swap(uv.top, uv.bottom);
    unsigned opacity = getOpacity();
    const Color3B& tint = getColor();
    auto scaled = [opacity](unsigned c) { return static_cast<std::uint8_t>((c * opacity + 127) / 255); };
    Color4B color{scaled(tint.r), scaled(tint.g), scaled(tint.b), static_cast<std::uint8_t>(opacity)};
    SpriteQuad quad = SpriteQuad::make(Rect{Vec2{}, getContentSize()}, world, color, uv);
    renderer.drawQuads(&quad, 1, texture_.get(), blend_, programState_.get());
}

}  // namespace eng
