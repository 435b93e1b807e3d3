/*
 * Draws the pictures of a surfing game with cairo: the sea tiles, the heart bar, a hint for
 * tilting the tablet, light rays and a title ribbon. Each drawer works in a w x h box and is
 * reached by name through kSubjects. The sea varies with the entry's frame and the hearts with its
 * full key, while the other three ignore the entry. Later shapes cover earlier ones, so
 * backgrounds come first.
 */
#include "art/SurfingArt.h"

#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;
constexpr double kPi = 3.14159265358979323846;

// Rows of wave crests whose period divides the width, so tiles join without a seam; frame 1
// adds a distant island and frame 0 a sailboat, both clear of the edges.
void sea(cairo_t* cr, const Entry& e, double w, double h) {
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(water, 0, tone::water.r, tone::water.g, tone::water.b);
    cairo_pattern_add_color_stop_rgb(water, 1, tone::sea.r * 0.8, tone::sea.g * 0.8, tone::sea.b * 0.9);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);
    for (int row = 0; row < 9; ++row) {
        // The divisors cycle through 8, 7 and 6, so each row has a whole number of waves and the
        // same height at x = 0 and x = w. At w = 840 the periods are 105, 120 and 140. The shift
        // by row * 37 moves the crests without changing this.
        double y = h * (0.08 + row * 0.11), amp = 6 + row, period = w / (8 - (row % 3));
        cairo_move_to(cr, 0, y);
        // Steps of 4 px land exactly on the right edge when the width is a multiple of four, which
        // the join between tiles depends on.
        for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, y + amp * std::sin(2 * kPi * (x + row * 37) / period));
        line(cr, 3 + row * 0.4, tone::white.lighter(0.2));
    }
    // Frame 1 gets the island and any other frame the sailboat. Both stay between 0.3 w and 0.67
    // w, away from the sides where tiles meet.
    if (e.frame == 1) {
        ellipsePath(cr, w * 0.55, h * 0.06, w * 0.12, h * 0.05);
        part(cr, tone::sand, outline(w, h));
        cairo_move_to(cr, w * 0.56, h * 0.05);
        cairo_curve_to(cr, w * 0.57, h * 0.0, w * 0.6, h * 0.0, w * 0.62, h * 0.0);
        line(cr, 5, tone::bark);
    } else {
        cairo_move_to(cr, w * 0.3, h * 0.1);
        cairo_line_to(cr, w * 0.36, h * 0.1);
        cairo_line_to(cr, w * 0.35, h * 0.13);
        cairo_line_to(cr, w * 0.31, h * 0.13);
        cairo_close_path(cr);
        part(cr, tone::wood, outline(w, h) * 0.6);
        cairo_move_to(cr, w * 0.33, h * 0.1);
        cairo_line_to(cr, w * 0.33, h * 0.02);
        cairo_line_to(cr, w * 0.355, h * 0.09);
        cairo_close_path(cr);
        part(cr, tone::white, outline(w, h) * 0.6);
    }
}

// Starts and ends at the lower tip with the notch at cy - 0.45 r, and leaves the closed path for
// the caller to paint.
void heartPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.4, cy, cx - r * 0.9, cy - r * 1.1, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.9, cy - r * 1.1, cx + r * 1.4, cy, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

// Five heart places, 117 px apart from x 38.5; full=N fills the first N in red.
void hearts(cairo_t* cr, const Entry& e, double w, double h) {
    // A missing key means no hearts are filled, and a number above five simply fills the five
    // places.
    const int full = static_cast<int>(e.number("full", 0));
    const double r = h * 0.42;
    for (int k = 0; k < 5; ++k) {
        double cx = 38.5 + 117 * k, cy = h / 2;
        heartPath(cr, cx, cy, r);
        if (k < full) {
            part(cr, tone::red, outline(w, h));
            highlight(cr, cx - r * 0.4, cy - r * 0.35, r * 0.18, r * 0.14);
        } else {
            // Lost hearts are still painted, in a pale tone, so the row keeps its five places.
            flat(cr, tone::white.darker(0.85), outline(w, h));
        }
    }
}

// A tablet tipped one way, curved arrows, and a little surfboard going up and down on it.
void tiltHint(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, h * 0.08);
    part(cr, tone::sand.lighter(0.5), lw);
    cairo_save(cr);
    // Moving the origin to the tablet's centre lets its parts be laid out around (0, 0) and turn
    // together. With y pointing down, the negative angle of about 10 degrees raises the right
    // side.
    cairo_translate(cr, w / 2, h * 0.52);
    cairo_rotate(cr, -0.18);
    roundedRect(cr, -w * 0.3, -h * 0.25, w * 0.6, h * 0.5, h * 0.05);
    part(cr, tone::charcoal, lw);
    roundedRect(cr, -w * 0.26, -h * 0.2, w * 0.52, h * 0.4, h * 0.02);
    flat(cr, tone::water, lw * 0.5);
    ellipsePath(cr, 0, h * 0.04, w * 0.08, h * 0.03);
    part(cr, tone::orange, lw * 0.6);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        // The signs make the arrows agree with the tilt: the left one runs down from 0.28 h to
        // 0.72 h, the right one up from 0.72 h to 0.28 h. y0 is the tip in both cases.
        double x = w / 2 + side * w * 0.4, y0 = h * 0.5 - side * h * 0.22, y1 = h * 0.5 + side * h * 0.22;
        cairo_move_to(cr, x, y1);
        cairo_curve_to(cr, x + side * w * 0.05, h * 0.5, x + side * w * 0.05, h * 0.5, x, y0);
        line(cr, lw * 1.4, tone::orange);
        cairo_move_to(cr, x - w * 0.025, y0 + side * h * 0.05);
        cairo_line_to(cr, x, y0);
        cairo_line_to(cr, x + w * 0.03, y0 + side * h * 0.045);
        line(cr, lw * 1.4, tone::orange);
    }
}

// Light rays around a soft glow, turned behind the chosen rider.
void rays(cairo_t* cr, const Entry&, double w, double h) {
    // The rays end exactly at half the smaller side, so the picture can turn about its centre
    // without their tips leaving the box.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_move_to(cr, cx, cy);
        // Each ray is 0.24 rad wide, about 14 degrees out of its 30, so the gaps are slightly
        // wider than the rays.
        cairo_line_to(cr, cx + r * std::cos(a - 0.12), cy + r * std::sin(a - 0.12));
        cairo_line_to(cr, cx + r * std::cos(a + 0.12), cy + r * std::sin(a + 0.12));
        cairo_close_path(cr);
        Colour ray = tone::yellow;
        ray.a = 0.55;
        ray.use(cr);
        cairo_fill(cr);
    }
    // The glow goes on last and softens the point where the twelve rays meet.
    ellipsePath(cr, cx, cy, r * 0.45, r * 0.45);
    Colour glow = tone::white;
    glow.a = 0.6;
    glow.use(cr);
    cairo_fill(cr);
}

// The picker's title: a ribbon with a surfboard and a pointing hand.
void pickTitle(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.02, h * 0.2);
    cairo_line_to(cr, w * 0.98, h * 0.2);
    cairo_line_to(cr, w * 0.92, h * 0.5);
    cairo_line_to(cr, w * 0.98, h * 0.8);
    cairo_line_to(cr, w * 0.02, h * 0.8);
    cairo_line_to(cr, w * 0.08, h * 0.5);
    cairo_close_path(cr);
    part(cr, tone::pink, lw);
    cairo_save(cr);
    // The board and its stripe are laid out around the ribbon's centre, so one rotation tips both.
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_rotate(cr, -0.2);
    ellipsePath(cr, 0, 0, w * 0.22, h * 0.16);
    part(cr, tone::orange, lw);
    cairo_move_to(cr, -w * 0.2, 0);
    cairo_line_to(cr, w * 0.2, 0);
    line(cr, lw, tone::white);
    cairo_restore(cr);
    for (double x : {w * 0.2, w * 0.8}) {
        // The star's size depends on the height alone, so a wider ribbon doesn't stretch it.
        starPath(cr, x, h * 0.5, h * 0.2, h * 0.09);
        part(cr, tone::yellow, lw * 0.7);
    }
}

const Subject kSubjects[] = {
    {"sea", sea}, {"heartbar", hearts}, {"tilthint", tiltHint}, {"rays", rays}, {"picktitle", pickTitle},
};

}  // namespace

std::span<const Subject> surfingSubjects() { return kSubjects; }

}  // namespace assetgen
