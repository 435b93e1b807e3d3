/*
 * Paints complete background pictures, from sky to foreground, into an area of w by h. Most
 * measures are fractions of that area, so a scene follows the picture's size; the exceptions are
 * line widths and a few fixed sizes. The scene functions layer the shared scenery pieces and their
 * own shapes from back to front, so moving a call changes what hides what. Some also read the
 * entry for the ground's height, its colour or the animation frame. A static table pairs them with
 * names, and the public function hands out a view of it.
 */
#include "art/SceneArt.h"

#include <cmath>

#include "Pen.h"
#include "art/Look.h"
#include "art/Scenery.h"

namespace assetgen {

namespace {

using namespace look;
using namespace scenery;

// The point (x, y) is the middle of the base and s the width of the main wall. The roofs reach
// 1.35 s above y and the whole is 1.5 s wide, since each tower's roof ends 0.75 s from the middle.
void castle(cairo_t* cr, double x, double y, double s) {
    const Colour wall{0.98, 0.86, 0.92}, roof = tone::purple;
    cairo_rectangle(cr, x - s * 0.5, y - s * 0.6, s, s * 0.6);
    part(cr, wall, 3);
    for (int i = -1; i <= 1; i += 2) {
        cairo_rectangle(cr, x + i * s * 0.55 - s * 0.15, y - s * 0.95, s * 0.3, s * 0.95);
        part(cr, wall, 3);
        cairo_move_to(cr, x + i * s * 0.55 - s * 0.2, y - s * 0.95);
        cairo_line_to(cr, x + i * s * 0.55, y - s * 1.35);
        cairo_line_to(cr, x + i * s * 0.55 + s * 0.2, y - s * 0.95);
        cairo_close_path(cr);
        part(cr, roof, 3);
    }
    cairo_move_to(cr, x - s * 0.1, y);
    cairo_line_to(cr, x - s * 0.1, y - s * 0.2);
    // From pi to 2 pi the arc passes over the top, from the left door post to the right one, so
    // the outline goes on without a jump.
    cairo_arc(cr, x, y - s * 0.2, s * 0.1, kPi, 2 * kPi);
    cairo_line_to(cr, x + s * 0.1, y);
    cairo_close_path(cr);
    part(cr, tone::wood, 3);
}

void meadow(cairo_t* cr, const Entry&, double w, double h) {
    sky(cr, w, h, tone::sky, tone::sky.lighter(0.7));
    cloud(cr, w * 0.15, h * 0.15, h * 0.07);
    cloud(cr, w * 0.8, h * 0.1, h * 0.06);
    hills(cr, w, h, h * 0.62, h * 0.08, tone::grass.lighter(0.25));
    // Painted between the two hills calls: after the far hill it stands on and before the nearer
    // one.
    castle(cr, w * 0.82, h * 0.62, h * 0.18);
    hills(cr, w, h, h * 0.75, h * 0.05, tone::grass);
    tree(cr, w * 0.08, h * 0.8, h * 0.16);
    tree(cr, w * 0.2, h * 0.78, h * 0.12);
    for (int i = 0; i < 9; ++i)
        flower(cr, w * (0.05 + 0.11 * i), h * (0.88 + 0.04 * (i % 2)), h * 0.02, i % 2 ? tone::pink : tone::white);
}

void sunnySky(cairo_t* cr, const Entry&, double w, double h) {
    sky(cr, w, h, tone::sky, tone::sky.lighter(0.75));
    cairo_arc(cr, w * 0.85, h * 0.15, h * 0.08, 0, 2 * kPi);
    part(cr, tone::yellow, 3);
    cloud(cr, w * 0.2, h * 0.2, h * 0.07);
    cloud(cr, w * 0.55, h * 0.12, h * 0.05);
    hills(cr, w, h, h * 0.7, h * 0.06, tone::grass.lighter(0.3));
}

// The road strip under the car: grass verge, grey road, white dashes.
void road(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, tone::grass);
    cairo_rectangle(cr, 0, h * 0.3, w, h * 0.55);
    part(cr, tone::stone.darker(0.8), 3);
    // Dashes of 60 with gaps of 60, in fixed units. With w a multiple of 120 the rhythm carries
    // over when copies stand side by side: at w = 1200 the last dash ends at 1160, and 40 + 20
    // makes the usual gap.
    for (double x = 20; x < w; x += 120) {
        roundedRect(cr, x, h * 0.55, 60, h * 0.05, 4);
        fillWith(cr, tone::white);
    }
}

void castleRoom(cairo_t* cr, const Entry&, double w, double h) {
    sky(cr, w, h, Colour{1.0, 0.84, 0.92}, Colour{1.0, 0.93, 0.96});
    // Each stripe fills half of its w / 16 step, and its thin white lets the wall's gradient show
    // through.
    for (double x = 0; x < w; x += w / 16) {
        cairo_rectangle(cr, x, 0, w / 32, h * 0.7);
        fillWith(cr, Colour{1, 1, 1, 0.3});
    }
    for (double x : {0.2, 0.8}) {
        cairo_move_to(cr, w * x - w * 0.08, h * 0.45);
        cairo_line_to(cr, w * x - w * 0.08, h * 0.22);
        cairo_arc(cr, w * x, h * 0.22, w * 0.08, kPi, 2 * kPi);
        cairo_line_to(cr, w * x + w * 0.08, h * 0.45);
        cairo_close_path(cr);
        part(cr, tone::sky, 4);
        // Kept small enough to lie inside the window just painted.
        cloud(cr, w * x, h * 0.32, h * 0.04);
    }
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
    part(cr, tone::wood.lighter(0.3), 3);
    // The rug spans 0.78 h to 0.94 h, inside the floor that starts at 0.7 h.
    ellipsePath(cr, w / 2, h * 0.86, w * 0.4, h * 0.08);
    part(cr, tone::red.lighter(0.2), 3);
}

void evening(cairo_t* cr, const Entry&, double w, double h) {
    sky(cr, w, h, Colour{0.3, 0.22, 0.55}, Colour{0.75, 0.6, 0.95});
    for (int i = 0; i < 24; ++i) {
        // The remainders scatter the stars without random numbers, so the picture is the same on
        // every run. Star 3 gets 111 % 100 = 11 and 159 % 45 = 24, which puts it at 0.11 w, 0.29
        // h. Heights stay within 0.05 h to 0.49 h, above the hills.
        starPath(cr, w * ((i * 37 % 100) / 100.0), h * (0.05 + (i * 53 % 45) / 100.0), h * 0.012, h * 0.005);
        fillWith(cr, tone::yellow.lighter(0.5));
    }
    cairo_arc(cr, w * 0.82, h * 0.16, h * 0.07, 0, 2 * kPi);
    part(cr, tone::yellow.lighter(0.5), 3);
    hills(cr, w, h, h * 0.75, h * 0.06, Colour{0.45, 0.35, 0.75});
}

// Takes no Entry because contest() also uses it as its bottom layer; park() only adapts it to the
// signature the table needs.
void parkScene(cairo_t* cr, double w, double h) {
    sky(cr, w, h, tone::sky, tone::sky.lighter(0.7));
    cloud(cr, w * 0.3, h * 0.12, h * 0.06);
    cloud(cr, w * 0.75, h * 0.18, h * 0.05);
    hills(cr, w, h, h * 0.55, h * 0.05, tone::grass);
    for (double x : {0.05, 0.95, 0.5}) tree(cr, w * x, h * 0.58, h * 0.18);
    for (int i = 0; i < 10; ++i)
        flower(cr, w * (0.04 + 0.1 * i), h * (0.9 + 0.04 * (i % 2)), h * 0.018, i % 3 ? tone::yellow : tone::pink);
}

void park(cairo_t* cr, const Entry&, double w, double h) { parkScene(cr, w, h); }

void kitchen(cairo_t* cr, const Entry& e, double w, double h) {
    // The counter's edge as a fraction of the height. Above 0.65 the cupboard doors, which end
    // 0.35 h below it, would run off the picture.
    const double top = h * e.number("groundtop", 0.6);
    cairo_rectangle(cr, 0, 0, w, top);
    fillWith(cr, Colour{0.98, 0.93, 0.85});
    // Odd rows start half a tile, w / 32, further right, so the joints are staggered like
    // brickwork.
    for (double y = 0; y < top; y += h / 12)
        for (double x = (int(y / (h / 12)) % 2) * w / 32; x < w; x += w / 16) {
            roundedRect(cr, x + 2, y + 2, w / 16 - 4, h / 12 - 4, 4);
            fillWith(cr, Colour{1, 1, 1, 0.45});
        }
    roundedRect(cr, w * 0.38, h * 0.08, w * 0.24, h * 0.26, 10);
    part(cr, tone::sky, 4);
    cloud(cr, w * 0.48, h * 0.2, h * 0.04);
    cairo_rectangle(cr, 0, top, w, h - top);
    part(cr, tone::wood, 3);
    cairo_rectangle(cr, 0, top, w, h * 0.04);
    part(cr, tone::wood.lighter(0.35), 3);
    // Four doors centred at 1/8, 3/8, 5/8 and 7/8 of the width; each is 2/9 w wide in a step of
    // 1/4 w, leaving w / 36 between neighbours.
    for (double x = w / 8; x < w; x += w / 4) {
        cairo_rectangle(cr, x - w / 9, top + h * 0.1, w * 2 / 9, h * 0.25);
        line(cr, 3, tone::wood.darker(0.7));
    }
}

// A tongue of flame rising from (x, base).
void tongue(cairo_t* cr, double x, double base, double half, double height, const Colour& c) {
    cairo_move_to(cr, x - half, base);
    // The sides bulge to control points 1.2 half-widths out before drawing in to the tip.
    cairo_curve_to(cr, x - half * 1.2, base - height * 0.5, x - half * 0.2, base - height * 0.7, x, base - height);
    cairo_curve_to(cr, x + half * 0.2, base - height * 0.7, x + half * 1.2, base - height * 0.5, x + half, base);
    cairo_close_path(cr);
    part(cr, c, 2);
}

// The grill yard: a fence, and the grill's grate across the middle where the foods lie, the
// coals glowing below (the frame moves the flames).
void grillYard(cairo_t* cr, const Entry& e, double w, double h) {
    sky(cr, w, h, Colour{1.0, 0.8, 0.55}, Colour{1.0, 0.92, 0.8});
    for (double x = 0; x < w; x += w / 14) {
        roundedRect(cr, x + 4, h * 0.2, w / 14 - 8, h * 0.3, 6);
        part(cr, tone::wood.lighter(0.3), 3);
    }
    // Comes after the fence so that the grass hides the feet of the planks.
    hills(cr, w, h, h * 0.45, h * 0.02, tone::grass);
    roundedRect(cr, w * 0.03, h * 0.36, w * 0.94, h * 0.34, 30);
    part(cr, tone::charcoal.lighter(0.2), 4);
    for (int i = 0; i < 14; ++i) {
        // Neighbouring flames differ by one step of 0.015, and each frame moves the pattern on by
        // one flame: growths of 0, 0.015, 0.03 become 0.015, 0.03, 0. It repeats after three
        // frames.
        const double x = w * (0.07 + 0.063 * i), grow = ((i + e.frame) % 3) * 0.015;
        tongue(cr, x, h * 0.66, w * 0.03, h * (0.12 + grow), tone::red);
        tongue(cr, x, h * 0.66, w * 0.016, h * (0.07 + grow), tone::yellow);
    }
    // The coals cover the flat bases of the flames, so they must follow them.
    for (int i = 0; i < 20; ++i) {
        cairo_arc(cr, w * (0.07 + 0.045 * i), h * 0.665, h * 0.018, 0, 2 * kPi);
        flat(cr, i % 2 ? tone::charcoal : tone::orange.darker(0.7), 2);
    }
    // The bars come after the fire and therefore lie in front of it; the loop gives them heights
    // from 0.42 h to about 0.595 h.
    for (double y = h * 0.42; y < h * 0.6; y += h * 0.035) {
        cairo_move_to(cr, w * 0.05, y);
        cairo_line_to(cr, w * 0.95, y);
        line(cr, 4, tone::metal);
    }
    for (double x : {0.15, 0.85}) {
        cairo_move_to(cr, w * x, h * 0.7);
        cairo_line_to(cr, w * x, h * 0.95);
        line(cr, 10);
    }
}

// The contest's picnic: bunting, and a dark board where the timer's white digits stand.
void contest(cairo_t* cr, const Entry&, double w, double h) {
    parkScene(cr, w, h);
    const Colour flags[] = {tone::pink, tone::yellow, tone::blue, tone::green};
    for (int i = 0; i < 16; ++i) {
        // Sixteen flags of w / 16 fill the width exactly, going through the four colours four
        // times.
        const double x = w * i / 16.0;
        cairo_move_to(cr, x, h * 0.05);
        cairo_line_to(cr, x + w / 16, h * 0.05);
        cairo_line_to(cr, x + w / 32, h * 0.11);
        cairo_close_path(cr);
        flat(cr, flags[i % 4], 2);
    }
    // The board has a fixed size whatever w and h are. The dark panel inside leaves a wooden rim
    // of 15 at the sides and 13 above and below.
    roundedRect(cr, w / 2 - 150, h * 0.33 - 60, 300, 120, 16);
    part(cr, tone::wood, 5);
    roundedRect(cr, w / 2 - 135, h * 0.33 - 47, 270, 94, 10);
    fillWith(cr, Colour{0.16, 0.3, 0.22});
}

// The shell beach: sky and sea above plain sand, the sand's red alone in 226..236 (so the
// sea's foam stays light blue and the sand carries no marks).
const Colour kFoam{0.55, 0.8, 0.98};

void beach(cairo_t* cr, const Entry& e, double w, double h) {
    const double shore = h * e.number("groundtop", 0.55);
    sky(cr, w, shore, Colour{0.23, 0.56, 0.82}, Colour{0.49, 0.75, 0.92});
    cloud(cr, w * 0.2, h * 0.1, h * 0.05);
    cloud(cr, w * 0.7, h * 0.08, h * 0.04);
    // The sea covers the sky's lower part from 0.3 h down, so groundtop has to be greater than 0.3
    // for any water to show.
    cairo_rectangle(cr, 0, h * 0.3, w, shore - h * 0.3);
    fillWith(cr, Colour{0.1, 0.42, 0.72});
    // Only this upper row moves, by 0.03 w a frame: it starts at 0.02 w in frame 0 and at 0.05 w
    // in frame 1.
    waves(cr, w * (0.02 + 0.03 * e.frame), w, h * 0.4, h * 0.03, kFoam);
    waves(cr, 0, w, h * 0.5, h * 0.025, kFoam);
    cairo_rectangle(cr, 0, shore, w, h - shore);
    // The default's red is e6, or 230, within the range named above; a ground= colour from the
    // entry has to keep to it as well.
    fillWith(cr, Colour::parse(e.get("ground", "#e6c896")));
}

const Subject kSubjects[] = {
    {"meadow", meadow},   {"sunnysky", sunnySky}, {"road", road},       {"castleroom", castleRoom},
    {"evening", evening}, {"park", park},         {"kitchen", kitchen}, {"grillyard", grillYard},
    {"contest", contest}, {"beach", beach},
};

}  // namespace

std::span<const Subject> sceneSubjects() { return kSubjects; }

}  // namespace assetgen
