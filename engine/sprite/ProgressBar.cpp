/*
 * Draws the part of a sprite's picture that a percentage selects. The setters clamp their input,
 * shownRect turns it into a rectangle in the bar's points, and draw maps that rectangle back to
 * texture pixels. The sprite supplies texture, rectangle and blending but is not drawn itself.
 */
#include "sprite/ProgressBar.h"

#include <algorithm>

#include "base/Autoreleased.h"
#include "render/Renderer.h"
#include "sprite/TexturedQuad.h"

namespace eng {
namespace {

// Start and length, as fractions of the axis, of the part shown.
std::pair<float, float> shownSpan(float midpoint, float rate, float fraction) {
    // With rate 1 and fraction 0.25 the length is 0.25; midpoint 0.5 then starts it at 0.5 x 0.75
    // = 0.375. With rate 0 the length stays 1 and the start 0, whatever the midpoint.
    float length = 1 - rate * (1 - fraction);
    return {midpoint * (1 - length), length};
}

}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    return autoreleasedIfInit(new ProgressBar(sprite), [sprite](ProgressBar* bar) {
        if (!bar->init()) return false;
        bar->setAnchorPoint({0.5f, 0.5f});
        // The size is taken once; a later picture of another size is squeezed into it.
        bar->setContentSize(sprite->getContentSize());
        return true;
    });
}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressBar::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

// Rates within 0..1 keep the shown span inside the bar.
void ProgressBar::setBarChangeRate(const Vec2& rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

Rect ProgressBar::shownRect() const {
    float fraction = percentage_ / 100;
    auto [x, width] = shownSpan(midpoint_.x, rate_.x, fraction);
    auto [y, height] = shownSpan(midpoint_.y, rate_.y, fraction);
    const Size& size = getContentSize();
    return {x * size.width, y * size.height, width * size.width, height * size.height};
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& world) {
    Texture2D* texture = sprite_->getTexture();
    Rect shown = shownRect();
    const Size& size = getContentSize();
    // An empty bar has an empty shown part, so this also keeps the divisions below from a zero
    // size.
    if (!texture || shown.size.width <= 0 || shown.size.height <= 0) return;
    // The same part of the sprite's picture; picture rows run top down, the bar's y up.
    const Rect& picture = sprite_->getTextureRect();
    float sx = picture.size.width / size.width, sy = picture.size.height / size.height;
    // For a bar 100 points high at one pixel a point, the bottom quarter (y 0 to 25) starts at
    // picture row 100 - 25 = 75.
    Rect pixels(picture.minX() + shown.minX() * sx, picture.minY() + (size.height - shown.maxY()) * sy,
                shown.size.width * sx, shown.size.height * sy);
    SpriteQuad quad = texturedQuad(world, shown, pixels, texture, premultipliedColor(getColor(), getOpacity()));
    renderer.drawQuads(&quad, 1, texture, sprite_->getBlendFunc());
}

}  // namespace eng
