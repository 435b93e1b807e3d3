/*
 * Derives from a quad's corner positions and texture coordinates the linear map from texels to
 * target pixels, then uses that map to tell whether a picture lands texel for pixel. texelToPixel
 * refuses quads whose corners don't form a parallelogram with u and v along its edges, and
 * texelsOnPixels answers false for whatever it refuses. Nothing here keeps state or calls GL.
 */
#include "render/TexelToPixel.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool sameVertex(const SpriteVertex& a, float x, float y, float u, float v) {
    constexpr float kSlack = 1e-3f, kUvSlack = 1e-6f;
    return std::abs(a.x - x) <= kSlack && std::abs(a.y - y) <= kSlack && std::abs(a.u - u) <= kUvSlack &&
           std::abs(a.v - v) <= kUvSlack;
}

}  // namespace

std::optional<TexelToPixel> texelToPixel(const SpriteQuad& q, int width, int height, const RenderTarget& target) {
    // The corners of one edge must share u or v exactly. The two inequality tests keep the texel
    // spans divided by below from being zero for a picture with real sides.
    if (q.br.v != q.bl.v || q.tl.u != q.bl.u || q.br.u == q.bl.u || q.tl.v == q.bl.v) return std::nullopt;
    if (!sameVertex(q.tr, q.br.x + q.tl.x - q.bl.x, q.br.y + q.tl.y - q.bl.y, q.br.u, q.tl.v)) return std::nullopt;
    if (target.area.width <= 0 || target.area.height <= 0) return std::nullopt;
    const double px = target.width / static_cast<double>(target.area.width);
    const double py = target.height / static_cast<double>(target.area.height);
    const double s0 = q.bl.u * static_cast<double>(width), s1 = q.br.u * static_cast<double>(width);
    const double t0 = q.bl.v * static_cast<double>(height), t1 = q.tl.v * static_cast<double>(height);
    TexelToPixel m;
    m.sx = (q.br.x - q.bl.x) / (s1 - s0) * px;
    m.sy = (q.br.y - q.bl.y) / (s1 - s0) * py;
    m.tx = (q.tl.x - q.bl.x) / (t1 - t0) * px;
    m.ty = (q.tl.y - q.bl.y) / (t1 - t0) * py;
    // Solved so that the bottom-left corner's texel (s0, t0) lands on that corner. With 800 pixels
    // over an area 400 wide, px is 2, and a quad 100 wide showing 200 texels gets sx = 100 / 200 *
    // 2 = 1.
    m.ox = target.x + q.bl.x * px - s0 * m.sx - t0 * m.tx;
    m.oy = target.y + q.bl.y * py - s0 * m.sy - t0 * m.ty;
    for (double value : {m.ox, m.oy, m.sx, m.sy, m.tx, m.ty})
        if (!std::isfinite(value)) return std::nullopt;
    // A zero determinant means the quad has collapsed to a line or a point.
    if (m.sx * m.ty - m.sy * m.tx == 0) return std::nullopt;
    return m;
}

bool texelsOnPixels(const SpriteQuad& q, int width, int height, const RenderTarget& target) {
    const std::optional<TexelToPixel> m = texelToPixel(q, width, height, target);
    if (!m || !m->upright()) return false;
    // Linear sampling weighs neighbours in steps of 1/256 of a texel: this near a centre the texel
    // is taken alone.
    constexpr double kCentreSlack = 1.0 / 4096;
    auto onCentre = [](double pixel) { return std::abs(pixel - 0.5 - std::round(pixel - 0.5)) <= kCentreSlack; };
    // Off by no more than that again at the far side.
    auto even = [](double scale, double texels) {
        // A scale error adds up across the picture, so the tolerance shrinks with its size: over
        // 255 texels the scale may differ from 1 by about 1e-6. The inner abs admits mirrored
        // quads.
        return std::abs(std::abs(scale) - 1) * (texels + 1) <= kCentreSlack;
    };
    const double sa = q.bl.u * static_cast<double>(width), sb = q.br.u * static_cast<double>(width);
    const double ta = q.bl.v * static_cast<double>(height), tb = q.tl.v * static_cast<double>(height);
    // Testing the first texel's centre is enough, since even() bounds the drift to the last one. A
    // centre at pixel 10.5 passes, one at 10.25 does not.
    return even(m->sx, std::abs(sb - sa)) && even(m->ty, std::abs(tb - ta)) &&
           onCentre(m->x(std::floor(std::min(sa, sb)) + 0.5, 0)) &&
           onCentre(m->y(0, std::floor(std::min(ta, tb)) + 0.5));
}

}  // namespace eng
