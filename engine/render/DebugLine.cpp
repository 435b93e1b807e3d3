#include "render/DebugLine.h"

#include "render/Renderer.h"
#include "render/SpriteQuad.h"

namespace eng {

void drawDebugLine(Renderer& renderer, const AffineTransform& world, Vec2 from, Vec2 to, Color4B color) {
    Vec2 a = world.apply(from);
    Vec2 b = world.apply(to);
    if ((b - a).lengthSquared() == 0) return;
    // Half a pixel to each side, so the width stays one pixel whatever the node's scale.
    Vec2 along = (b - a).normalized();
    Vec2 side = Vec2{-along.y, along.x} * 0.5f;
    auto corner = [&](Vec2 p) { return SpriteVertex{p.x, p.y, color, 0, 0}; };
    SpriteQuad quad{corner(a - side), corner(b - side), corner(a + side), corner(b + side)};
    renderer.drawQuads(&quad, 1, nullptr, BlendFunc::alphaBlended());
}

}  // namespace eng
