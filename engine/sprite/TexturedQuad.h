#pragma once

#include <cstdint>

#include "math/AffineTransform.h"
#include "math/Color.h"
#include "math/Rect.h"
#include "render/SpriteQuad.h"

namespace eng {

class Texture2D;

// Vertex colour of a tint and opacity for premultiplied textures.
Color4B premultipliedColor(const Color3B& tint, std::uint8_t opacity);

// Texture coordinates of `pixels` (top-left origin); a null texture gives its whole plain white.
TexCoords textureCoords(const Rect& pixels, const Texture2D* texture);

// The world-space quad of `local` (node points, y up) showing `pixels` of the texture (top-left
// origin); a null texture maps the whole of its plain white.
SpriteQuad texturedQuad(const AffineTransform& world, const Rect& local, const Rect& pixels,
                        const Texture2D* texture, Color4B color);

}  // namespace eng
