/*
 * Holds the shared drawing style: outline weight, colour mixing, shading and soft light and
 * shadow. The filling helpers keep the current path so that the stroke after them can follow the
 * same edge and then clear it.
 */
#include "art/Look.h"

#include <algorithm>

#include "Pen.h"

namespace assetgen::look {

// Sides under 42 pixels get 1.5, sides over 126 get 4.5; a shorter side of 84 gives 3.
double outline(double w, double h) { return std::clamp(std::min(w, h) / 28.0, 1.5, 4.5); }

Colour mix(const Colour& c, const Colour& d, double t) {
    return {c.r + (d.r - c.r) * t, c.g + (d.g - c.g) * t, c.b + (d.b - c.b) * t, c.a + (d.a - c.a) * t};
}

void shade(cairo_t* cr, const Colour& c) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The gradient spans the path's own extents and leans a quarter of its width to the right, so
    // each part is lit by itself.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.25, y1);
    const Colour top = c.lighter(0.3), bottom = c.darker(0.82);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this only drops ours.
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
}

void part(cairo_t* cr, const Colour& c, double width) {
    shade(cr, c);
    line(cr, width);
}

void flat(cairo_t* cr, const Colour& c, double width) {
    c.use(cr);
    cairo_fill_preserve(cr);
    line(cr, width);
}

void line(cairo_t* cr, double width, const Colour& c) { strokeWith(cr, c, width); }

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipsePath(cr, cx, cy, rx, ry);
    fillWith(cr, Colour{1, 1, 1, 0.5});
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipsePath(cr, cx, cy, rx, ry);
    fillWith(cr, Colour{0.1, 0.05, 0.1, 0.18});
}

}  // namespace assetgen::look
