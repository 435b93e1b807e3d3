#pragma once

#include "math/AffineTransform.h"
#include "math/Color.h"
#include "math/Rect.h"

namespace eng {

// One vertex as the GL programs read it: world position, colour, texture coordinate.
struct SpriteVertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

// Texture coordinates of a quad's corners; v = 0 is the picture's top row.
struct TexCoords {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// Four corners: bottom-left, bottom-right, top-left, top-right.
struct SpriteQuad {
    SpriteVertex bl, br, tl, tr;

    // The rectangle `local` through `world`, one colour, the given texture corners.
    static SpriteQuad make(const Rect& local, const AffineTransform& world, Color4B color, const TexCoords& uv = {}) {
        auto corner = [&](float x, float y, float u, float v) {
            Vec2 p = world.apply(Vec2{x, y});
            return SpriteVertex{p.x, p.y, color, u, v};
        };
        return {corner(local.minX(), local.minY(), uv.left, uv.bottom),
                corner(local.maxX(), local.minY(), uv.right, uv.bottom),
                corner(local.minX(), local.maxY(), uv.left, uv.top),
                corner(local.maxX(), local.maxY(), uv.right, uv.top)};
    }
};

}  // namespace eng
