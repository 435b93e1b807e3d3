/*
 * Draws foods with cairo, from a single grilled piece to a heaped plate. The grill drawings take a
 * Plate, which carries the canvas, the box, the outline width and the grill stage, and get their
 * browning from its Cooking. grillFood() looks one up by name and adds the stage's overlays;
 * plateFood() and meat() reuse the same functions at a fixed stage. Broccoli and potato have no
 * grill stage and draw straight into the box. The table at the end links entry names to draw
 * functions.
 */
#include "art/FoodArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Outline.h"
#include "Pen.h"
#include "art/Cooking.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// A food drawing fills its w x h box at a grill stage, outlined at lw.
struct Plate {
    // The canvas is borrowed from the caller. grillFood(), meat() and plateFood() fill these
    // members by position, so reordering them would change what those calls mean.
    cairo_t* cr;
    double w, h, lw;
    Cooking cook;
};

void sausage(const Plate& p) {
    const Colour c = p.cook.tint({1.0, 0.62, 0.6}, {0.72, 0.36, 0.16});
    roundedRect(p.cr, p.w * 0.08, p.h * 0.3, p.w * 0.84, p.h * 0.42, p.h * 0.2);
    part(p.cr, c, p.lw);
    for (double x : {0.06, 0.94}) {
        cairo_arc(p.cr, p.w * x, p.h * 0.51, p.h * 0.05, 0, 2 * kPi);
        flat(p.cr, c.darker(0.8), p.lw * 0.6);
    }
    highlight(p.cr, p.w * 0.4, p.h * 0.38, p.w * 0.22, p.h * 0.04);
}

void steak(const Plate& p) {
    // k squeezes the shape vertically towards the middle: the second upper control point lies at
    // 0.1h for 1.0 and at 0.212h for 0.72. The points (0.12w, 0.5h) and (0.85w, 0.32h) don't
    // depend on k, so the pale rim left by the second pass thins out there and is wider along the
    // top and bottom.
    auto outlinePath = [&](double k) {
        cairo_move_to(p.cr, p.w * 0.12, p.h * 0.5);
        cairo_curve_to(p.cr, p.w * 0.1, p.h * (0.5 - 0.35 * k), p.w * 0.6, p.h * (0.5 - 0.4 * k), p.w * 0.85, p.h * 0.32);
        cairo_curve_to(p.cr, p.w * 0.98, p.h * 0.5, p.w * 0.8, p.h * (0.5 + 0.38 * k), p.w * 0.45, p.h * (0.5 + 0.36 * k));
        cairo_curve_to(p.cr, p.w * 0.2, p.h * (0.5 + 0.34 * k), p.w * 0.13, p.h * 0.6, p.w * 0.12, p.h * 0.5);
        cairo_close_path(p.cr);
    };
    outlinePath(1.0);
    part(p.cr, p.cook.tint({1.0, 0.93, 0.88}, {0.9, 0.68, 0.42}), p.lw);
    outlinePath(0.72);
    fillWith(p.cr, p.cook.tint({0.9, 0.32, 0.38}, {0.55, 0.27, 0.13}));
    cairo_move_to(p.cr, p.w * 0.3, p.h * 0.45);
    cairo_curve_to(p.cr, p.w * 0.45, p.h * 0.38, p.w * 0.55, p.h * 0.6, p.w * 0.7, p.h * 0.48);
    line(p.cr, p.lw * 0.8, p.cook.tint({1.0, 0.8, 0.8}, {0.75, 0.5, 0.3}));
}

void corn(const Plate& p) {
    const Colour kernel = p.cook.tint({1.0, 0.86, 0.3}, {0.9, 0.58, 0.15});
    // side puts one leaf above and one below the middle line. Both meet at 0.3w, inside the cob
    // painted next, which hides their roots.
    for (int side : {-1, 1}) {
        cairo_move_to(p.cr, p.w * 0.3, p.h * 0.5);
        cairo_curve_to(p.cr, p.w * 0.15, p.h * (0.5 + side * 0.4), p.w * 0.05, p.h * (0.5 + side * 0.2), p.w * 0.03, p.h * (0.5 + side * 0.3));
        cairo_curve_to(p.cr, p.w * 0.1, p.h * 0.5, p.w * 0.2, p.h * 0.5, p.w * 0.3, p.h * 0.5);
        part(p.cr, p.cook.tint(tone::green, {0.55, 0.5, 0.2}), p.lw * 0.8);
    }
    ellipsePath(p.cr, p.w * 0.58, p.h * 0.5, p.w * 0.36, p.h * 0.24);
    part(p.cr, kernel, p.lw);
    for (int row = -1; row <= 1; ++row)
        for (int i = 0; i < 6; ++i) {
            ellipsePath(p.cr, p.w * (0.34 + 0.095 * i), p.h * (0.5 + row * 0.13), p.w * 0.035, p.h * 0.05);
            fillWith(p.cr, kernel.lighter(0.35));
        }
}

void pepper(const Plate& p) {
    const Colour c = p.cook.tint({0.3, 0.72, 0.25}, {0.38, 0.45, 0.14});
    cairo_move_to(p.cr, p.w * 0.5, p.h * 0.28);
    cairo_curve_to(p.cr, p.w * 0.9, p.h * 0.1, p.w * 1.0, p.h * 0.75, p.w * 0.7, p.h * 0.85);
    cairo_curve_to(p.cr, p.w * 0.6, p.h * 0.9, p.w * 0.4, p.h * 0.9, p.w * 0.3, p.h * 0.85);
    cairo_curve_to(p.cr, p.w * 0.0, p.h * 0.75, p.w * 0.1, p.h * 0.1, p.w * 0.5, p.h * 0.28);
    cairo_close_path(p.cr);
    part(p.cr, c, p.lw);
    cairo_move_to(p.cr, p.w * 0.5, p.h * 0.3);
    cairo_curve_to(p.cr, p.w * 0.5, p.h * 0.15, p.w * 0.55, p.h * 0.1, p.w * 0.62, p.h * 0.08);
    line(p.cr, p.lw * 2.2, p.cook.tint(tone::leaf, {0.3, 0.3, 0.1}));
    highlight(p.cr, p.w * 0.32, p.h * 0.45, p.w * 0.05, p.h * 0.14);
}

void drumstick(const Plate& p) {
    const double r = p.h * 0.06;
    // Bone first, meat last: the shaft starts at 0.55w and the meat reaches to 0.66w, hiding the
    // shaft's end.
    for (double y : {0.36, 0.56}) {
        cairo_arc(p.cr, p.w * 0.88, p.h * y, r * 1.4, 0, 2 * kPi);
        part(p.cr, tone::white, p.lw * 0.8);
    }
    roundedRect(p.cr, p.w * 0.55, p.h * 0.4, p.w * 0.34, p.h * 0.12, p.h * 0.06);
    part(p.cr, tone::white, p.lw * 0.8);
    cairo_move_to(p.cr, p.w * 0.66, p.h * 0.38);
    cairo_curve_to(p.cr, p.w * 0.45, p.h * 0.05, p.w * 0.02, p.h * 0.15, p.w * 0.06, p.h * 0.5);
    cairo_curve_to(p.cr, p.w * 0.1, p.h * 0.85, p.w * 0.45, p.h * 0.9, p.w * 0.66, p.h * 0.56);
    cairo_close_path(p.cr);
    part(p.cr, p.cook.tint({1.0, 0.72, 0.6}, {0.82, 0.45, 0.15}), p.lw);
    highlight(p.cr, p.w * 0.25, p.h * 0.34, p.w * 0.1, p.h * 0.05);
}

void shrimp(const Plate& p) {
    const Colour c = p.cook.tint({0.95, 0.72, 0.7}, {1.0, 0.45, 0.22});
    cairo_move_to(p.cr, p.w * 0.18, p.h * 0.62);
    cairo_curve_to(p.cr, p.w * 0.05, p.h * 0.78, p.w * 0.02, p.h * 0.5, p.w * 0.12, p.h * 0.4);
    cairo_close_path(p.cr);
    part(p.cr, c.darker(0.9), p.lw * 0.8);
    cairo_move_to(p.cr, p.w * 0.15, p.h * 0.55);
    cairo_curve_to(p.cr, p.w * 0.3, p.h * 0.05, p.w * 0.95, p.h * 0.1, p.w * 0.88, p.h * 0.6);
    cairo_curve_to(p.cr, p.w * 0.85, p.h * 0.9, p.w * 0.55, p.h * 0.85, p.w * 0.55, p.h * 0.62);
    cairo_curve_to(p.cr, p.w * 0.6, p.h * 0.4, p.w * 0.35, p.h * 0.35, p.w * 0.15, p.h * 0.55);
    cairo_close_path(p.cr);
    part(p.cr, c, p.lw);
    for (int i = 0; i < 3; ++i) {
        // The angles 1.2, 1.45 and 1.7 pi point upwards because cairo's y axis runs down, so the
        // lines cross the shrimp's back.
        const double a = kPi * (1.2 + 0.25 * i);
        cairo_move_to(p.cr, p.w * 0.62 + std::cos(a) * p.w * 0.12, p.h * 0.55 + std::sin(a) * p.h * 0.15);
        cairo_line_to(p.cr, p.w * 0.62 + std::cos(a) * p.w * 0.3, p.h * 0.55 + std::sin(a) * p.h * 0.38);
        line(p.cr, p.lw * 0.7, c.darker(0.75));
    }
    cairo_arc(p.cr, p.w * 0.8, p.h * 0.6, p.h * 0.04, 0, 2 * kPi);
    fillWith(p.cr, tone::ink);
}

using FoodDraw = void (*)(const Plate&);

FoodDraw foodNamed(const std::string& name) {
    // Names are matched exactly, case included; an unknown one throws rather than leaving a blank
    // picture.
    static const std::pair<const char*, FoodDraw> foods[] = {
        {"sausage", sausage}, {"steak", steak},         {"corn", corn},
        {"pepper", pepper},   {"drumstick", drumstick}, {"shrimp", shrimp},
    };
    for (const auto& [n, draw] : foods)
        if (name == n) return draw;
    throw std::runtime_error("unknown food: " + name);
}

// A food=<name> at stage=<0..4> (by default the frame): raw, cooking, done, burnt.
void grillFood(cairo_t* cr, const Entry& e, double w, double h) {
    // Without stage= the entry's frame chooses the stage, so frames 0 to 4 run from raw to burnt.
    // The cast drops a fraction, 2.7 becoming 2.
    Plate p{cr, w, h, outline(w, h), {static_cast<int>(e.number("stage", e.frame))}};
    foodNamed(e.get("food"))(p);
    p.cook.marks(cr, w, h);
    p.cook.air(cr, w, h);
}

void broccoliIn(cairo_t* cr, double w, double h, double lw) {
    cairo_move_to(cr, w * 0.4, h * 0.5);
    cairo_line_to(cr, w * 0.36, h * 0.95);
    cairo_line_to(cr, w * 0.64, h * 0.95);
    cairo_line_to(cr, w * 0.6, h * 0.5);
    cairo_close_path(cr);
    part(cr, tone::grass.lighter(0.3), lw);
    // Rows hold centre x, centre y and radius as shares of the box.
    const double bumps[][3] = {{0.22, 0.45, 0.2}, {0.78, 0.45, 0.2}, {0.35, 0.28, 0.22},
                               {0.65, 0.28, 0.22}, {0.5, 0.22, 0.22}, {0.5, 0.45, 0.2}};
    for (const auto& b : bumps) {
        ellipsePath(cr, w * b[0], h * b[1], w * b[2], h * b[2] * 1.1);
        part(cr, tone::leaf, lw);
    }
    // A second loop, because a highlight drawn along with its bump could be covered by the
    // overlapping bumps after it.
    for (const auto& b : bumps) highlight(cr, w * (b[0] - 0.05), h * (b[1] - 0.08), w * 0.04, h * 0.03);
}

// Broccoli; clean=0..4 washes its mud away (4 shines).
void broccoli(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    broccoliIn(cr, w, h, lw);
    const int clean = static_cast<int>(e.number("clean", 4));
    const double spots[][2] = {{0.3, 0.35}, {0.62, 0.3}, {0.5, 0.55}, {0.75, 0.5}, {0.45, 0.8}, {0.25, 0.55}, {0.55, 0.15}, {0.4, 0.65}};
    // Each washing step removes two spots from the end of the list: clean=1 leaves (4 - 1) * 2 =
    // 6, clean=4 none. At clean=0 all eight entries are in use, so clean must not be negative.
    const int muddy = (4 - clean) * 2;
    for (int i = 0; i < muddy; ++i) {
        ellipsePath(cr, w * spots[i][0], h * spots[i][1], w * 0.07, h * 0.05);
        fillWith(cr, Colour{0.45, 0.3, 0.15, 0.9});
    }
    if (clean < 4) return;
    for (int i = 0; i < 3; ++i) {
        starPath(cr, w * (0.2 + 0.3 * i), h * (0.15 + 0.1 * (i % 2)), h * 0.08, h * 0.03);
        flat(cr, tone::white, lw * 0.4);
    }
}

// The empty braces leave Cooking at stage 0, so this is the steak in its raw colours, without
// stripes or steam.
void meat(cairo_t* cr, const Entry&, double w, double h) { steak({cr, w, h, outline(w, h), {}}); }

void potato(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.08, h * 0.5);
    cairo_curve_to(cr, w * 0.05, h * 0.1, w * 0.6, h * 0.02, w * 0.88, h * 0.25);
    cairo_curve_to(cr, w * 1.0, h * 0.4, w * 0.95, h * 0.85, w * 0.6, h * 0.9);
    cairo_curve_to(cr, w * 0.3, h * 0.95, w * 0.1, h * 0.8, w * 0.08, h * 0.5);
    cairo_close_path(cr);
    part(cr, Colour{0.86, 0.66, 0.38}, lw);
    const double eyes[][2] = {{0.3, 0.35}, {0.6, 0.3}, {0.7, 0.65}, {0.4, 0.7}, {0.18, 0.55}};
    for (const auto& d : eyes) {
        ellipsePath(cr, w * d[0], h * d[1], w * 0.025, h * 0.02);
        fillWith(cr, tone::brown);
    }
    highlight(cr, w * 0.35, h * 0.2, w * 0.12, h * 0.04);
}

// The contest's food on its plate: done foods heaped inside the entry's points (the painted
// target), opaque so that a hard picture keeps only full or no alpha.
void plateFood(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    auto pts = parsePoints(e.get("points"), e.source);
    pointsPath(cr, pts, h);
    cairo_save(cr);
    // Clipping keeps the heaped pieces inside the outline. The preserve form leaves the path in
    // place for the fill below, whose brown also backs the gaps and the partly clear grill
    // stripes.
    cairo_clip_preserve(cr);
    fillWith(cr, Colour{0.62, 0.32, 0.14});
    const Cooking done{3};
    const double pieces[][2] = {{0.3, 0.35}, {0.55, 0.3}, {0.42, 0.55}, {0.68, 0.55}, {0.22, 0.6}};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        // Shifts the origin so the 0.3w x 0.45h box sits roughly centred on the listed point: for
        // (0.3, 0.35) it runs from 0.16w to 0.46w and from 0.13h to 0.58h.
        cairo_translate(cr, w * pieces[i][0] - w * 0.14, h * pieces[i][1] - h * 0.22);
        Plate p{cr, w * 0.3, h * 0.45, lw, done};
        (i % 2 ? sausage : steak)(p);
        done.marks(cr, p.w, p.h);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The clip ended with the restore above, so the outline gets its full width here. The path has
    // to be built again since painting the pieces replaced it.
    pointsPath(cr, pts, h);
    line(cr, lw, Colour{0.23, 0.1, 0.03});
}

const Subject kSubjects[] = {
    {"grillfood", grillFood}, {"platefood", plateFood}, {"broccoli", broccoli}, {"meat", meat}, {"potato", potato},
};

}  // namespace

// The span points into the static table and owns nothing.
std::span<const Subject> foodSubjects() { return kSubjects; }

}  // namespace assetgen
