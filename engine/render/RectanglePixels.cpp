#include "render/RectanglePixels.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Far past the rasteriser's subpixel grid and the float error of the projection.
constexpr double kNearCentre = 1.0 / 64;

// The first pixel whose centre lies past `edge` (a window coordinate), unless a centre is near it.
std::optional<int> firstCentreAfter(double edge) {
    const double fromCentre = edge - 0.5;
    if (!std::isfinite(fromCentre) || std::abs(fromCentre - std::round(fromCentre)) < kNearCentre) return std::nullopt;
    return static_cast<int>(std::ceil(std::clamp(fromCentre, -1e8, 1e8)));
}

// The two values `a` to `d` take, lowest first, when they take exactly two, each twice.
std::optional<std::pair<float, float>> twoValues(float a, float b, float c, float d) {
    const float low = std::min({a, b, c, d}), high = std::max({a, b, c, d});
    const int lows = (a == low) + (b == low) + (c == low) + (d == low);
    const int highs = (a == high) + (b == high) + (c == high) + (d == high);
    if (low == high || lows != 2 || highs != 2) return std::nullopt;
    return std::pair{low, high};
}

}  // namespace

std::optional<PixelBox> rectanglePixels(const SpriteQuad& quad, const RenderTarget& target) {
    if (target.area.width <= 0 || target.area.height <= 0) return std::nullopt;
    const auto xs = twoValues(quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x);
    const auto ys = twoValues(quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y);
    if (!xs || !ys) return std::nullopt;
    // Its two triangles share the edge from bottom-right to top-left, which must be a diagonal, as
    // must the line of the other two corners, and bottom-right a third corner: then they are four.
    auto opposite = [](const SpriteVertex& a, const SpriteVertex& b) { return a.x != b.x && a.y != b.y; };
    auto same = [](const SpriteVertex& a, const SpriteVertex& b) { return a.x == b.x && a.y == b.y; };
    if (!opposite(quad.br, quad.tl) || !opposite(quad.bl, quad.tr) || same(quad.br, quad.bl) || same(quad.br, quad.tr))
        return std::nullopt;
    const double px = target.width / static_cast<double>(target.area.width);
    const double py = target.height / static_cast<double>(target.area.height);
    const auto left = firstCentreAfter(target.x + xs->first * px), right = firstCentreAfter(target.x + xs->second * px);
    const auto bottom = firstCentreAfter(target.y + ys->first * py), top = firstCentreAfter(target.y + ys->second * py);
    if (!left || !right || !bottom || !top) return std::nullopt;
    return overlap({*left, *bottom, *right - *left, *top - *bottom}, {target.x, target.y, target.width, target.height});
}

}  // namespace eng
