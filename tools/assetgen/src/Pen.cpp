/*
 * Turns an entry's colour and width settings into cairo fills and strokes, and builds the paths
 * they are applied to. The path functions only add to the current path; a caller follows them with
 * fillAndStroke, fillWith or strokeWith, which paint it and leave the path empty.
 */
#include "Pen.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Colour fillOf(const Entry& e) {
    if (e.has("palette")) {
        auto palette = Colour::parseList(e.get("palette"));
        // Variants wrap around the palette: with three colours, variant 7 takes index 1.
        return palette[static_cast<size_t>(e.variant) % palette.size()];
    }
    return Colour::parseList(e.get("fill", "#cccccc")).front();
}

Colour strokeOf(const Entry& e) {
    return e.has("outline") ? Colour::parse(e.get("outline")) : fillOf(e).darker(0.55);
}

double lineWidth(const Entry& e, double w, double h) {
    // The default never falls below 2 pixels: 200 by 100 gives 5, while 30 by 30 gives 2 instead
    // of 1.5.
    return e.number("width", std::max(2.0, std::min(w, h) * 0.05));
}

void fillAndStroke(cairo_t* cr, const Entry& e, double w, double h) {
    auto fills = Colour::parseList(e.get("fill", "#cccccc"));
    // A palette overrides the gradient with one flat colour. Needing two fills also keeps the
    // divisor below from being zero.
    if (fills.size() >= 2 && !e.has("palette")) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        for (size_t i = 0; i < fills.size(); ++i) {
            const Colour& c = fills[i];
            cairo_pattern_add_color_stop_rgba(p, double(i) / double(fills.size() - 1), c.r, c.g, c.b, c.a);
        }
        cairo_set_source(cr, p);
        // The context holds its own reference to the pattern, so ours can go at once.
        cairo_pattern_destroy(p);
    } else {
        fillOf(e).use(cr);
    }
    cairo_fill_preserve(cr);
    strokeOf(e).use(cr);
    cairo_set_line_width(cr, lineWidth(e, w, h));
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner. The arcs then supply the straight sides by joining up with each other.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Ten corners 36 degrees apart, starting straight up, alternate between the outer and
        // inner radius.
        double a = -kPi / 2 + i * kPi / 5;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring before the caller strokes keeps the outline evenly wide, since the scale has then
    // shaped the path but not the pen. Both radii must be non-zero for the scale to be valid.
    cairo_restore(cr);
}

void pointsPath(cairo_t* cr, const std::vector<Point>& points, double h) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) cairo_move_to(cr, points[i].x, h - points[i].y);
        else cairo_line_to(cr, points[i].x, h - points[i].y);
    }
    cairo_close_path(cr);
}

void strokeWith(cairo_t* cr, const Colour& c, double width) {
    c.use(cr);
    cairo_set_line_width(cr, width);
    // The round cap and join stay set on the context after this call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillWith(cairo_t* cr, const Colour& c) {
    c.use(cr);
    cairo_fill(cr);
}

}  // namespace assetgen
