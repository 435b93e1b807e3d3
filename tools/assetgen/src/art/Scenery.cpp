/*
 * Small pieces of landscape that scenes put together, each painted at once onto the cairo context.
 * Apart from the sky, they take a position and a size, so one shape serves near and far. They keep
 * no state, and what is called later covers what is there.
 */
#include "art/Scenery.h"

#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen::scenery {

using namespace look;

void sky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up only the one taken at
    // creation.
    cairo_pattern_destroy(p);
}

// All puffs go into one path and one fill; filled one by one, the slightly transparent white would
// show denser where they overlap.
void cloud(cairo_t* cr, double x, double y, double s) {
    const double puffs[][3] = {{-0.6, 0.1, 0.4}, {-0.15, -0.15, 0.55}, {0.4, 0, 0.45}, {0.8, 0.15, 0.3}};
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * kPi);
    }
    fillWith(cr, Colour{1, 1, 1, 0.9});
}

// Both control points of a hump lie at y - wave, so its crest rises only three quarters of that: a
// wave of 0.08 h lifts it by 0.06 h.
void hills(cairo_t* cr, double w, double h, double y, double wave, const Colour& c) {
    cairo_move_to(cr, 0, y);
    for (int i = 0; i < 4; ++i)
        cairo_curve_to(cr, w * (i + 0.3) / 4, y - wave, w * (i + 0.7) / 4, y - wave, w * (i + 1) / 4, y);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    part(cr, c, 3);
}

// Here y is the foot of the trunk, and the foliage tops out 1.8 s above it, hiding the trunk's
// upper end.
void tree(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x - s * 0.12, y - s * 0.9, s * 0.24, s * 0.9, s * 0.06);
    part(cr, tone::bark, 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - s * 1.25, s * 0.55, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - s * 0.4, y - s * 0.95, s * 0.38, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.4, y - s * 0.95, s * 0.38, 0, 2 * kPi);
    part(cr, tone::leaf, 3);
    highlight(cr, x - s * 0.2, y - s * 1.5, s * 0.15, s * 0.08);
}

void flower(cairo_t* cr, double x, double y, double s, const Colour& petals) {
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + s * 0.45 * std::cos(i * 2 * kPi / 5), y + s * 0.45 * std::sin(i * 2 * kPi / 5), s * 0.35, 0, 2 * kPi);
    }
    flat(cr, petals, 1.5);
    cairo_arc(cr, x, y, s * 0.25, 0, 2 * kPi);
    fillWith(cr, tone::yellow);
}

// Each crest is 1.4 s long in a step of 2 s. One that starts just before x1 runs past it, and s
// must be positive for the loop to end.
void waves(cairo_t* cr, double x0, double x1, double y, double s, const Colour& foam) {
    for (double x = x0; x < x1; x += s * 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * 0.5, y - s * 0.7, x + s * 1.2, y - s * 0.6, x + s * 1.4, y - s * 0.1);
        line(cr, 3, foam);
    }
}

}  // namespace assetgen::scenery
