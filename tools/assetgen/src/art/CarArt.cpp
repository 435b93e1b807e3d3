/*
 * Draws the car, its wheel, the exhaust puff and the house as cairo pictures. carSubjects hands
 * out the table that pairs a name with each drawing function, and a function gets the picture's
 * width and height and places its shapes as fractions of them. Later shapes cover earlier ones, so
 * the order of the calls sets what lies in front.
 */
#include "art/CarArt.h"

#include <algorithm>
#include <cmath>

#include "Outline.h"
#include "Pen.h"
#include "art/Look.h"
#include "art/Princess.h"

namespace assetgen {

namespace {

using namespace look;

// The car's body in the entry's colour, arches over its wheels (wheels= the two wheel centres
// in pixels from the lower left, where the game puts the wheel pictures), the princess at the
// window; frames bob the body.
void car(cairo_t* cr, const Entry& e, double w, double h) {
    // Even frames sit at 0 and odd ones 3 pixels lower; wheels= must give at least two points, as
    // both are read by index below.
    const double lw = outline(w, h), bob = (e.frame % 2) * 3;
    auto wheels = parsePoints(e.get("wheels"), e.source);
    // Wheel heights count up from the bottom while cairo's y runs down, so the lower wheel sets
    // the body's base, 10 pixels beneath its centre.
    const double base = h - std::min(wheels[0].y, wheels[1].y) - 10 + bob;
    cairo_move_to(cr, w * 0.3, base - h * 0.45);
    cairo_curve_to(cr, w * 0.35, base - h * 0.75, w * 0.62, base - h * 0.75, w * 0.7, base - h * 0.45);
    cairo_close_path(cr);
    part(cr, fillOf(e).lighter(0.2), lw);
    // The head's point (50, 56) lands at mid-width, 5 pixels below the body's top edge, so the
    // body painted next hides the join.
    const double k = h * 0.005, chin = base - h * 0.48 + 5;
    cairo_save(cr);
    cairo_translate(cr, w * 0.5 - 50 * k, chin - 56 * k);
    cairo_scale(cr, k, k);
    drawPrincessHead(cr, static_cast<int>(e.number("who", 1)), "smile");
    cairo_restore(cr);
    roundedRect(cr, w * 0.04, base - h * 0.48, w * 0.92, h * 0.42, h * 0.16);
    part(cr, fillOf(e), lw);
    for (const Point& p : wheels) {
        // From pi to 2 pi is the upper half circle, because cairo's y runs down.
        cairo_arc(cr, p.x, h - p.y + bob, 52, kPi, 2 * kPi);
        cairo_close_path(cr);
        flat(cr, tone::charcoal, lw);
    }
    ellipsePath(cr, w * 0.93, base - h * 0.32, w * 0.03, h * 0.05);
    flat(cr, tone::yellow, lw * 0.6);
    highlight(cr, w * 0.3, base - h * 0.4, w * 0.15, h * 0.03);
}

void wheel(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h), r = std::min(w, h) / 2 - lw;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    part(cr, tone::charcoal, lw);
    cairo_arc(cr, w / 2, h / 2, r * 0.55, 0, 2 * kPi);
    part(cr, tone::metal, lw);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a) * r * 0.5, h / 2 + std::sin(a) * r * 0.5);
        line(cr, lw);
    }
    cairo_arc(cr, w / 2, h / 2, r * 0.15, 0, 2 * kPi);
    flat(cr, tone::red, lw * 0.6);
}

// A puff of exhaust, bigger each frame.
void puff(cairo_t* cr, const Entry& e, double w, double h) {
    // Radius is 0.15, 0.2 and 0.25 of h in frames 0, 1 and 2.
    const double k = 0.6 + 0.2 * e.frame;
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * (0.3 + 0.2 * i), h * (0.55 - 0.08 * (i % 2)), h * 0.25 * k, 0, 2 * kPi);
        flat(cr, Colour{0.9, 0.9, 0.93, 0.85}, outline(w, h) * 0.6);
    }
}

void house(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    // The chimney comes first so that the roof covers its foot.
    roundedRect(cr, w * 0.68, h * 0.08, w * 0.1, h * 0.3, 4);
    part(cr, tone::red.darker(0.8), lw);
    cairo_rectangle(cr, w * 0.1, h * 0.38, w * 0.8, h * 0.6);
    part(cr, Colour{1.0, 0.9, 0.7}, lw);
    cairo_move_to(cr, w * 0.02, h * 0.42);
    cairo_line_to(cr, w * 0.5, lw);
    cairo_line_to(cr, w * 0.98, h * 0.42);
    cairo_close_path(cr);
    part(cr, tone::red, lw);
    roundedRect(cr, w * 0.42, h * 0.62, w * 0.16, h * 0.36, 10);
    part(cr, tone::wood, lw);
    for (double x : {0.16, 0.66}) {
        cairo_rectangle(cr, w * x, h * 0.52, w * 0.18, h * 0.2);
        part(cr, tone::sky, lw);
        cairo_move_to(cr, w * (x + 0.09), h * 0.52);
        cairo_line_to(cr, w * (x + 0.09), h * 0.72);
        cairo_move_to(cr, w * x, h * 0.62);
        cairo_line_to(cr, w * (x + 0.18), h * 0.62);
        line(cr, lw * 0.7);
    }
}

const Subject kSubjects[] = {{"car", car}, {"wheel", wheel}, {"puff", puff}, {"house", house}};

}  // namespace

std::span<const Subject> carSubjects() { return kSubjects; }

}  // namespace assetgen
