/*
 * Draws five animals as vector pictures with cairo and offers them as a table of name and function
 * pairs. Each animal function saves the cairo state, calls fit to switch to box units, paints its
 * shapes from back to front and restores the state, so the caller's transform is unchanged.
 * Movement comes from the entry's frame number alone, through a sine, so a frame gives the same
 * picture whatever was drawn before. The dolphin and shark share finnedBody, while the whale and
 * fish reuse single pieces such as flukes and fin.
 */
#include "art/AnimalArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// Outline width in box units, not pixels, so it grows and shrinks with the animal once fit has
// scaled the context.
constexpr double kLine = 1.8;

// Animals are drawn in a 100 x 75 box, fitted to the bottom of the picture.
void fit(cairo_t* cr, double w, double h) {
    // The smaller ratio keeps the whole box visible, and 0.94 leaves a margin for strokes that
    // spill past it. For a 200 x 150 picture k is 1.88, the box covers 188 x 141, and the offsets
    // are 6 from the left and 4.5 from the top, leaving 4.5 below.
    const double k = std::min(w / 100, h / 75) * 0.94;
    cairo_translate(cr, (w - 100 * k) / 2, h - 75 * k - h * 0.03);
    cairo_scale(cr, k, k);
}

// The path must be empty on entry, because cairo_arc would otherwise draw a line from the current
// point to the circle.
void eye(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, tone::ink);
    cairo_arc(cr, x + r * 0.35, y - r * 0.35, r * 0.4, 0, 2 * kPi);
    fillWith(cr, tone::white);
}

// The arc's centre is r above y, so (x, y) is the lowest point of the mouth, not its middle.
void smile(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y - r, r, 0.2 * kPi, 0.8 * kPi);
    line(cr, kLine);
}

void dog(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour fur = fillOf(e), patch = fur.lighter(0.55);
    // A step of 1.6 radians makes four frames almost one full turn: wag runs about 0, 9, -0.5, -9
    // for frames 0 to 3. The +1 shifts the legs out of phase with the tail.
    const double wag = std::sin(e.frame * 1.6) * 9, step = std::sin(e.frame * 1.6 + 1) * 5;
    cairo_save(cr);
    fit(cr, w, h);
    // The same curve is stroked twice, 7 wide and then 4 wide in fur, which leaves a 1.5 border on
    // both sides. Both copies must stay identical.
    cairo_move_to(cr, 22, 40);
    cairo_curve_to(cr, 12, 34, 8, 26 + wag * 0.5, 6 + wag * 0.3, 14 + wag);
    line(cr, 7);
    cairo_move_to(cr, 22, 40);
    cairo_curve_to(cr, 12, 34, 8, 26 + wag * 0.5, 6 + wag * 0.3, 14 + wag);
    line(cr, 4, fur);
    for (int i = 0; i < 4; ++i) {
        // Neighbouring legs swing in opposite directions, and the even ones are darker to read as
        // the far side. The body comes later and hides their tops.
        const double x = 26 + i * 12 + (i % 2 ? step : -step);
        roundedRect(cr, x - 4, 48, 8, 22, 3.5);
        part(cr, i % 2 ? fur : fur.darker(0.85), kLine);
    }
    ellipsePath(cr, 44, 44, 27, 15);
    part(cr, fur, kLine);
    ellipsePath(cr, 46, 50, 15, 6);
    fillWith(cr, patch);
    cairo_arc(cr, 76, 28, 15, 0, 2 * kPi);
    part(cr, fur, kLine);
    ellipsePath(cr, 88, 33, 9, 7);
    part(cr, patch, kLine);
    ellipsePath(cr, 95, 30, 3.5, 3);
    fillWith(cr, tone::ink);
    cairo_move_to(cr, 68, 16);
    cairo_curve_to(cr, 58, 14, 56, 30, 62, 36);
    cairo_curve_to(cr, 68, 34, 70, 24, 68, 16);
    part(cr, fur.darker(0.6), kLine);
    eye(cr, 79, 24, 2.8);
    cairo_move_to(cr, 64, 40);
    cairo_curve_to(cr, 68, 44, 74, 44, 78, 40);
    line(cr, 4, tone::red);
    cairo_restore(cr);
}

// A rounded sea body from the tail (left) to the nose (right), its belly in a lighter tone.
void seaBody(cairo_t* cr, const Colour& c, double nose, double top, double bottom) {
    cairo_move_to(cr, 18, 40);
    cairo_curve_to(cr, 30, top, 70, top - 4, nose, 40);
    cairo_curve_to(cr, 70, bottom + 4, 30, bottom, 18, 40);
    cairo_close_path(cr);
    part(cr, c, kLine);
    cairo_move_to(cr, 30, 46);
    cairo_curve_to(cr, 50, bottom - 2, 70, bottom, nose - 6, 44);
    cairo_curve_to(cr, 70, 50, 50, 52, 30, 46);
    cairo_close_path(cr);
    fillWith(cr, c.lighter(0.65));
}

// Lift moves the upper tip up and the lower tip down by the same amount, so the tail spreads
// instead of swinging. With lift 4 the tips are at y 20 and 60.
void flukes(cairo_t* cr, const Colour& c, double lift) {
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 12, 34 - lift, 6, 26 - lift, 2, 24 - lift);
    cairo_curve_to(cr, 8, 36, 8, 44, 2, 56 + lift);
    cairo_curve_to(cr, 8, 54 + lift, 14, 48, 20, 42);
    cairo_close_path(cr);
    part(cr, c, kLine);
}

void fin(cairo_t* cr, const Colour& c, double x, double y, double height) {
    cairo_move_to(cr, x - 10, y);
    cairo_curve_to(cr, x - 4, y - height * 0.6, x + 2, y - height, x + 6, y - height);
    cairo_curve_to(cr, x + 4, y - height * 0.5, x + 6, y - 2, x + 10, y);
    cairo_close_path(cr);
    part(cr, c, kLine);
}

// Fin, tail and body of a dolphin or a shark: fin height, tail lift, nose and belly line vary.
void finnedBody(cairo_t* cr, const Colour& c, double finHeight, double lift, double nose, double bottom) {
    // Fin and tail go first so that the body covers their inner ends. A taller fin also starts
    // slightly higher: base y 26 for height 16, 25 for height 24.
    fin(cr, c, 50, 28 - finHeight / 8, finHeight);
    flukes(cr, c, lift);
    seaBody(cr, c, nose, 22, bottom);
}

void dolphin(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    cairo_save(cr);
    fit(cr, w, h);
    finnedBody(cr, c, 16, std::sin(e.frame * 1.6) * 4, 90, 56);
    ellipsePath(cr, 93, 41, 7, 3.5);
    part(cr, c, kLine);
    cairo_move_to(cr, 56, 48);
    cairo_curve_to(cr, 52, 58, 46, 62, 42, 62);
    cairo_curve_to(cr, 46, 56, 48, 50, 50, 47);
    part(cr, c.darker(0.85), kLine);
    eye(cr, 76, 35, 2.8);
    smile(cr, 84, 46, 5);
    cairo_restore(cr);
}

void fish(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    cairo_save(cr);
    fit(cr, w, h);
    const double lift = std::sin(e.frame * 1.6) * 4;
    cairo_move_to(cr, 32, 40);
    cairo_line_to(cr, 6, 20 - lift);
    cairo_curve_to(cr, 12, 34, 12, 46, 6, 60 + lift);
    cairo_close_path(cr);
    part(cr, c.darker(0.85), kLine);
    fin(cr, c.darker(0.85), 56, 22, 10);
    ellipsePath(cr, 58, 40, 32, 20);
    part(cr, c, kLine);
    for (double x : {46.0, 58.0}) {
        // The stripes stop at y 22 and 58 to stay inside the body, which at x 46 spans only about
        // 21.5 to 58.5.
        cairo_move_to(cr, x, 22);
        cairo_curve_to(cr, x - 5, 32, x - 5, 48, x, 58);
        line(cr, 4, tone::white);
    }
    cairo_arc(cr, 76, 35, 6, 0, 2 * kPi);
    flat(cr, tone::white, 1.2);
    eye(cr, 77, 35, 3.5);
    smile(cr, 84, 48, 4);
    cairo_restore(cr);
}

void shark(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    cairo_save(cr);
    fit(cr, w, h);
    // Adding 4 keeps the lift between 0 and 8, so this tail never closes below its resting shape,
    // unlike the dolphin's.
    finnedBody(cr, c, 24, 4 + std::sin(e.frame * 1.6) * 4, 96, 58);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 66 + i * 4, 36);
        cairo_line_to(cr, 64 + i * 4, 46);
        line(cr, 1.4);
    }
    eye(cr, 82, 34, 2.8);
    cairo_move_to(cr, 78, 48);
    cairo_curve_to(cr, 84, 52, 90, 51, 94, 45);
    cairo_close_path(cr);
    flat(cr, tone::white, 1.3);
    cairo_restore(cr);
}

void whale(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    cairo_save(cr);
    fit(cr, w, h);
    const double spout = std::sin(e.frame * 1.6) * 3;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 66, 20);
        cairo_curve_to(cr, 66, 10, 66 + side * 4, 6 - spout, 66 + side * 12, 8 - spout);
        line(cr, 3.5, tone::water);
    }
    // A fixed lift keeps the whale's tail still; only the spout changes between frames.
    flukes(cr, c, 8);
    cairo_move_to(cr, 16, 44);
    cairo_curve_to(cr, 22, 16, 92, 10, 96, 40);
    cairo_curve_to(cr, 98, 62, 40, 66, 16, 44);
    cairo_close_path(cr);
    part(cr, c, kLine);
    cairo_move_to(cr, 40, 52);
    cairo_curve_to(cr, 60, 56, 86, 58, 96, 44);
    cairo_curve_to(cr, 96, 60, 50, 64, 40, 52);
    cairo_close_path(cr);
    fillWith(cr, c.lighter(0.7));
    eye(cr, 80, 34, 3);
    smile(cr, 86, 46, 6);
    highlight(cr, 60, 22, 10, 3);
    cairo_restore(cr);
}

const Subject kSubjects[] = {
    {"dog", dog}, {"dolphin", dolphin}, {"fish", fish}, {"shark", shark}, {"whale", whale},
};

}  // namespace

std::span<const Subject> animalSubjects() { return kSubjects; }

}  // namespace assetgen
