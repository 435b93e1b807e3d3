/*
 * Turns tints and pixel rectangles into the vertex colours and 0..1 coordinates of a quad.
 */
#include "sprite/TexturedQuad.h"

#include "render/Texture2D.h"

namespace eng {

Color4B premultipliedColor(const Color3B& tint, std::uint8_t opacity) {
    // Adding 127 rounds to the nearest value: 200 at opacity 128 gives 25727 / 255 = 100, and 255
    // at full opacity stays 255.
    auto scale = [opacity](std::uint8_t c) { return static_cast<std::uint8_t>((c * opacity + 127) / 255); };
    return {scale(tint.r), scale(tint.g), scale(tint.b), opacity};
}

TexCoords textureCoords(const Rect& pixels, const Texture2D* texture) {
    // Also keeps a texture without size from causing a division by zero.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return {};
    float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    return {pixels.minX() / w, pixels.minY() / h, pixels.maxX() / w, pixels.maxY() / h};
}

SpriteQuad texturedQuad(const AffineTransform& world, const Rect& local, const Rect& pixels,
                        const Texture2D* texture, Color4B color) {
    return SpriteQuad::make(local, world, color, textureCoords(pixels, texture));
}

}  // namespace eng
