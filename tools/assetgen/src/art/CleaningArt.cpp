/*
 * Draws the cleaning tools, the dirt, the toys and the wiring pictures with cairo.
 * cleaningSubjects hands out a table of names and drawing functions, and each of those takes the
 * entry and the picture's size. Shapes are mostly placed as fractions of that size, with y running
 * down, while line widths and some margins are plain pixels. Painting order is depth: later shapes
 * cover earlier ones, and several pictures rely on that to hide joins. The entry can supply the
 * fill colour, the variant and a few named settings, and the scattered details are computed from
 * the variant, so a given entry gets the same layout on each run.
 */
#include "art/CleaningArt.h"

#include <cmath>
#include <string>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {
namespace {

const Colour kInk = look::tone::ink;

Colour hex(const char* text) { return Colour::parse(text); }

// A part in the set's shared look: shaded fill, ink outline.
void outlined(cairo_t* cr, const Colour& fill, double width) { look::part(cr, fill, width); }

// Strokes one straight segment with round ends. Callers get an inked edge by drawing the same
// segment twice, first wide in ink and then narrower in colour. The round cap is part of cairo's
// state, so it stays on cr until something sets another or restores an earlier state.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, width);
}

// A broom lying with its bristles in the lower-left corner and the stick rising to the right.
void broom(cairo_t* cr, const Entry&, double w, double h) {
    // Ink 11 wide under colour 7 wide leaves an edge of 2 pixels on either side of the stick.
    line(cr, w * 0.42, h * 0.62, w * 0.95, h * 0.06, kInk, 11);
    line(cr, w * 0.42, h * 0.62, w * 0.95, h * 0.06, hex("#b5651d"), 7);
    cairo_move_to(cr, w * 0.30, h * 0.52);
    cairo_line_to(cr, w * 0.52, h * 0.70);
    cairo_line_to(cr, w * 0.30, h * 0.98);
    cairo_line_to(cr, w * 0.02, h * 0.98);
    cairo_close_path(cr);
    outlined(cr, hex("#f2c14e"), 3);
    // The bristle lines fan out: their tops run from 0.36w to 0.44w, their lower ends from 0.09w
    // to 0.29w.
    for (int i = 1; i < 6; ++i) line(cr, w * (0.34 + 0.02 * i), h * 0.62, w * (0.04 + 0.05 * i), h * 0.96, hex("#c9952a"), 2);
    // The binding goes on last, over the place where the stick meets the bristles.
    roundedRect(cr, w * 0.28, h * 0.50, w * 0.2, h * 0.1, 3);
    outlined(cr, hex("#d9480f"), 2);
}

// A trigger spray bottle; the variant's fill is its liquid.
void sprayBottle(cairo_t* cr, const Entry& e, double w, double h) {
    roundedRect(cr, w * 0.28, h * 0.38, w * 0.44, h * 0.58, w * 0.08);
    outlined(cr, fillOf(e), 3);
    roundedRect(cr, w * 0.34, h * 0.56, w * 0.32, h * 0.3, 4);
    outlined(cr, hex("#ffffff"), 2);
    roundedRect(cr, w * 0.38, h * 0.26, w * 0.24, h * 0.14, 3);
    outlined(cr, hex("#495057"), 2);
    cairo_move_to(cr, w * 0.30, h * 0.06);
    cairo_line_to(cr, w * 0.66, h * 0.06);
    cairo_line_to(cr, w * 0.62, h * 0.28);
    cairo_line_to(cr, w * 0.40, h * 0.28);
    cairo_close_path(cr);
    outlined(cr, hex("#e03131"), 2);
    line(cr, w * 0.30, h * 0.1, w * 0.12, h * 0.1, kInk, 5);
    line(cr, w * 0.56, h * 0.28, w * 0.62, h * 0.44, kInk, 4);
    for (int i = 0; i < 3; ++i) {
        // The drops are centred on the nozzle's height, 0.1h: they sit at 0.04h, 0.1h and 0.16h.
        cairo_arc(cr, w * 0.06, h * (0.04 + 0.06 * i), 2.5, 0, 2 * kPi);
        fillWith(cr, hex("#74c0fc"));
    }
}

// A spray can with a round nozzle and a cloud of mist.
void sprayCan(cairo_t* cr, const Entry& e, double w, double h) {
    roundedRect(cr, w * 0.34, h * 0.30, w * 0.36, h * 0.66, 6);
    outlined(cr, fillOf(e), 3);
    cairo_rectangle(cr, w * 0.34, h * 0.5, w * 0.36, h * 0.14);
    outlined(cr, hex("#fff3bf"), 2);
    roundedRect(cr, w * 0.40, h * 0.18, w * 0.24, h * 0.14, 4);
    outlined(cr, hex("#adb5bd"), 2);
    roundedRect(cr, w * 0.46, h * 0.08, w * 0.12, h * 0.12, 3);
    outlined(cr, hex("#495057"), 2);
    for (int i = 0; i < 4; ++i) {
        // The mist spreads as it leaves the nozzle: from 0.28w to 0.07w the radius grows from 4 to
        // 7 pixels. The colour is partly transparent, so what lies beneath shows through.
        cairo_arc(cr, w * (0.28 - 0.07 * i), h * (0.12 - 0.02 * (i % 2)), 4 + i, 0, 2 * kPi);
        fillWith(cr, Colour{0.8, 0.9, 1, 0.8});
    }
}

// A spade: wooden handle with a grip, a grey blade at the bottom left.
void shovel(cairo_t* cr, const Entry&, double w, double h) {
    line(cr, w * 0.40, h * 0.58, w * 0.86, h * 0.12, kInk, 10);
    line(cr, w * 0.40, h * 0.58, w * 0.86, h * 0.12, hex("#b5651d"), 6);
    roundedRect(cr, w * 0.80, h * 0.02, w * 0.16, h * 0.1, 4);
    outlined(cr, hex("#e03131"), 2);
    cairo_move_to(cr, w * 0.30, h * 0.50);
    cairo_line_to(cr, w * 0.50, h * 0.68);
    cairo_curve_to(cr, w * 0.40, h * 0.86, w * 0.20, h * 0.98, w * 0.06, h * 0.98);
    // This curve ends on the blade's first point, so the outline meets without a close_path.
    cairo_curve_to(cr, w * 0.06, h * 0.84, w * 0.14, h * 0.64, w * 0.30, h * 0.50);
    outlined(cr, hex("#adb5bd"), 3);
}

// A plug on the end of a cable: the wire tool and the wall's broken wire share it.
void plug(cairo_t* cr, double x, double y, double s, const Colour& body) {
    // x and y are the body's top left corner and s its width. The prongs rise another 0.35s above
    // y, so the caller has to leave that much room over the plug.
    roundedRect(cr, x, y, s, s * 0.8, s * 0.15);
    outlined(cr, body, 3);
    line(cr, x + s * 0.3, y, x + s * 0.3, y - s * 0.35, kInk, 5);
    line(cr, x + s * 0.7, y, x + s * 0.7, y - s * 0.35, kInk, 5);
}

void plugTool(cairo_t* cr, const Entry&, double w, double h) {
    cairo_move_to(cr, w * 0.55, h * 0.6);
    cairo_curve_to(cr, w * 0.5, h * 0.95, w * 0.1, h * 0.7, w * 0.08, h * 0.95);
    strokeWith(cr, kInk, 9);
    // The same curve is laid down again for the second stroke: 5 pixels of orange over 9 of ink
    // leave a 2 pixel edge. Both copies must stay alike or the edge turns uneven.
    cairo_move_to(cr, w * 0.55, h * 0.6);
    cairo_curve_to(cr, w * 0.5, h * 0.95, w * 0.1, h * 0.7, w * 0.08, h * 0.95);
    strokeWith(cr, hex("#f08c00"), 5);
    plug(cr, w * 0.4, h * 0.3, w * 0.32, hex("#f8f9fa"));
}

// The wall's cut cable: two ends with copper strands and a spark between them.
void brokenWire(cairo_t* cr, const Entry&, double w, double h) {
    for (int side = 0; side < 2; ++side) {
        // Each end runs inward from its own side of the picture, stopping at 0.38w on the left and
        // 0.62w on the right. The gap of 0.24w holds the strands and the spark.
        const double x0 = side ? w : 0, x1 = side ? w * 0.62 : w * 0.38;
        line(cr, x0, h * 0.5, x1, h * 0.5, kInk, 14);
        line(cr, x0, h * 0.5, x1, h * 0.5, hex("#f08c00"), 9);
        // dir points into the gap, so one loop frays both ends: three strands 10 pixels long,
        // spreading 7 pixels up and down.
        const double dir = side ? -1 : 1;
        for (int i = -1; i <= 1; ++i) line(cr, x1, h * 0.5, x1 + dir * 10, h * 0.5 + i * 7, hex("#d9480f"), 2.5);
    }
    starPath(cr, w * 0.5, h * 0.5, h * 0.28, h * 0.12);
    outlined(cr, hex("#ffe066"), 1.5);
}

// A crumpled cloth with a fold and a stripe.
void rag(cairo_t* cr, const Entry& e, double w, double h) {
    cairo_move_to(cr, w * 0.06, h * 0.3);
    cairo_curve_to(cr, w * 0.3, h * 0.04, w * 0.6, h * 0.16, w * 0.94, h * 0.08);
    cairo_curve_to(cr, w * 0.86, h * 0.4, w * 0.98, h * 0.7, w * 0.9, h * 0.94);
    cairo_curve_to(cr, w * 0.6, h * 0.84, w * 0.3, h * 0.98, w * 0.08, h * 0.9);
    cairo_curve_to(cr, w * 0.16, h * 0.66, w * 0.02, h * 0.5, w * 0.06, h * 0.3);
    outlined(cr, fillOf(e), 3);
    // The stripe and the fold are open curves stroked over the finished cloth; the fold takes a
    // darker shade of the entry's own fill, so it suits each colour.
    cairo_move_to(cr, w * 0.2, h * 0.5);
    cairo_curve_to(cr, w * 0.4, h * 0.4, w * 0.6, h * 0.6, w * 0.84, h * 0.46);
    strokeWith(cr, hex("#ffffff"), 6);
    cairo_move_to(cr, w * 0.3, h * 0.7);
    cairo_curve_to(cr, w * 0.5, h * 0.62, w * 0.6, h * 0.8, w * 0.76, h * 0.72);
    strokeWith(cr, fillOf(e).darker(0.7), 2);
}

// A mound of dust or rubble with lumps on top; the variant turns the mound.
void heap(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    // The outline is the same for each variant; only the lumps below move.
    cairo_move_to(cr, w * 0.04, h * 0.92);
    cairo_curve_to(cr, w * 0.1, h * 0.3, w * 0.9, h * 0.2, w * 0.96, h * 0.92);
    cairo_close_path(cr);
    outlined(cr, c, 2.5);
    for (int i = 0; i < 6; ++i) {
        // Remainders scatter the lumps without a random generator. For variant 1 and i = 2, (37 +
        // 122) % 100 gives 0.59, so x is 0.554w, and (58 + 13) % 10 gives 1, so y is 0.58h.
        const double a = (e.variant * 37 + i * 61) % 100 / 100.0;
        cairo_arc(cr, w * (0.2 + 0.6 * a), h * (0.55 + 0.3 * ((i * 29 + e.variant * 13) % 10) / 10.0), w * 0.06, 0, 2 * kPi);
        fillWith(cr, c.darker(0.7));
    }
}

// A sticky splat: a blob with droplets around it.
void splat(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour c = fillOf(e);
    const int lobes = 7;
    // Points alternate between radius 0.4 and 0.3 of the shorter side, one every half lobe. Seven
    // lobes take 14 steps, and the fifteenth point falls on the first again.
    for (int i = 0; i <= lobes * 2; ++i) {
        const double a = i * kPi / lobes;
        const double r = (i % 2 ? 0.3 : 0.4) * std::min(w, h);
        const double x = w / 2 + r * std::cos(a), y = h / 2 + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    outlined(cr, c, 2);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * (0.12 + 0.38 * i), h * (0.1 + 0.4 * (i % 2)), std::min(w, h) * 0.05, 0, 2 * kPi);
        fillWith(cr, c);
    }
}

// A cobweb spun into the corner named by corner= (tr, bl, br).
void cobweb(cairo_t* cr, const Entry& e, double w, double h) {
    const std::string corner = e.get("corner", "tr");
    // Only "bl" and "tr" are tested, so each other value of corner= ends up at the bottom right.
    const double cx = corner == "bl" ? 0 : w, cy = corner == "tr" ? 0 : h;
    // The signs turn the web inward from its corner: a corner at 0 grows in the positive
    // direction, one at w or h in the negative.
    const double sx = cx ? -1 : 1, sy = cy ? -1 : 1;
    const Colour silk{0.35, 0.35, 0.38, 0.9};
    for (int i = 0; i <= 6; ++i) {
        // Seven threads, 15 degrees apart, fill the quarter circle from one picture edge to the
        // other. Width and height scale separately, so the web stretches with the picture.
        const double a = i * kPi / 12;
        line(cr, cx, cy, cx + sx * w * std::cos(a), cy + sy * h * std::sin(a), silk, 2);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        // Dividing by 4.5 puts the rings at about 0.22, 0.44, 0.67 and 0.89 of the threads, so the
        // last one stays short of their ends.
        const double r = ring / 4.5;
        for (int i = 0; i < 6; ++i) {
            // Each ring is made of six straight pieces between neighbouring threads. The step must
            // match the threads' 15 degrees, or the corners miss them.
            const double a0 = i * kPi / 12, a1 = (i + 1) * kPi / 12;
            cairo_move_to(cr, cx + sx * w * r * std::cos(a0), cy + sy * h * r * std::sin(a0));
            cairo_line_to(cr, cx + sx * w * r * std::cos(a1), cy + sy * h * r * std::sin(a1));
            strokeWith(cr, silk, 1.5);
        }
    }
    cairo_arc(cr, cx + sx * w * 0.45, cy + sy * h * 0.4, std::min(w, h) * 0.05, 0, 2 * kPi);
    fillWith(cr, kInk);
}

// A patch of rust: an opaque orange-brown blotch with darker pits.
void rust(cairo_t* cr, const Entry& e, double w, double h) {
    for (int i = 0; i <= 16; ++i) {
        const double a = i * kPi / 8;
        // The radius varies between 0.42 and 0.48 of the picture, which keeps the ragged edge
        // inside it. For i = 1, variant 0 gives 7 % 5 = 2 and so 0.45, while variant 1 gives 10 %
        // 5 = 0 and so 0.42.
        const double r = 0.42 + 0.06 * (((i * 7 + e.variant * 3) % 5) / 4.0);
        const double x = w / 2 + w * r * std::cos(a), y = h / 2 + h * r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillWith(cr, hex("#b35a1f"));
    for (int i = 0; i < 9; ++i) {
        // Different multipliers and divisors for x and y keep the pits from lining up in rows.
        // With variant 0 and i = 1, 37 % 23 = 14 puts x near 0.56w and 53 % 19 = 15 puts y near
        // 0.66h.
        cairo_arc(cr, w * (0.22 + 0.56 * ((i * 37 + e.variant * 11) % 23) / 23.0),
                  h * (0.22 + 0.56 * ((i * 53 + e.variant * 7) % 19) / 19.0), std::min(w, h) * (0.04 + 0.01 * (i % 3)), 0, 2 * kPi);
        fillWith(cr, hex("#7a3a10"));
    }
}

void ball(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.44;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    outlined(cr, hex("#fa5252"), 3);
    // Arc, line to the centre and close make a wedge; angles are in radians and grow clockwise on
    // screen.
    cairo_arc(cr, w / 2, h / 2, r, -0.5, 0.9);
    cairo_line_to(cr, w / 2, h / 2);
    cairo_close_path(cr);
    fillWith(cr, hex("#ffe066"));
    cairo_arc(cr, w / 2, h / 2, r, 2.2, 3.4);
    cairo_line_to(cr, w / 2, h / 2);
    cairo_close_path(cr);
    fillWith(cr, hex("#4dabf7"));
    // The wedges reach the full radius and paint over the inner half of the outline, so the circle
    // is inked once more.
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    strokeWith(cr, kInk, 3);
}

void teddy(cairo_t* cr, double w, double h) {
    const Colour fur = hex("#c68642");
    // Ears, body, head, muzzle: each covers the edge of what it is attached to. The radii follow w
    // alone while the centres follow both sides, so the bear keeps its build only in a roughly
    // square picture.
    for (double x : {0.25, 0.75}) {
        cairo_arc(cr, w * x, h * 0.16, w * 0.12, 0, 2 * kPi);
        outlined(cr, fur, 2);
    }
    cairo_arc(cr, w * 0.5, h * 0.74, w * 0.3, 0, 2 * kPi);
    outlined(cr, fur, 2.5);
    cairo_arc(cr, w * 0.5, h * 0.34, w * 0.26, 0, 2 * kPi);
    outlined(cr, fur, 2.5);
    cairo_arc(cr, w * 0.5, h * 0.42, w * 0.1, 0, 2 * kPi);
    outlined(cr, hex("#f3d9b1"), 1.5);
    for (double x : {0.4, 0.6}) {
        cairo_arc(cr, w * x, h * 0.3, w * 0.035, 0, 2 * kPi);
        fillWith(cr, kInk);
    }
    cairo_arc(cr, w * 0.5, h * 0.4, w * 0.03, 0, 2 * kPi);
    fillWith(cr, kInk);
}

void duck(cairo_t* cr, double w, double h) {
    const Colour yellow = hex("#ffd43b");
    ellipsePath(cr, w * 0.48, h * 0.68, w * 0.42, h * 0.26);
    outlined(cr, yellow, 2.5);
    cairo_arc(cr, w * 0.66, h * 0.32, w * 0.2, 0, 2 * kPi);
    outlined(cr, yellow, 2.5);
    // The beak starts at 0.84w, just inside the head's edge at 0.86w, so no gap shows.
    cairo_move_to(cr, w * 0.84, h * 0.32);
    cairo_line_to(cr, w * 0.99, h * 0.38);
    cairo_line_to(cr, w * 0.84, h * 0.44);
    cairo_close_path(cr);
    outlined(cr, hex("#fd7e14"), 1.5);
    cairo_arc(cr, w * 0.7, h * 0.27, w * 0.035, 0, 2 * kPi);
    fillWith(cr, kInk);
    ellipsePath(cr, w * 0.4, h * 0.64, w * 0.18, h * 0.1);
    strokeWith(cr, yellow.darker(0.75), 2);
}

void toyCar(cairo_t* cr, double w, double h) {
    roundedRect(cr, w * 0.06, h * 0.42, w * 0.88, h * 0.3, 6);
    outlined(cr, hex("#339af0"), 2.5);
    // The cabin reaches down to 0.46h, past the body's top at 0.42h, so that the two overlap.
    roundedRect(cr, w * 0.24, h * 0.18, w * 0.5, h * 0.28, 6);
    outlined(cr, hex("#339af0"), 2.5);
    cairo_rectangle(cr, w * 0.3, h * 0.24, w * 0.17, h * 0.16);
    outlined(cr, hex("#d0ebff"), 1.5);
    cairo_rectangle(cr, w * 0.51, h * 0.24, w * 0.17, h * 0.16);
    outlined(cr, hex("#d0ebff"), 1.5);
    for (double x : {0.26, 0.74}) {
        cairo_arc(cr, w * x, h * 0.74, w * 0.12, 0, 2 * kPi);
        outlined(cr, hex("#343a40"), 2);
        cairo_arc(cr, w * x, h * 0.74, w * 0.04, 0, 2 * kPi);
        fillWith(cr, hex("#ced4da"));
    }
}

void blocks(cairo_t* cr, double w, double h) {
    const char* colours[] = {"#51cf66", "#ff922b", "#cc5de8"};
    const double s = std::min(w, h) * 0.46;
    // Top left corners of two blocks below and one above. In a square picture the upper one spans
    // 0.04 to 0.5 and rests exactly on the others, and 0.27 is midway between their left edges.
    const double spots[][2] = {{0.04, 0.5}, {0.5, 0.5}, {0.27, 0.04}};
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, w * spots[i][0], h * spots[i][1], s, s, 4);
        outlined(cr, hex(colours[i]), 2.5);
        starPath(cr, w * spots[i][0] + s / 2, h * spots[i][1] + s / 2, s * 0.3, s * 0.13);
        fillWith(cr, hex("#ffffff"));
    }
}

// The five toys: ball, teddy bear, rubber duck, toy car, building blocks (by variant).
void toy(cairo_t* cr, const Entry& e, double w, double h) {
    // Variants beyond 4 wrap round: 7 % 5 is 2, the duck. The default takes remainder 4 and also
    // negative ones, so there is a toy for any variant.
    switch (e.variant % 5) {
    case 0: return ball(cr, w, h);
    case 1: return teddy(cr, w, h);
    case 2: return duck(cr, w, h);
    case 3: return toyCar(cr, w, h);
    default: return blocks(cr, w, h);
    }
}

// The toy box's back: the open box's inside wall and rim above where the front will stand.
void toyBoxBack(cairo_t* cr, const Entry&, double w, double h) {
    // toyBoxFront starts its rim at 0.36h. With the two pictures at one size and place, the front
    // hides the walls below that and leaves the dark inside visible from 0.1h.
    cairo_move_to(cr, w * 0.06, h * 0.42);
    cairo_line_to(cr, w * 0.16, h * 0.1);
    cairo_line_to(cr, w * 0.84, h * 0.1);
    cairo_line_to(cr, w * 0.94, h * 0.42);
    cairo_line_to(cr, w * 0.94, h * 0.96);
    cairo_line_to(cr, w * 0.06, h * 0.96);
    cairo_close_path(cr);
    outlined(cr, hex("#8a5a3c"), 3);
    cairo_rectangle(cr, w * 0.16, h * 0.1, w * 0.68, h * 0.3);
    fillWith(cr, hex("#5c3a22"));
}

// The toy box's front: a painted wooden chest front with a star.
void toyBoxFront(cairo_t* cr, const Entry&, double w, double h) {
    roundedRect(cr, w * 0.04, h * 0.4, w * 0.92, h * 0.58, 8);
    outlined(cr, hex("#d9a066"), 3);
    // The seams at 0.59h and 0.78h split the front into three nearly equal planks.
    for (int i = 1; i < 3; ++i) line(cr, w * 0.06, h * (0.4 + 0.19 * i), w * 0.94, h * (0.4 + 0.19 * i), hex("#a8744a"), 2);
    roundedRect(cr, w * 0.02, h * 0.36, w * 0.96, h * 0.08, 4);
    outlined(cr, hex("#e03131"), 2);
    starPath(cr, w * 0.5, h * 0.7, h * 0.16, h * 0.07);
    outlined(cr, hex("#ffd43b"), 2);
}

// A hand pointing straight up, the fingertip at the top centre.
void pointingHand(cairo_t* cr, const Entry&, double w, double h) {
    const Colour skin = hex("#ffd8a8");
    roundedRect(cr, w * 0.4, h * 0.02, w * 0.2, h * 0.5, w * 0.1);
    outlined(cr, skin, 2.5);
    roundedRect(cr, w * 0.14, h * 0.42, w * 0.72, h * 0.5, w * 0.18);
    outlined(cr, skin, 2.5);
    // A second finger without an outline, ending at 0.46h, wipes out the palm's top edge at 0.42h,
    // so finger and palm read as one shape. It has to come after the palm.
    roundedRect(cr, w * 0.4, h * 0.02, w * 0.2, h * 0.44, w * 0.1);
    fillWith(cr, skin);
    for (int i = 0; i < 3; ++i) line(cr, w * (0.62 + 0.08 * i), h * 0.5, w * (0.62 + 0.08 * i), h * 0.62, skin.darker(0.7), 2);
    // The cuff comes last and covers the palm's lower edge at 0.92h.
    roundedRect(cr, w * 0.25, h * 0.9, w * 0.5, h * 0.1, 3);
    outlined(cr, hex("#4dabf7"), 2);
}

// The factory hall: a tiled wall, a floor, pipes and a window, and the socket at bg point (609, 85).
void factory(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h * 0.62);
    fillWith(cr, hex("#cfe3ea"));
    for (int i = 0; i < 8; ++i) line(cr, 0, h * 0.62 * i / 8, w, h * 0.62 * i / 8, hex("#b7cdd6"), 2);
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    fillWith(cr, hex("#d8c3a5"));
    // Floor lines spread towards the viewer: the lower ends lie 1.4 times as far from the middle
    // as the upper ones. The line from 0.1w ends at -0.06w, and the one at 0.5w stays upright.
    for (int i = 1; i < 10; ++i) line(cr, w * i / 10, h * 0.62, w * (i / 10.0 - 0.5) * 1.4 + w / 2, h, hex("#c2a985"), 2);
    roundedRect(cr, w * 0.36, h * 0.08, w * 0.28, h * 0.24, 8);
    outlined(cr, hex("#a5d8ff"), 5);
    line(cr, w * 0.5, h * 0.08, w * 0.5, h * 0.32, kInk, 4);
    line(cr, w * 0.02, h * 0.06, w * 0.3, h * 0.06, hex("#868e96"), 16);
    line(cr, w * 0.7, h * 0.42, w * 0.98, h * 0.42, hex("#868e96"), 16);
    roundedRect(cr, w * 0.74, h * 0.22, w * 0.16, h * 0.3, 8);
    outlined(cr, hex("#ff8787"), 4);
    cairo_arc(cr, w * 0.82, h * 0.34, w * 0.04, 0, 2 * kPi);
    outlined(cr, hex("#ffe066"), 3);
    // The socket is fixed in pixels, 609 from the left and 85 up from the bottom, and doesn't
    // scale with the picture. Whatever is lined up with that point depends on these numbers.
    const double sx = 609, sy = h - 85;
    roundedRect(cr, sx - 30, sy - 40, 60, 80, 8);
    outlined(cr, hex("#f8f9fa"), 3);
    cairo_arc(cr, sx - 10, sy, 5, 0, 2 * kPi);
    fillWith(cr, kInk);
    cairo_arc(cr, sx + 10, sy, 5, 0, 2 * kPi);
    fillWith(cr, kInk);
}

// The wire-repair box's panel: a grey fuse box with screws at its corners.
void fuseBox(cairo_t* cr, const Entry&, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 24);
    outlined(cr, hex("#dee2e6"), 6);
    roundedRect(cr, 40, 40, w - 80, h - 80, 16);
    outlined(cr, hex("#343a40"), 3);
    // Screws sit 22 pixels in, near the middle of the frame between the outer edge at 6 and the
    // inner panel at 40. Writing 22.0 makes both list items double, which the loop needs to
    // compile.
    for (double x : {22.0, w - 22}) {
        for (double y : {22.0, h - 22}) {
            cairo_arc(cr, x, y, 8, 0, 2 * kPi);
            outlined(cr, hex("#adb5bd"), 2);
            line(cr, x - 5, y, x + 5, y, kInk, 2);
        }
    }
}

// The side list's board: a light wooden shelf.
void toolShelf(cairo_t* cr, const Entry& e, double w, double h) {
    roundedRect(cr, 4, 4, w - 8, h - 8, 24);
    outlined(cr, fillOf(e), 6);
    roundedRect(cr, 16, 20, w - 32, h - 40, 16);
    fillWith(cr, fillOf(e).lighter(0.5));
}

// A plug's two pictures: the body under the wires (under=1) and the cover over their ends.
void plugBlock(cairo_t* cr, const Entry& e, double w, double h) {
    // Any side= other than "right" is treated as the left plug.
    const bool right = e.get("side") == "right";
    if (e.get("under") == "1") {
        roundedRect(cr, 4, 4, w - 8, h - 8, 14);
        outlined(cr, hex("#495057"), 3);
        for (int i = 0; i < 3; ++i) {
            // The terminals sit towards the cable: at 0.7w on the left plug and 0.3w on the right
            // one.
            cairo_arc(cr, right ? w * 0.3 : w * 0.7, h * (0.25 + 0.25 * i), 7, 0, 2 * kPi);
            fillWith(cr, hex("#ffe066"));
        }
        return;
    }
    // The cover takes the half that holds the terminals. At w = 100 the left plug's cover spans 50
    // to 96, and its groove runs down the middle at 73.
    const double x = right ? 4 : w * 0.5;
    roundedRect(cr, x, 10, w * 0.5 - 4, h - 20, 10);
    outlined(cr, hex("#f8f9fa"), 3);
    line(cr, x + w * 0.25 - 2, 24, x + w * 0.25 - 2, h - 24, hex("#ced4da"), 4);
}

// Both wireHalf and wireWhole take their colour here, so a repaired cable matches its halves as
// long as their entries have the same fill.
Colour wireColour(const Entry& e) { return fillOf(e); }

void cable(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, const Colour& c) {
    cairo_move_to(cr, x0, y0);
    // The control points stand at a third and two thirds of the way. bow pushes the first down and
    // the second up, which bends the cable into an S; with bow 0 and level ends it is straight.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + bow, x0 + 2 * (x1 - x0) / 3, y1 - bow, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Ink 18 wide under colour 12 wide leaves a 3 pixel edge; the curve is repeated below for the
    // second stroke and must stay the same.
    strokeWith(cr, kInk, 18);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + bow, x0 + 2 * (x1 - x0) / 3, y1 - bow, x1, y1);
    strokeWith(cr, c, 12);
}

// Half of a cut cable: from the plug's edge (side=left: the picture's left) to frayed copper ends.
// from= and to= are the cable's end heights as fractions of the picture, from the top.
void wireHalf(cairo_t* cr, const Entry& e, double w, double h) {
    const bool right = e.get("side") == "right";
    const double y0 = h * e.number("from", 0.5), y1 = h * e.number("to", 0.5);
    // from= belongs to the plug's end, which is the picture's right edge for side=right. The cable
    // stops 18 pixels short of the far edge, and the 12 pixel strands use all but 6 of those.
    const double x0 = right ? w - 4 : 4, x1 = right ? 18 : w - 18;
    // The bow is a fifth of the height difference, so a level half is straight. At h = 100,
    // from=0.5 and to=0.8 give ends at 50 and 80, a bow of 6 and control points at 56 and 74.
    cable(cr, x0, y0, x1, y1, (y1 - y0) * 0.2, wireColour(e));
    const double dir = right ? -1 : 1;
    for (int i = -1; i <= 1; ++i) line(cr, x1, y1, x1 + dir * 12, y1 + i * 6, hex("#e8590c"), 3);
}

// A whole cable from plug to plug, the same colour as its halves.
void wireWhole(cairo_t* cr, const Entry& e, double w, double h) {
    // Here from= is the left end, and bow= is a fraction of the picture's height. At h = 100 the
    // defaults put both ends at 50 and the control points at 70 and 30.
    cable(cr, 4, h * e.number("from", 0.5), w - 4, h * e.number("to", 0.5), h * e.number("bow", 0.2), wireColour(e));
}

// Functions listed here must have the common drawing signature, which is why some take an Entry
// they don't use. Helpers such as plug, cable and the single toys have other parameters and are
// reached through the listed ones.
const Subject kSubjects[] = {
    {"broom", broom},           {"spraybottle", sprayBottle}, {"spraycan", sprayCan},   {"shovel", shovel},
    {"plugtool", plugTool},     {"brokenwire", brokenWire},   {"rag", rag},             {"heap", heap},
    {"splat", splat},           {"cobweb", cobweb},           {"rust", rust},           {"toy", toy},
    {"toyboxback", toyBoxBack}, {"toyboxfront", toyBoxFront}, {"pointinghand", pointingHand},
    {"factory", factory},       {"fusebox", fuseBox},         {"toolshelf", toolShelf}, {"plugblock", plugBlock},
    {"wirehalf", wireHalf},     {"wirewhole", wireWhole},
};

}  // namespace

// The span points into the static table, so it stays valid for as long as the program runs.
std::span<const Subject> cleaningSubjects() { return kSubjects; }

}  // namespace assetgen
