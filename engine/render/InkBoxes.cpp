#include "render/InkBoxes.h"

#include <algorithm>
#include <cmath>

#include "render/TexelToPixel.h"

namespace eng {
namespace {

// Below this many pixels saved a quad stays whole and keeps batching with its neighbours.
constexpr int kMinSavedPixels = 8192;

// Far past any target, near enough to stay an int.
double bounded(double value) { return std::clamp(value, -1e8, 1e8); }

// Whole pixels around the points, one pixel over on each side for rounding in the rasteriser.
PixelBox around(std::initializer_list<std::pair<double, double>> points) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (auto [x, y] : points) {
        x0 = std::min(x0, bounded(x)), y0 = std::min(y0, bounded(y));
        x1 = std::max(x1, bounded(x)), y1 = std::max(y1, bounded(y));
    }
    const int left = static_cast<int>(std::floor(x0)) - 1, bottom = static_cast<int>(std::floor(y0)) - 1;
    return {left, bottom, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - bottom};
}

// The pixels of texel box [s0, s1] x [t0, t1].
PixelBox pixelsOf(const TexelToPixel& m, double s0, double t0, double s1, double t1) {
    return around({{m.x(s0, t0), m.y(s0, t0)}, {m.x(s1, t0), m.y(s1, t0)}, {m.x(s0, t1), m.y(s0, t1)},
                   {m.x(s1, t1), m.y(s1, t1)}});
}

// A bilinear sample at texel coordinate c reads texels floor(c - 0.5) and the next; one texel
// over on each side of an ink range holds every sample that can read it.
double inkFrom(int begin) { return begin - 1.0; }
double inkTo(int end) { return end + 1.0; }

// Joins `box` to the box of the band beside it with the same columns, when there is one (the
// bands come top down or bottom up, as the picture stands).
void addBox(std::vector<PixelBox>& out, const PixelBox& box) {
    for (PixelBox& other : out) {
        if (other.x != box.x || other.width != box.width) continue;
        if (other.y + other.height == box.y || box.y + box.height == other.y) {
            other = {box.x, std::min(other.y, box.y), box.width, other.height + box.height};
            return;
        }
    }
    out.push_back(box);
}

// The target rows of the picture's band `i`: from the pixel edge nearest its first texel row to
// the one nearest its last, the first and last bands reaching past the picture. Neighbours share
// their edge, so the bands of a box cover each of its rows once.
std::pair<int, int> pixelRowsOf(const TexelToPixel& m, const std::vector<InkRows::Band>& bands, std::size_t i) {
    const double from = i == 0 ? -1e8 : bands[i].rows.begin, to = i + 1 == bands.size() ? 1e8 : bands[i].rows.end;
    const double a = bounded(m.oy + from * m.ty), b = bounded(m.oy + to * m.ty);
    return {static_cast<int>(std::lround(std::min(a, b))), static_cast<int>(std::lround(std::max(a, b)))};
}

// Horizontal bands of `box`, one a band of the picture, each cut to the runs of ink its pixel rows
// can sample, through no more boxes than the picture's band may have: at most kMaxBoxes in all.
std::vector<PixelBox> bands(const PixelBox& box, const TexelToPixel& m, const InkRows& ink, InkRows::Span columns) {
    std::vector<PixelBox> out;
    const std::vector<InkRows::Band>& inkBands = ink.bands();
    for (std::size_t i = 0; i < inkBands.size(); ++i) {
        const auto [from, to] = pixelRowsOf(m, inkBands, i);
        const int y0 = std::max(from, box.y), y1 = std::min(to, box.y + box.height);
        if (y0 >= y1) continue;
        // The texel rows the band's pixel centres map to, two texels over for sampling and rounding.
        const double ta = bounded((y0 - m.oy) / m.ty), tb = bounded((y1 - m.oy) / m.ty);
        const InkRows::Span rows{static_cast<int>(std::floor(std::min(ta, tb))) - 2,
                                 static_cast<int>(std::ceil(std::max(ta, tb))) + 2};
        std::vector<PixelBox> parts;
        for (const InkRows::Span& run : ink.columnsWithInk(rows, columns, inkBands[i].boxes)) {
            const PixelBox wide = pixelsOf(m, inkFrom(run.begin), std::min(ta, tb), inkTo(run.end), std::max(ta, tb));
            const PixelBox part = overlap({wide.x, y0, wide.width, y1 - y0}, box);
            if (part.area() > 0) parts.push_back(part);
        }
        // Left to right (a mirrored picture puts its runs the other way), touching ones as one:
        // no pixel is drawn twice.
        std::sort(parts.begin(), parts.end(), [](const PixelBox& a, const PixelBox& b) { return a.x < b.x; });
        for (std::size_t p = 0; p < parts.size(); ++p) {
            PixelBox part = parts[p];
            while (p + 1 < parts.size() && parts[p + 1].x <= part.x + part.width) {
                part.width = std::max(part.x + part.width, parts[p + 1].x + parts[p + 1].width) - part.x;
                ++p;
            }
            addBox(out, part);
        }
    }
    return out;
}

}  // namespace

PixelBox overlap(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {

// The boxes a quad may change pixels in, and every pixel of its rectangle in the target; none and
// nothing to weigh when it samples no ink at all.
struct Reach {
    std::vector<PixelBox> boxes;
    PixelBox whole;
    bool inkless = false;
};

std::optional<Reach> reachOf(const SpriteQuad& quad, const InkRows& ink, const RenderTarget& target) {
    if (ink.width() <= 0 || ink.height() <= 0) return std::nullopt;
    const std::optional<TexelToPixel> m = texelToPixel(quad, ink.width(), ink.height(), target);
    if (!m) return std::nullopt;
    const double s0 = bounded(std::min(quad.bl.u, quad.br.u) * static_cast<double>(ink.width()));
    const double s1 = bounded(std::max(quad.bl.u, quad.br.u) * static_cast<double>(ink.width()));
    const double t0 = bounded(std::min(quad.bl.v, quad.tl.v) * static_cast<double>(ink.height()));
    const double t1 = bounded(std::max(quad.bl.v, quad.tl.v) * static_cast<double>(ink.height()));
    const PixelBox whole = overlap(pixelsOf(*m, s0, t0, s1, t1), {target.x, target.y, target.width, target.height});
    // Texels the quad can sample, one over each side of the rectangle it shows.
    const InkRows::Span columns{static_cast<int>(std::floor(s0)) - 1, static_cast<int>(std::ceil(s1)) + 1};
    const InkRows::Span rows{static_cast<int>(std::floor(t0)) - 1, static_cast<int>(std::ceil(t1)) + 1};
    const InkRows::Span inkRows = ink.rowsWithInk(rows, columns);
    const std::vector<InkRows::Span> inkColumns = ink.columnsWithInk(inkRows, columns);
    if (inkRows.empty() || inkColumns.empty() || whole.area() == 0) return Reach{{}, whole, true};
    const PixelBox inked = overlap(pixelsOf(*m, inkFrom(inkColumns.front().begin), inkFrom(inkRows.begin),
                                            inkTo(inkColumns.back().end), inkTo(inkRows.end)),
                                   whole);
    return Reach{m->upright() ? bands(inked, *m, ink, columns) : std::vector<PixelBox>{inked}, whole};
}

}  // namespace

std::optional<std::vector<PixelBox>> inkBoxes(const SpriteQuad& quad, const InkRows& ink, const RenderTarget& target) {
    std::optional<Reach> reach = reachOf(quad, ink, target);
    if (!reach) return std::nullopt;
    int drawn = 0;
    for (const PixelBox& box : reach->boxes) drawn += box.area();
    if (!reach->inkless && reach->whole.area() - drawn < kMinSavedPixels) return std::nullopt;
    return std::move(reach->boxes);
}

std::optional<std::vector<PixelBox>> inkReach(const SpriteQuad& quad, const InkRows& ink, const RenderTarget& target) {
    std::optional<Reach> reach = reachOf(quad, ink, target);
    if (!reach) return std::nullopt;
    return std::move(reach->boxes);
}

}  // namespace eng
