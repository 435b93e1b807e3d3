#include "render/OpaqueCover.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/TexelToPixel.h"

namespace eng {
namespace {

struct Range {
    double from = 0, to = 0;
};

// Where a sample may fall and read only texels of [begin, end): a bilinear sample at c reads texels
// floor(c - 0.5) and the next, so one texel in from each side; the edge of the picture repeats
// outwards, so no margin there. Met with what the quad shows, [shownFrom, shownTo].
Range sampleRange(int begin, int end, int size, double shownFrom, double shownTo) {
    const double from = begin == 0 ? -HUGE_VAL : begin + 1.0;
    const double to = end == size ? HUGE_VAL : end - 1.0;
    return {std::max(from, shownFrom), std::min(to, shownTo)};
}

// The whole pixels between two pixel coordinates, one pixel in from each for rounding in the
// rasteriser, as [first, last).
std::optional<std::pair<int, int>> pixelsWithin(double a, double b) {
    const double low = std::clamp(std::min(a, b), -1e8, 1e8), high = std::clamp(std::max(a, b), -1e8, 1e8);
    const int first = static_cast<int>(std::ceil(low)) + 1, last = static_cast<int>(std::floor(high)) - 1;
    if (first >= last) return std::nullopt;
    return std::pair{first, last};
}

}  // namespace

std::vector<PixelBox> opaqueCover(const SpriteQuad& quad, const OpaqueBoxes& opaque, const RenderTarget& target) {
    std::vector<PixelBox> out;
    if (opaque.boxes().empty()) return out;
    const std::optional<TexelToPixel> m = texelToPixel(quad, opaque.width(), opaque.height(), target);
    if (!m || !m->upright()) return out;
    const double s0 = std::min(quad.bl.u, quad.br.u) * static_cast<double>(opaque.width());
    const double s1 = std::max(quad.bl.u, quad.br.u) * static_cast<double>(opaque.width());
    const double t0 = std::min(quad.bl.v, quad.tl.v) * static_cast<double>(opaque.height());
    const double t1 = std::max(quad.bl.v, quad.tl.v) * static_cast<double>(opaque.height());
    const PixelBox viewport{target.x, target.y, target.width, target.height};
    for (const OpaqueBoxes::Box& box : opaque.boxes()) {
        const Range s = sampleRange(box.x0, box.x1, opaque.width(), s0, s1);
        const Range t = sampleRange(box.y0, box.y1, opaque.height(), t0, t1);
        if (s.from >= s.to || t.from >= t.to) continue;
        const auto columns = pixelsWithin(m->x(s.from, 0), m->x(s.to, 0));
        const auto rows = pixelsWithin(m->y(0, t.from), m->y(0, t.to));
        if (!columns || !rows) continue;
        const PixelBox cover = overlap({columns->first, rows->first, columns->second - columns->first,
                                        rows->second - rows->first}, viewport);
        if (cover.area() > 0) out.push_back(cover);
    }
    return out;
}

}  // namespace eng
