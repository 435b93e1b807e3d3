#include "sprite/TexturedQuad.h"

#include "render/Texture2D.h"

namespace eng {

Color4B premultipliedColor(const Color3B& tint, std::uint8_t opacity) {
    auto scale = [opacity](std::uint8_t c) { return static_cast<std::uint8_t>((c * opacity + 127) / 255); };
    return {scale(tint.r), scale(tint.g), scale(tint.b), opacity};
}

SpriteQuad texturedQuad(const AffineTransform& world, const Rect& local, const Rect& pixels,
                        const Texture2D* texture, Color4B color) {
    TexCoords uv;
    if (texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
        uv = {pixels.minX() / w, pixels.minY() / h, pixels.maxX() / w, pixels.maxY() / h};
    }
    return SpriteQuad::make(local, world, color, uv);
}

}  // namespace eng
