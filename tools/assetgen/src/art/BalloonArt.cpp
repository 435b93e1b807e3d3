/*
 * Draws a single balloon picture sized entirely from the width and height it is given, and offers
 * it through a one-entry table.
 */
#include "art/BalloonArt.h"

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// A round balloon in the entry's colour, its knot and a curling string below.
void balloon(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h) * 0.6, cx = w / 2, cy = h * 0.38, rx = w * 0.44, ry = h * 0.35;
    cairo_move_to(cr, cx, cy + ry);
    cairo_curve_to(cr, cx - w * 0.12, h * 0.84, cx + w * 0.12, h * 0.9, cx, h - lw);
    line(cr, lw * 0.7);
    // Control points pull harder at the top (1.35 rx) than below (1 rx), so the widest part lies
    // above the middle, about 0.39 of the picture width from the centre.
    cairo_move_to(cr, cx, cy - ry);
    cairo_curve_to(cr, cx + rx * 1.35, cy - ry, cx + rx, cy + ry * 0.8, cx, cy + ry);
    cairo_curve_to(cr, cx - rx, cy + ry * 0.8, cx - rx * 1.35, cy - ry, cx, cy - ry);
    cairo_close_path(cr);
    part(cr, fillOf(e), lw);
    // The knot starts one line width inside the balloon to leave no gap.
    cairo_move_to(cr, cx, cy + ry - lw);
    cairo_line_to(cr, cx + w * 0.07, cy + ry + h * 0.05);
    cairo_line_to(cr, cx - w * 0.07, cy + ry + h * 0.05);
    cairo_close_path(cr);
    flat(cr, fillOf(e), lw);
    highlight(cr, cx - rx * 0.4, cy - ry * 0.45, rx * 0.18, ry * 0.25);
}

const Subject kSubjects[] = {{"balloon", balloon}};

}  // namespace

std::span<const Subject> balloonSubjects() { return kSubjects; }

}  // namespace assetgen
