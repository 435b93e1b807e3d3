/*
 * Draws a sauce's ingredients as vector pictures with cairo and lists them by name in one table. A
 * drawing function receives the context and the picture's size and places its shapes as fractions
 * of width and height, so the picture follows its box. Shapes go down from back to front: a path
 * is built, then shaded, filled or stroked by the shared helpers, which clear it before the next
 * begins. Soy and oil share one bottle routine and differ only in the colours they pass.
 */
#include "art/IngredientArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

void garlic(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    // The cloves are centred at 0.33, 0.5 and 0.67 of the width with a radius of 0.2, so they
    // overlap, and a later one covers the edge of the one before. The outer two are slightly
    // darker, which brings the middle one forward.
    for (int i = -1; i <= 1; ++i) {
        ellipsePath(cr, w * (0.5 + i * 0.17), h * 0.58, w * 0.2, h * 0.3);
        part(cr, i ? tone::white.darker(0.93) : tone::white, lw);
    }
    cairo_move_to(cr, w * 0.45, h * 0.3);
    cairo_curve_to(cr, w * 0.45, h * 0.15, w * 0.5, h * 0.1, w * 0.55, h * 0.06);
    cairo_line_to(cr, w * 0.58, h * 0.3);
    cairo_close_path(cr);
    part(cr, Colour{0.9, 0.86, 0.75}, lw);
}

void lemon(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.06, h * 0.55);
    // A curve reaches three quarters of the way to its control points here, so the lemon's top is
    // at 0.55 - 0.75 * 0.4 = 0.25h, not at 0.15h.
    cairo_curve_to(cr, w * 0.2, h * 0.15, w * 0.8, h * 0.15, w * 0.94, h * 0.55);
    cairo_curve_to(cr, w * 0.8, h * 0.95, w * 0.2, h * 0.95, w * 0.06, h * 0.55);
    cairo_close_path(cr);
    part(cr, tone::yellow, lw);
    ellipsePath(cr, w * 0.62, h * 0.2, w * 0.14, h * 0.07);
    part(cr, tone::green, lw * 0.7);
    highlight(cr, w * 0.35, h * 0.4, w * 0.12, h * 0.06);
}

void chili(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.25, h * 0.25);
    cairo_curve_to(cr, w * 0.9, h * 0.2, w * 0.95, h * 0.7, w * 0.6, h * 0.92);
    cairo_curve_to(cr, w * 0.75, h * 0.6, w * 0.6, h * 0.42, w * 0.22, h * 0.45);
    cairo_close_path(cr);
    part(cr, tone::red, lw);
    cairo_move_to(cr, w * 0.22, h * 0.35);
    cairo_curve_to(cr, w * 0.12, h * 0.3, w * 0.1, h * 0.15, w * 0.18, h * 0.08);
    line(cr, lw * 2.2, tone::leaf);
    highlight(cr, w * 0.55, h * 0.32, w * 0.1, h * 0.04);
}

void salt(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.28, h * 0.32, w * 0.44, h * 0.6, w * 0.1);
    part(cr, tone::white, lw);
    // The cap's base at 0.34h lies just below the body's top at 0.32h, so no gap shows between
    // them.
    cairo_move_to(cr, w * 0.28, h * 0.34);
    cairo_curve_to(cr, w * 0.28, h * 0.08, w * 0.72, h * 0.08, w * 0.72, h * 0.34);
    cairo_close_path(cr);
    part(cr, tone::metal, lw);
    for (int i = -1; i <= 1; ++i) {
        // cairo_arc draws a line from the current point if there is one, so the path must be empty
        // before each hole.
        cairo_arc(cr, w * (0.5 + i * 0.1), h * 0.22, w * 0.025, 0, 2 * kPi);
        fillWith(cr, tone::ink);
    }
    roundedRect(cr, w * 0.34, h * 0.55, w * 0.32, h * 0.18, w * 0.04);
    fillWith(cr, tone::blue.lighter(0.3));
}

void shallot(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.5, h * 0.12);
    cairo_curve_to(cr, w * 0.55, h * 0.35, w * 0.95, h * 0.45, w * 0.85, h * 0.72);
    cairo_curve_to(cr, w * 0.75, h * 0.95, w * 0.25, h * 0.95, w * 0.15, h * 0.72);
    cairo_curve_to(cr, w * 0.05, h * 0.45, w * 0.45, h * 0.35, w * 0.5, h * 0.12);
    cairo_close_path(cr);
    part(cr, tone::purple.lighter(0.25), lw);
    for (double x : {0.38, 0.62}) {
        cairo_move_to(cr, w * 0.5, h * 0.3);
        cairo_curve_to(cr, w * x, h * 0.5, w * x, h * 0.7, w * 0.5, h * 0.88);
        line(cr, lw * 0.6, tone::purple.darker(0.7));
    }
    cairo_move_to(cr, w * 0.5, h * 0.14);
    cairo_line_to(cr, w * 0.56, h * 0.04);
    line(cr, lw * 1.5, tone::green);
}

// A bottle: body colour, cap colour; a round mark stands where a label's words would be.
void bottle(cairo_t* cr, double w, double h, const Colour& body, const Colour& cap, const Colour& mark) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.38, h * 0.1);
    cairo_line_to(cr, w * 0.38, h * 0.3);
    cairo_curve_to(cr, w * 0.15, h * 0.36, w * 0.15, h * 0.4, w * 0.15, h * 0.5);
    cairo_line_to(cr, w * 0.15, h * 0.9);
    cairo_curve_to(cr, w * 0.15, h * 0.96, w * 0.85, h * 0.96, w * 0.85, h * 0.9);
    cairo_line_to(cr, w * 0.85, h * 0.5);
    cairo_curve_to(cr, w * 0.85, h * 0.4, w * 0.85, h * 0.36, w * 0.62, h * 0.3);
    cairo_line_to(cr, w * 0.62, h * 0.1);
    cairo_close_path(cr);
    part(cr, body, lw);
    roundedRect(cr, w * 0.34, h * 0.03, w * 0.32, h * 0.1, w * 0.05);
    part(cr, cap, lw);
    // The radius comes from the shorter side, which keeps the mark a true circle in a tall, narrow
    // picture.
    cairo_arc(cr, w * 0.5, h * 0.68, std::min(w, h) * 0.18, 0, 2 * kPi);
    flat(cr, tone::white, lw * 0.6);
    cairo_arc(cr, w * 0.5, h * 0.68, std::min(w, h) * 0.09, 0, 2 * kPi);
    fillWith(cr, mark);
    highlight(cr, w * 0.28, h * 0.6, w * 0.05, h * 0.14);
}

void soy(cairo_t* cr, const Entry&, double w, double h) {
    bottle(cr, w, h, Colour{0.35, 0.2, 0.12}, tone::red, Colour{0.35, 0.2, 0.12});
}

void oil(cairo_t* cr, const Entry&, double w, double h) { bottle(cr, w, h, tone::gold, tone::green, tone::gold); }

// The name is separate from the function: "pepper" is drawn by chili.
const Subject kSubjects[] = {
    {"garlic", garlic}, {"lemon", lemon}, {"pepper", chili}, {"salt", salt},
    {"shallot", shallot}, {"soy", soy},   {"oil", oil},
};

}  // namespace

std::span<const Subject> ingredientSubjects() { return kSubjects; }

}  // namespace assetgen
