/*
 * Draws the flat interface pieces with Cairo: buttons, tiles, cards, a dialog, a ribbon and a
 * star. Each drawing function takes its sizes from w and h, lays down a path and hands it to a
 * helper to be painted, so later shapes cover earlier ones. The three panel kinds start from the
 * same frame and add their own details on top. The table at the end ties a name to each drawing
 * function, and uiSubjects gives that table to the rest of the program.
 */
#include "art/UiArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// A round button in the entry's colour; the glyph is drawn over it.
void button(cairo_t* cr, const Entry& e, double w, double h) {
    // The shorter side sets the radius, so a wide entry still gets a true circle. Taking off one
    // line width leaves room for the outline at the edge.
    const double lw = outline(w, h), r = std::min(w, h) / 2 - lw;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    part(cr, fillOf(e), lw);
    highlight(cr, w / 2 - r * 0.4, h / 2 - r * 0.5, r * 0.3, r * 0.16);
}

// A rounded tile in the entry's colour (yes, no, ready, go).
void tile(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.3);
    part(cr, fillOf(e), lw);
    highlight(cr, w * 0.3, h * 0.22, w * 0.16, h * 0.06);
}

// A card: a frame in the entry's colour around a light field.
void frame(cairo_t* cr, const Entry& e, double w, double h) {
    // The light field is inset by 6% of the shorter side, 6 units on a 200 by 100 card, and what
    // stays uncovered around it is the coloured border.
    const double lw = outline(w, h), m = std::min(w, h) * 0.06;
    roundedRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.14);
    part(cr, fillOf(e), lw);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.1);
    flat(cr, fillOf(e).lighter(0.75), lw * 0.6);
}

// Keeps the stars in two bands, near 14% and 86% of the height, which leaves the middle of the
// card free.
void confetti(cairo_t* cr, double w, double h) {
    const Colour colours[] = {tone::pink, tone::yellow, tone::blue, tone::green, tone::orange};
    for (int i = 0; i < 14; ++i) {
        // 37 and 14 share no factor, so the 14 stars land in 14 different columns in a scattered
        // but repeatable order: i = 0 gives column 0, i = 1 gives column 9, i = 2 gives column 4.
        const double x = w * (0.08 + 0.84 * ((i * 37) % 14) / 13.0), y = h * (i % 2 ? 0.14 : 0.86);
        starPath(cr, x, y + (i % 3) * 4, h * 0.03, h * 0.013);
        flat(cr, colours[i % 5], 1);
    }
}

void card(cairo_t* cr, const Entry& e, double w, double h) {
    frame(cr, e, w, h);
    if (e.get("mood") == "happy") confetti(cr, w, h);
}

// The lose panel: a sad face with a tear.
void sadCard(cairo_t* cr, const Entry& e, double w, double h) {
    frame(cr, e, w, h);
    const double r = h * 0.2, cx = w / 2, cy = h * 0.4, lw = outline(w, h);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    part(cr, tone::yellow, lw);
    for (int side : {-1, 1}) {
        ellipsePath(cr, cx + side * r * 0.35, cy - r * 0.2, r * 0.09, r * 0.14);
        fillWith(cr, tone::ink);
        // The inner end of each brow sits higher than the outer one, which makes the look sad.
        cairo_move_to(cr, cx + side * r * 0.2, cy - r * 0.58);
        cairo_line_to(cr, cx + side * r * 0.5, cy - r * 0.45);
        line(cr, lw);
    }
    // Cairo's y axis points down, so the sweep from 1.2 to 1.8 pi passes over the top of the
    // circle and gives a mouth with drooping corners.
    cairo_arc(cr, cx, cy + r * 0.55, r * 0.35, 1.2 * kPi, 1.8 * kPi);
    line(cr, lw * 1.2);
    cairo_move_to(cr, cx + r * 0.38, cy);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.15, cx + r * 0.3, cy + r * 0.25, cx + r * 0.38, cy + r * 0.25);
    cairo_curve_to(cr, cx + r * 0.46, cy + r * 0.25, cx + r * 0.46, cy + r * 0.15, cx + r * 0.38, cy);
    flat(cr, tone::water, lw * 0.5);
}

// The dialog: a card whose title place is dark enough for the game's white words.
void dialog(cairo_t* cr, const Entry& e, double w, double h) {
    frame(cr, e, w, h);
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.07, h * 0.19, w * 0.86, h * 0.44, h * 0.08);
    part(cr, fillOf(e).darker(0.45), lw * 0.7);
}

// A ribbon banner for the title words, its ends folded back.
void banner(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h), top = h * 0.2, bottom = h * 0.8;
    for (int side : {-1, 1}) {
        // The ribbon ends reach in to 16% and 84% of the width, while the front band covers 10% to
        // 90%. They must be drawn first so that the band hides their inner edges.
        const double x = side < 0 ? 0 : w, in = side < 0 ? w * 0.16 : w * 0.84;
        cairo_move_to(cr, in, top + h * 0.12);
        cairo_line_to(cr, x + -side * lw, top + h * 0.12);
        cairo_line_to(cr, x + -side * w * 0.06, (top + bottom) / 2 + h * 0.12);
        cairo_line_to(cr, x + -side * lw, bottom + h * 0.12);
        cairo_line_to(cr, in, bottom + h * 0.12);
        cairo_close_path(cr);
        part(cr, fillOf(e).darker(0.75), lw);
    }
    cairo_move_to(cr, w * 0.1, top);
    cairo_curve_to(cr, w * 0.35, top - h * 0.12, w * 0.65, top - h * 0.12, w * 0.9, top);
    cairo_line_to(cr, w * 0.9, bottom);
    cairo_curve_to(cr, w * 0.65, bottom - h * 0.12, w * 0.35, bottom - h * 0.12, w * 0.1, bottom);
    cairo_close_path(cr);
    part(cr, fillOf(e), lw);
    highlight(cr, w * 0.3, top + h * 0.06, w * 0.14, h * 0.03);
}

// A shining star; face=smile gives it a happy face.
void bigStar(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h), r = std::min(w, h) * 0.5 - lw, cx = w / 2, cy = h * 0.53;
    starPath(cr, cx, cy, r, r * 0.5);
    part(cr, tone::gold, lw);
    highlight(cr, cx - r * 0.2, cy - r * 0.35, r * 0.1, r * 0.06);
    if (e.get("face") != "smile") return;
    for (int side : {-1, 1}) {
        ellipsePath(cr, cx + side * r * 0.16, cy - r * 0.02, r * 0.05, r * 0.08);
        fillWith(cr, tone::ink);
        ellipsePath(cr, cx + side * r * 0.3, cy + r * 0.12, r * 0.07, r * 0.04);
        fillWith(cr, tone::blush);
    }
    // This sweep passes through the bottom of the circle, so the mouth curves up, the reverse of
    // the one in sadCard.
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.14, 0.15 * kPi, 0.85 * kPi);
    line(cr, lw);
}

const Subject kSubjects[] = {
    {"button", button}, {"tile", tile},     {"card", card},     {"sadcard", sadCard},
    {"dialog", dialog}, {"banner", banner}, {"bigstar", bigStar},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const Subject> uiSubjects() { return kSubjects; }

}  // namespace assetgen
