#pragma once

#include <optional>

#include "render/RenderTarget.h"
#include "render/SpriteQuad.h"

namespace eng {

// Target pixels of texel coordinates (s, t) of a quad's picture: origin + s * (sx, sy) + t * (tx, ty).
struct TexelToPixel {
    double ox = 0, oy = 0, sx = 0, sy = 0, tx = 0, ty = 0;
    double x(double s, double t) const { return ox + s * sx + t * tx; }
    double y(double s, double t) const { return oy + s * sy + t * ty; }
    // Texel columns run along pixel columns and rows along rows (mirrored or scaled, not turned).
    bool upright() const { return sy == 0 && tx == 0; }
};

// The quad as a rectangle of a picture of `width` x `height` texels drawn into `target`: u along
// bottom-left to bottom-right, v along bottom-left to top-left, the fourth corner where the other
// three put it. Nothing when the quad is no such rectangle.
std::optional<TexelToPixel> texelToPixel(const SpriteQuad& quad, int width, int height, const RenderTarget& target);

// Whether that rectangle lies upright at one texel a pixel with the centre of each of its texels on a
// pixel's centre: each pixel then takes one texel whole, as nearest and linear sampling both give it.
bool texelsOnPixels(const SpriteQuad& quad, int width, int height, const RenderTarget& target);

}  // namespace eng
