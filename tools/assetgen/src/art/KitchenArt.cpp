#include "art/KitchenArt.h"

#include <algorithm>
#include <cmath>

#include "Outline.h"
#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// A pot seen from the front and a little above: its rim an ellipse at rimY, handles at the sides.
void potBody(cairo_t* cr, double w, double h, double rimY, const Colour& c) {
    const double lw = outline(w, h);
    for (int side : {-1, 1}) {
        roundedRect(cr, w / 2 + side * w * 0.42 - w * 0.07, rimY + h * 0.08, w * 0.14, h * 0.1, h * 0.05);
        part(cr, c.darker(0.7), lw);
    }
    cairo_move_to(cr, w * 0.1, rimY);
    cairo_line_to(cr, w * 0.14, h * 0.85);
    cairo_curve_to(cr, w * 0.2, h - lw, w * 0.8, h - lw, w * 0.86, h * 0.85);
    cairo_line_to(cr, w * 0.9, rimY);
    cairo_close_path(cr);
    part(cr, c, lw);
    ellipsePath(cr, w / 2, rimY, w * 0.4, h * 0.12);
    part(cr, c.darker(0.45), lw);
    highlight(cr, w * 0.25, rimY + h * 0.3, w * 0.04, h * 0.14);
}

void pot(cairo_t* cr, const Entry& e, double w, double h) { potBody(cr, w, h, h * 0.2, fillOf(e)); }

// The stew in the pot's mouth, bubbling.
void stew(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    ellipsePath(cr, w / 2, h * 0.2, w * 0.38, h * 0.1);
    part(cr, fillOf(e), lw * 0.6);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, w * (0.3 + 0.1 * i), h * (0.19 + 0.03 * (i % 2)), h * 0.025, 0, 2 * kPi);
        flat(cr, fillOf(e).lighter(0.4), lw * 0.4);
    }
}

// Water in the washing pot: a pool with ripples that move with the frame.
void water(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    ellipsePath(cr, w / 2, h / 2, w / 2 - lw, h / 2 - lw);
    shade(cr, Colour{0.45, 0.75, 0.98, 0.75});
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        const double k = 0.25 + 0.22 * i + 0.05 * e.frame;
        ellipsePath(cr, w / 2, h / 2, w / 2 * k, h / 2 * k);
        line(cr, lw * 0.7, Colour{1, 1, 1, 0.7});
    }
}

// The water bottle; from the second frame on, water leaps from its mouth.
void waterBottle(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.15, h * 0.22, w * 0.7, h * 0.74, w * 0.2);
    part(cr, Colour{0.6, 0.88, 1.0, 0.9}, lw);
    roundedRect(cr, w * 0.2, h * (0.45 + 0.06 * e.frame), w * 0.6, h * (0.48 - 0.06 * e.frame), w * 0.15);
    fillWith(cr, Colour{0.3, 0.6, 0.95, 0.8});
    roundedRect(cr, w * 0.32, h * 0.1, w * 0.36, h * 0.14, w * 0.06);
    part(cr, tone::blue, lw);
    highlight(cr, w * 0.3, h * 0.4, w * 0.06, h * 0.12);
    for (int i = 0; i < e.frame; ++i) {
        ellipsePath(cr, w * (0.35 + 0.15 * i), h * (0.07 - 0.015 * i), w * 0.06, h * 0.03);
        flat(cr, tone::water, lw * 0.4);
    }
}

// A plate from the side (dish) or above (plate): white with a rim.
void plate(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    ellipsePath(cr, w / 2, h / 2, w / 2 - lw, h / 2 - lw);
    part(cr, tone::white, lw);
    ellipsePath(cr, w / 2, h / 2, w * 0.34, h * 0.3);
    flat(cr, tone::white.darker(0.93), lw * 0.5);
}

// A pointing hand, the fingertip at the top centre.
void hand(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.18, h * 0.45, w * 0.66, h * 0.5, w * 0.22);
    part(cr, tone::skin, lw);
    roundedRect(cr, w * 0.4, lw, w * 0.22, h * 0.6, w * 0.11);
    part(cr, tone::skin, lw);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, w * (0.62 + 0.1 * i), h * 0.55);
        cairo_line_to(cr, w * (0.62 + 0.1 * i), h * 0.7);
        line(cr, lw * 0.7);
    }
    ellipsePath(cr, w * 0.51, h * 0.07, w * 0.06, h * 0.035);
    fillWith(cr, Colour{1, 0.93, 0.9});
}

// The knife: its blade is the entry's points (the edge the cutting step aims), a wooden handle
// carries on along the blade.
void knife(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    auto pts = parsePoints(e.get("points"), e.source);
    pointsPath(cr, pts, h);
    part(cr, tone::metal, lw);
    const double bx = (pts[1].x + pts[2].x) / 2, by = h - (pts[1].y + pts[2].y) / 2;
    const double dx = bx - (pts[0].x + pts[3].x) / 2, dy = by - (h - (pts[0].y + pts[3].y) / 2);
    const double len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + ux * h * 0.22, by + uy * h * 0.22);
    line(cr, w * 0.24);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + ux * h * 0.22, by + uy * h * 0.22);
    line(cr, w * 0.24 - 2 * lw, tone::wood);
}

void board(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, h * 0.12);
    part(cr, tone::wood.lighter(0.2), lw);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, w * 0.08, h * i / 4.0);
        cairo_curve_to(cr, w * 0.4, h * i / 4.0 - h * 0.04, w * 0.6, h * i / 4.0 + h * 0.04, w * 0.82, h * i / 4.0);
        line(cr, lw * 0.6, tone::wood.darker(0.8));
    }
    cairo_arc(cr, w * 0.92, h / 2, h * 0.05, 0, 2 * kPi);
    flat(cr, tone::wood.darker(0.6), lw * 0.6);
}

// The basting brush: handle from the top left, bristles at the lower right.
void brush(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.12, h * 0.06);
    cairo_line_to(cr, w * 0.72, h * 0.72);
    line(cr, w * 0.16);
    cairo_move_to(cr, w * 0.12, h * 0.06);
    cairo_line_to(cr, w * 0.72, h * 0.72);
    line(cr, w * 0.16 - 2 * lw, tone::wood);
    cairo_move_to(cr, w * 0.62, h * 0.68);
    cairo_line_to(cr, w * 0.78, h * 0.6);
    cairo_line_to(cr, w - lw, h * 0.92);
    cairo_line_to(cr, w * 0.86, h - lw);
    cairo_close_path(cr);
    part(cr, tone::orange.lighter(0.3), lw);
}

// A kettle grill on legs with sausages on its grate; the palette's second colour is its lid-up
// look for the pressed button.
void grill(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    for (double x : {0.3, 0.5, 0.7}) {
        cairo_move_to(cr, w * 0.5, h * 0.6);
        cairo_line_to(cr, w * x, h * 0.95);
        line(cr, lw * 1.6);
    }
    cairo_move_to(cr, w * 0.1, h * 0.4);
    cairo_curve_to(cr, w * 0.12, h * 0.75, w * 0.88, h * 0.75, w * 0.9, h * 0.4);
    cairo_close_path(cr);
    part(cr, fillOf(e), lw);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * (0.35 + 0.15 * i), h * 0.33);
        cairo_curve_to(cr, w * (0.3 + 0.15 * i), h * 0.25, w * (0.4 + 0.15 * i), h * 0.2, w * (0.35 + 0.15 * i), h * 0.12);
        line(cr, lw * 1.2, Colour{1, 1, 1, 0.8});
    }
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, w * (0.2 + 0.2 * i), h * 0.34, w * 0.18, h * 0.07, h * 0.035);
        part(cr, Colour{0.72, 0.36, 0.16}, lw * 0.8);
    }
    cairo_move_to(cr, w * 0.08, h * 0.41);
    cairo_line_to(cr, w * 0.92, h * 0.41);
    line(cr, lw * 1.4, tone::metal.darker(0.8));
}

// The cook choice: a pot of stew with steam.
void cookPot(cairo_t* cr, const Entry& e, double w, double h) {
    potBody(cr, w, h, h * 0.45, tone::red);
    ellipsePath(cr, w / 2, h * 0.45, w * 0.36, h * 0.08);
    fillWith(cr, fillOf(e));
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.35 + 0.15 * i);
        cairo_move_to(cr, x, h * 0.38);
        cairo_curve_to(cr, x - w * 0.06, h * 0.28, x + w * 0.06, h * 0.2, x, h * 0.08);
        line(cr, outline(w, h) * 1.4, tone::white);
    }
}

// A soft flame for the fire's particles: hot yellow core, orange and red outside.
void flame(cairo_t* cr, const Entry&, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.6, 0, w / 2, h * 0.6, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.5, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.55, 0.1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.12, 0.05, 0);
    cairo_move_to(cr, w / 2, 0);
    cairo_curve_to(cr, w * 0.8, h * 0.35, w, h * 0.6, w * 0.85, h * 0.85);
    cairo_curve_to(cr, w * 0.7, h, w * 0.3, h, w * 0.15, h * 0.85);
    cairo_curve_to(cr, 0, h * 0.6, w * 0.2, h * 0.35, w / 2, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The picnic table under the contest's plates: a checked cloth over a wooden top.
void table(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_rectangle(cr, 0, h * 0.08, w, h * 0.92);
    part(cr, tone::wood, lw);
    cairo_rectangle(cr, 0, 0, w, h * 0.55);
    fillWith(cr, tone::white);
    for (double x = 0; x < w; x += h * 0.14) {
        cairo_rectangle(cr, x, 0, h * 0.07, h * 0.55);
        fillWith(cr, Colour{0.9, 0.25, 0.3, 0.55});
    }
    for (double y = 0; y < h * 0.55; y += h * 0.14) {
        cairo_rectangle(cr, 0, y, w, h * 0.07);
        fillWith(cr, Colour{0.9, 0.25, 0.3, 0.55});
    }
    cairo_move_to(cr, 0, h * 0.55);
    for (double x = 0; x <= w; x += h * 0.14)
        cairo_curve_to(cr, x + h * 0.035, h * 0.62, x + h * 0.105, h * 0.62, x + h * 0.14, h * 0.55);
    line(cr, lw, tone::red.darker(0.7));
}

const Subject kSubjects[] = {
    {"pot", pot},       {"stew", stew},   {"water", water}, {"waterbottle", waterBottle},
    {"plate", plate},   {"hand", hand},   {"knife", knife}, {"board", board},
    {"brush", brush},   {"grill", grill}, {"cookpot", cookPot}, {"flame", flame},
    {"table", table},
};

}  // namespace

std::span<const Subject> kitchenSubjects() { return kSubjects; }

}  // namespace assetgen
