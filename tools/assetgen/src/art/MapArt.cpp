/*
 * Draws the area map's background and the places that lie on it, and lists them by name in one
 * table. Positions are fractions of the picture's size, while outlines and some thin strokes have
 * fixed pixel widths. Painting order does the layering: later shapes hide the parts of earlier
 * ones that should lie behind them. Where a picture moves, the entry's frame number alone decides
 * the shift, so nothing is remembered between calls.
 */
#include "art/MapArt.h"

#include <cmath>

#include "Pen.h"
#include "art/Look.h"
#include "art/Scenery.h"

namespace assetgen {

namespace {

using namespace look;
using namespace scenery;

// Outline width in pixels, the same for the landscape and the places whatever their size, unlike
// the scaled weight that outline() gives.
constexpr double kLine = 2.5;

// The landscape: mountains far off, meadows, the sea down the left and a sandy shore at the
// bottom right; a path winds between the places (which are drawn over it).
void landscape(cairo_t* cr, const Entry& e, double w, double h) {
    sky(cr, w, h, tone::sky, tone::sky.lighter(0.6));
    // Peaks stand 0.2w apart but are 0.28w wide, so neighbours overlap and the outer two run off
    // the sides. Their flat bases at 0.16h are painted before the hills, which can then cover
    // them.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, w * (0.1 + 0.2 * i) - w * 0.14, h * 0.16);
        cairo_line_to(cr, w * (0.1 + 0.2 * i), h * 0.03);
        cairo_line_to(cr, w * (0.1 + 0.2 * i) + w * 0.14, h * 0.16);
        cairo_close_path(cr);
        part(cr, Colour{0.6, 0.62, 0.8}, kLine);
    }
    hills(cr, w, h, h * 0.14, h * 0.03, tone::grass);
    // The sand is painted as a block down to the bottom edge, and the sea after it covers its
    // lower part. What remains is the shore: at the right edge it runs from 0.66h to 0.93h.
    cairo_move_to(cr, w, h * 0.66);
    cairo_curve_to(cr, w * 0.8, h * 0.6, w * 0.55, h * 0.68, w * 0.45, h * 0.74);
    cairo_line_to(cr, w * 0.45, h);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    part(cr, tone::sand, kLine);
    cairo_move_to(cr, 0, h * 0.56);
    cairo_curve_to(cr, w * 0.25, h * 0.55, w * 0.4, h * 0.65, w * 0.42, h * 0.75);
    cairo_curve_to(cr, w * 0.5, h * 0.86, w * 0.75, h * 0.95, w, h * 0.93);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    part(cr, tone::sea, kLine);
    for (int row = 0; row < 3; ++row) waves(cr, w * (0.02 + 0.02 * e.frame), w * 0.35, h * (0.66 + 0.1 * row), h * 0.02);
    cairo_move_to(cr, w * 0.16, h * 0.24);
    cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.2, h * 0.45, w * 0.29, h * 0.37);
    cairo_curve_to(cr, w * 0.45, h * 0.28, w * 0.5, h * 0.4, w * 0.59, h * 0.37);
    cairo_curve_to(cr, w * 0.7, h * 0.35, w * 0.8, h * 0.4, w * 0.87, h * 0.45);
    // This second start makes a branch from the point (0.59w, 0.37h) that the main path already
    // passes through. Both are stroked in one call, so the fork has no seam. The branch ends on
    // the sand at 0.78h.
    cairo_move_to(cr, w * 0.59, h * 0.37);
    cairo_curve_to(cr, w * 0.65, h * 0.55, w * 0.7, h * 0.65, w * 0.72, h * 0.78);
    line(cr, h * 0.035, Colour{0.9, 0.78, 0.55});
    for (const auto& t : {std::pair{0.04, 0.45}, {0.42, 0.22}, {0.7, 0.22}, {0.96, 0.3}, {0.48, 0.55}, {0.97, 0.6}})
        tree(cr, w * t.first, h * t.second, h * 0.06);
}

// A place on the map sits on its own patch of ground, clear of the corners.
void patch(cairo_t* cr, double w, double h, const Colour& c) {
    ellipsePath(cr, w / 2, h * 0.62, w * 0.47, h * 0.34);
    part(cr, c, kLine);
}

void forest(cairo_t* cr, const Entry&, double w, double h) {
    // The trees come before the patch, so the ground covers whatever part of them reaches into it.
    // Swapping the two would put them in front.
    for (double x : {0.2, 0.5, 0.8}) tree(cr, w * x, h * 0.5, h * 0.26);
    patch(cr, w, h, tone::grass);
    roundedRect(cr, w * 0.28, h * 0.42, w * 0.44, h * 0.42, 6);
    part(cr, tone::leaf, kLine);
    // The maze's track is one open line. It enters at the hedge's lower edge, 0.42h + 0.42h =
    // 0.84h, and its last stretch stops at 0.67w, short of the hedge's right side at 0.72w.
    cairo_move_to(cr, w * 0.33, h * 0.84);
    cairo_line_to(cr, w * 0.33, h * 0.5);
    cairo_line_to(cr, w * 0.62, h * 0.5);
    cairo_line_to(cr, w * 0.62, h * 0.66);
    cairo_line_to(cr, w * 0.45, h * 0.66);
    cairo_line_to(cr, w * 0.45, h * 0.76);
    cairo_line_to(cr, w * 0.67, h * 0.76);
    line(cr, h * 0.05, tone::sand);
}

void candyFactory(cairo_t* cr, const Entry&, double w, double h) {
    patch(cr, w, h, tone::grass);
    // The chimney reaches down to 0.45h and the building, painted later, starts at 0.35h, so its
    // foot is hidden behind the wall.
    roundedRect(cr, w * 0.62, h * 0.05, w * 0.08, h * 0.4, 3);
    part(cr, tone::stone, kLine);
    cairo_arc(cr, w * 0.7, h * 0.06, h * 0.06, 0, 2 * kPi);
    flat(cr, Colour{1, 0.85, 0.92}, 1.5);
    cairo_rectangle(cr, w * 0.25, h * 0.35, w * 0.5, h * 0.45);
    part(cr, tone::pink, kLine);
    // Four teeth of 0.125w each fill the building's width exactly, from 0.25w to 0.75w. Changing
    // their number means changing the step and both offsets with it.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * (0.25 + 0.125 * i), h * 0.35);
        cairo_line_to(cr, w * (0.3125 + 0.125 * i), h * 0.22);
        cairo_line_to(cr, w * (0.375 + 0.125 * i), h * 0.35);
        cairo_close_path(cr);
        flat(cr, i % 2 ? tone::white : tone::red.lighter(0.2), 1.5);
    }
    roundedRect(cr, w * 0.44, h * 0.58, w * 0.12, h * 0.22, 4);
    part(cr, tone::brown, kLine);
    // The stick is drawn before the round sweet, whose lower edge at 0.48h hides the stick's top
    // end at 0.45h.
    cairo_move_to(cr, w * 0.15, h * 0.85);
    cairo_line_to(cr, w * 0.15, h * 0.45);
    line(cr, 3, tone::white);
    cairo_arc(cr, w * 0.15, h * 0.38, h * 0.1, 0, 2 * kPi);
    part(cr, tone::purple.lighter(0.2), kLine);
}

// The fish lake: the frame lifts a fish out of the water and back.
void fishLake(cairo_t* cr, const Entry& e, double w, double h) {
    patch(cr, w, h, tone::grass);
    ellipsePath(cr, w / 2, h * 0.64, w * 0.38, h * 0.24);
    part(cr, tone::water, kLine);
    cairo_move_to(cr, w * 0.25, h * 0.6);
    cairo_line_to(cr, w * 0.45, h * 0.6);
    cairo_line_to(cr, w * 0.41, h * 0.7);
    cairo_line_to(cr, w * 0.29, h * 0.7);
    cairo_close_path(cr);
    part(cr, tone::wood, kLine);
    cairo_move_to(cr, w * 0.35, h * 0.6);
    cairo_line_to(cr, w * 0.35, h * 0.4);
    cairo_line_to(cr, w * 0.44, h * 0.56);
    cairo_close_path(cr);
    flat(cr, tone::white, 1.5);
    // Frames 0, 1 and 2 give a lift of 0, 0.2h and 0, while frame 3 gives -0.2h, which puts the
    // fish lower than at rest. Body and tail must subtract the same lift, or the fish comes apart.
    const double lift = std::sin(e.frame * kPi / 2) * h * 0.2;
    ellipsePath(cr, w * 0.66, h * 0.55 - lift, w * 0.07, h * 0.07);
    part(cr, tone::orange, kLine);
    cairo_move_to(cr, w * 0.6, h * 0.55 - lift);
    cairo_line_to(cr, w * 0.55, h * 0.48 - lift);
    cairo_line_to(cr, w * 0.55, h * 0.62 - lift);
    cairo_close_path(cr);
    part(cr, tone::orange, kLine);
}

void picnicPark(cairo_t* cr, const Entry&, double w, double h) {
    tree(cr, w * 0.2, h * 0.68, h * 0.32);
    patch(cr, w, h, tone::grass);
    cairo_rectangle(cr, w * 0.22, h * 0.5, w * 0.34, h * 0.08);
    part(cr, tone::red, kLine);
    for (double x : {0.26, 0.52}) {
        cairo_move_to(cr, w * x, h * 0.58);
        cairo_line_to(cr, w * x, h * 0.78);
        line(cr, 4);
    }
    cairo_move_to(cr, w * 0.62, h * 0.5);
    cairo_curve_to(cr, w * 0.63, h * 0.68, w * 0.85, h * 0.68, w * 0.86, h * 0.5);
    cairo_close_path(cr);
    part(cr, tone::charcoal.lighter(0.3), kLine);
    for (double x : {0.68, 0.8}) {
        // Both legs start at 0.62h, just inside the bowl, whose lowest point is at about 0.635h,
        // so they join it without a gap.
        cairo_move_to(cr, w * 0.74, h * 0.62);
        cairo_line_to(cr, w * x, h * 0.82);
        line(cr, 3);
    }
    for (double x : {0.7, 0.78}) {
        cairo_move_to(cr, w * x, h * 0.44);
        // The control points lie on opposite sides of x, which bends the smoke into an S: for 0.7
        // they are at 0.67 and 0.73.
        cairo_curve_to(cr, w * (x - 0.03), h * 0.34, w * (x + 0.03), h * 0.3, w * x, h * 0.2);
        line(cr, 3, tone::white);
    }
}

// Gold coast: waves and a surf board standing in the sand; the frame moves the waves.
void surfBeach(cairo_t* cr, const Entry& e, double w, double h) {
    patch(cr, w, h, tone::sand);
    ellipsePath(cr, w * 0.42, h * 0.7, w * 0.34, h * 0.2);
    part(cr, tone::sea, kLine);
    waves(cr, w * (0.14 + 0.04 * e.frame), w * 0.7, h * 0.7, h * 0.07);
    ellipsePath(cr, w * 0.82, h * 0.45, w * 0.06, h * 0.34);
    part(cr, tone::orange, kLine);
    // The stripe runs from 0.14h to 0.76h, just short of the board's ends at 0.11h and 0.79h.
    cairo_move_to(cr, w * 0.82, h * 0.14);
    cairo_line_to(cr, w * 0.82, h * 0.76);
    line(cr, 3, tone::white);
}

// Shell beach: shells and a starfish on the sand; the frame makes them glint.
void shellBeach(cairo_t* cr, const Entry& e, double w, double h) {
    patch(cr, w, h, tone::sand);
    for (int i = 0; i < 3; ++i) {
        // The shells stand at 0.28w, 0.48w and 0.68w, and the middle one sits 0.08h lower so that
        // the row looks scattered.
        const double x = w * (0.28 + 0.2 * i), y = h * (0.62 + 0.08 * (i % 2));
        cairo_move_to(cr, x - w * 0.06, y + h * 0.06);
        cairo_curve_to(cr, x - w * 0.07, y - h * 0.12, x + w * 0.07, y - h * 0.12, x + w * 0.06, y + h * 0.06);
        cairo_close_path(cr);
        part(cr, i == 1 ? tone::white : tone::pink.lighter(0.4), kLine);
        // Three ribs fan out from one point on the shell's base. The middle one ends at y - 0.06h,
        // just under the shell's top at y - 0.075h.
        for (int r = -1; r <= 1; ++r) {
            cairo_move_to(cr, x, y + h * 0.06);
            cairo_line_to(cr, x + r * w * 0.035, y - h * 0.06);
            line(cr, 1.5);
        }
    }
    starPath(cr, w * 0.8, h * 0.45, h * 0.13, h * 0.06);
    part(cr, tone::orange, kLine);
    // The glint shows on odd frames only, so it blinks as the frames advance.
    if (e.frame % 2) {
        starPath(cr, w * 0.2, h * 0.4, h * 0.07, h * 0.02);
        fillWith(cr, tone::white);
    }
}

const Subject kSubjects[] = {
    {"landscape", landscape}, {"forest", forest},         {"candyfactoryplace", candyFactory},
    {"fishlake", fishLake},   {"picnicpark", picnicPark}, {"surfbeach", surfBeach},
    {"shellbeach", shellBeach},
};

}  // namespace

std::span<const Subject> mapSubjects() { return kSubjects; }

}  // namespace assetgen
