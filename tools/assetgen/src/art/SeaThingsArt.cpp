#include "art/SeaThingsArt.h"

#include <algorithm>
#include <cmath>

#include "Outline.h"
#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// The outline points as a path, rounded at the corners so the thing looks soft.
void softOutline(cairo_t* cr, const Entry& e, double h) {
    auto pts = parsePoints(e.get("points"), e.source);
    const size_t n = pts.size();
    auto mid = [&](size_t i) {
        const Point& a = pts[i % n];
        const Point& b = pts[(i + 1) % n];
        return Point{(a.x + b.x) / 2, h - (a.y + b.y) / 2};
    };
    Point start = mid(0);
    cairo_move_to(cr, start.x, start.y);
    for (size_t i = 1; i <= n; ++i) {
        const Point& c = pts[i % n];
        Point m = mid(i);
        cairo_curve_to(cr, c.x, h - c.y, c.x, h - c.y, m.x, m.y);
    }
    cairo_close_path(cr);
}

// The surf board: a long rounded board with a stripe down its middle.
void board(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    softOutline(cr, e, h);
    part(cr, fillOf(e), lw);
    cairo_move_to(cr, w * 0.12, h * 0.52);
    cairo_curve_to(cr, w * 0.4, h * 0.42, w * 0.7, h * 0.42, w * 0.9, h * 0.5);
    line(cr, lw * 2, tone::white);
    highlight(cr, w * 0.45, h * 0.3, w * 0.2, h * 0.05);
}

// A rock rising from the sea, foam at its foot.
void rock(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    softOutline(cr, e, h);
    part(cr, fillOf(e), lw);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * (0.25 + 0.2 * i), h * (0.3 + 0.15 * (i % 2)));
        cairo_line_to(cr, w * (0.32 + 0.2 * i), h * (0.42 + 0.15 * (i % 2)));
        line(cr, lw * 0.8, fillOf(e).darker(0.7));
    }
    highlight(cr, w * 0.4, h * 0.25, w * 0.12, h * 0.04);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, w * (0.15 + 0.23 * i), h - lw * 2, std::min(w, h) * 0.08, kPi, 2 * kPi);
        flat(cr, tone::white, lw * 0.6);
    }
}

// A buoy: red and white bands and a light on top.
void buoy(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    softOutline(cr, e, h);
    part(cr, fillOf(e), lw);
    cairo_save(cr);
    softOutline(cr, e, h);
    cairo_clip(cr);
    for (double y : {0.45, 0.75}) {
        cairo_rectangle(cr, 0, h * y, w, h * 0.12);
        fillWith(cr, tone::white);
    }
    cairo_restore(cr);
    cairo_arc(cr, w / 2, h * 0.2, std::min(w, h) * 0.1, 0, 2 * kPi);
    flat(cr, tone::yellow, lw * 0.6);
}

// A floating log, its cut end showing rings.
void floatingLog(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    softOutline(cr, e, h);
    part(cr, tone::wood, lw);
    ellipsePath(cr, w * 0.78, h * 0.5, w * 0.14, h * 0.3);
    part(cr, tone::wood.lighter(0.4), lw);
    ellipsePath(cr, w * 0.78, h * 0.5, w * 0.06, h * 0.13);
    line(cr, lw * 0.6);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, w * 0.15, h * (0.38 + 0.22 * i));
        cairo_line_to(cr, w * 0.55, h * (0.36 + 0.22 * i));
        line(cr, lw * 0.6, tone::bark);
    }
}

// A life ring floating: red and white quarters round a hole.
void ring(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w / 2 - lw, h / 2 - lw);
        cairo_arc(cr, 0, 0, 1, q * kPi / 2, (q + 1) * kPi / 2);
        cairo_arc_negative(cr, 0, 0, 0.5, (q + 1) * kPi / 2, q * kPi / 2);
        cairo_close_path(cr);
        cairo_restore(cr);
        part(cr, q % 2 ? tone::white : tone::red, lw);
    }
}

const Subject kSubjects[] = {
    {"surfboard", board}, {"rock", rock}, {"buoy", buoy}, {"log", floatingLog}, {"ring", ring},
};

}  // namespace

std::span<const Subject> seaThingsSubjects() { return kSubjects; }

}  // namespace assetgen
