/*
 * Paints the fish lake's pictures with cairo, scaled to the box they are given. The table at the
 * end pairs names with draw functions, and fishSubjects() hands it out. Some entries go through
 * subject<>, where drawOrShadow() chooses between the full picture and a one-colour shadow of the
 * same shape. The two fish drawings call orient() first, because it turns the canvas and may swap
 * width and height, and the drawing after it relies on the new box. Shapes are painted back to
 * front, so later ones hide the joins of earlier ones.
 */
#include "art/FishArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "art/Look.h"
#include "art/Princess.h"

namespace assetgen {

namespace {

using namespace look;

using Draw = void (*)(cairo_t* cr, const Entry& e, double w, double h);

// Draws `draw`, or with silhouette= only its shape in one colour.
void drawOrShadow(cairo_t* cr, const Entry& e, double w, double h, Draw draw) {
    if (!e.has("silhouette")) {
        draw(cr, e, w, h);
        return;
    }
    // The group collects the drawing on a separate surface, and its alpha then serves as the mask
    // for the flat colour, so eyes, stripes and shading merge into the shape. Popping the group
    // also restores the state saved by the push, which undoes the turning or mirroring from
    // orient() before the mask is applied.
    cairo_push_group(cr);
    draw(cr, e, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    Colour::parse(e.get("silhouette")).use(cr);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
}

// The side of a fish, facing right in a w x h box; the frame swings the tail.
void fishBody(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h), frames = e.number("frames", 5);
    // One full sine turn over frames= pictures lets the loop close without a jump. With the
    // default 5, frame 1 swings by sin(72 degrees) * 0.1h, about 0.095h, and frame 5 would match
    // frame 0. frames= must not be 0, as it divides.
    const double swing = std::sin(e.frame * 2 * kPi / frames) * h * 0.1;
    const Colour body = fillOf(e), fin = body.darker(0.8);
    const double cx = w * 0.47, cy = h * 0.5, rx = w * 0.35, ry = h * 0.34;
    // Tail and back fin start inside the body ellipse, which is painted after them and covers the
    // joins. Even at the full 0.1h swing the tail's tips stay between 0.04h and 0.96h.
    cairo_move_to(cr, cx - rx * 0.8, cy);
    cairo_line_to(cr, lw + w * 0.02, cy - h * 0.36 + swing);
    cairo_curve_to(cr, w * 0.1, cy + swing * 0.5, w * 0.1, cy + swing * 0.5, lw + w * 0.02, cy + h * 0.36 + swing);
    cairo_close_path(cr);
    part(cr, fin, lw);
    cairo_move_to(cr, cx - rx * 0.35, cy - ry * 0.85);
    cairo_curve_to(cr, cx - rx * 0.1, lw, cx + rx * 0.35, lw, cx + rx * 0.35, cy - ry * 0.9);
    cairo_close_path(cr);
    part(cr, fin, lw);
    ellipsePath(cr, cx, cy, rx, ry);
    part(cr, body, lw);
    // Here stripes= both switches the stripes on and gives their colour. Their ends stop at 0.8 of
    // the body's half height, which keeps them inside the ellipse even for the leftmost one.
    if (e.has("stripes")) {
        for (int k = 0; k < 3; ++k) {
            const double x = cx - rx * 0.45 + k * rx * 0.35;
            cairo_move_to(cr, x, cy - ry * 0.8);
            cairo_curve_to(cr, x + rx * 0.12, cy - ry * 0.3, x + rx * 0.12, cy + ry * 0.3, x, cy + ry * 0.8);
            line(cr, lw * 1.6, Colour::parse(e.get("stripes")));
        }
    }
    ellipsePath(cr, cx + rx * 0.05, cy + ry * 0.55, rx * 0.3, ry * 0.12);
    fillWith(cr, Colour{1, 1, 1, 0.35});
    highlight(cr, cx - rx * 0.3, cy - ry * 0.45, rx * 0.22, ry * 0.14);
    cairo_arc(cr, cx + rx * 0.55, cy - ry * 0.2, h * 0.1, 0, 2 * kPi);
    flat(cr, tone::white, lw * 0.6);
    cairo_arc(cr, cx + rx * 0.58, cy - ry * 0.2, h * 0.05, 0, 2 * kPi);
    fillWith(cr, tone::ink);
    cairo_arc(cr, cx + rx * 0.88, cy + ry * 0.2, h * 0.06, kPi * 0.6, kPi * 1.4);
    line(cr, lw * 0.7);
}

// Zigzag bolts on the electric fish's body and two sparks that flicker by frame.
void bolts(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    for (int k = 0; k < 2; ++k) {
        const double x = w * (0.32 + k * 0.18), y = h * 0.3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w * 0.06, y + h * 0.2);
        cairo_line_to(cr, x - w * 0.01, y + h * 0.2);
        cairo_line_to(cr, x + w * 0.05, y + h * 0.42);
        line(cr, lw * 1.2, tone::purple);
    }
    // Odd frames move both sparks 0.04w to the right, even frames put them back.
    const double flick = e.frame % 2 ? 0.04 : 0;
    for (auto [x, y] : {std::pair{0.7, 0.08}, std::pair{0.25, 0.9}}) {
        const double sx = w * (x + flick), sy = h * y;
        cairo_move_to(cr, sx - w * 0.03, sy - h * 0.07);
        cairo_line_to(cr, sx + w * 0.02, sy);
        cairo_line_to(cr, sx - w * 0.01, sy);
        cairo_line_to(cr, sx + w * 0.04, sy + h * 0.07);
        line(cr, lw * 0.9, tone::yellow);
    }
}

// facing=left mirrors; up=1 turns the fish head up in its (narrow, tall) box.
void orient(cairo_t* cr, const Entry& e, double& w, double& h) {
    // The turn sends a point (x, y) to (y, h - x), so the nose at the right ends up at the top. In
    // a 60 x 100 box the fish is then drawn 100 long and 60 high, hence the swap; it comes after
    // the translate, which still needs the old height.
    if (e.get("up") == "1") {
        cairo_translate(cr, 0, h);
        cairo_rotate(cr, -kPi / 2);
        std::swap(w, h);
    }
    // This mirrors along the fish's length, using w after a possible swap. Together with up=1 it
    // therefore points the head down.
    if (e.get("facing") == "left") {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
}

void sideFish(cairo_t* cr, const Entry& e, double w, double h) {
    orient(cr, e, w, h);
    fishBody(cr, e, w, h);
    if (e.get("electric") == "1") bolts(cr, e, w, h);
}

// A round puffer with little spikes, facing right before orient().
void puffer(cairo_t* cr, const Entry& e, double w, double h) {
    orient(cr, e, w, h);
    // The radius takes the tighter of two limits, so the body stays a circle whatever the box's
    // proportions: 100 x 100 gives min(36, 44) = 36.
    const double lw = outline(w, h), r = std::min(w * 0.36, h * 0.44), cx = w * 0.55, cy = h * 0.5;
    const double swing = std::sin(e.frame * 2 * kPi / e.number("frames", 4)) * h * 0.08;
    cairo_move_to(cr, cx - r * 0.8, cy);
    cairo_line_to(cr, lw, cy - h * 0.25 + swing);
    cairo_line_to(cr, lw, cy + h * 0.25 + swing);
    cairo_close_path(cr);
    part(cr, fillOf(e).darker(0.8), lw);
    // Twelve spikes stand 30 degrees apart. Their bases lie at 0.95 r, just inside the circle
    // painted next, so the tips stick out to 1.18 r without a visible join.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 2 * kPi / 12;
        cairo_move_to(cr, cx + std::cos(a - 0.15) * r * 0.95, cy + std::sin(a - 0.15) * r * 0.95);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.18, cy + std::sin(a) * r * 1.18);
        cairo_line_to(cr, cx + std::cos(a + 0.15) * r * 0.95, cy + std::sin(a + 0.15) * r * 0.95);
        flat(cr, tone::white, lw * 0.5);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    part(cr, fillOf(e), lw);
    ellipsePath(cr, cx, cy + r * 0.45, r * 0.6, r * 0.3);
    fillWith(cr, Colour{1, 1, 1, 0.4});
    highlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.2, r * 0.12);
    cairo_arc(cr, cx + r * 0.45, cy - r * 0.2, r * 0.2, 0, 2 * kPi);
    flat(cr, tone::white, lw * 0.6);
    cairo_arc(cr, cx + r * 0.5, cy - r * 0.2, r * 0.1, 0, 2 * kPi);
    fillWith(cr, tone::ink);
    cairo_arc(cr, cx + r * 0.82, cy + r * 0.25, r * 0.1, 0, 2 * kPi);
    flat(cr, tone::pink, lw * 0.5);
}

void waterRipples(cairo_t* cr, double w, double h, double top) {
    for (int k = 0; k < 14; ++k) {
        // Multiplying by 37 modulo 100 scatters the ripples sideways without random numbers, so
        // the picture is repeatable: k = 0, 1, 2, 3 gives 0, 0.37, 0.74, 0.11 of the width.
        // Downwards they are evenly spaced, from 0.08 to 0.925 of the water's depth.
        const double x = w * ((k * 37) % 100) / 100.0, y = top + (h - top) * (0.08 + 0.065 * k);
        cairo_move_to(cr, x - w * 0.04, y);
        cairo_curve_to(cr, x - w * 0.02, y - 6, x + w * 0.02, y - 6, x + w * 0.04, y);
        strokeWith(cr, Colour{1, 1, 1, 0.35}, 3);
    }
}

// The lake under a summer sky: hills and trees on the far shore, the water below waterline=.
void lake(cairo_t* cr, const Entry& e, double w, double h) {
    const double top = h * e.number("waterline", 0.29), lw = outline(w, h);
    cairo_rectangle(cr, 0, 0, w, top);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, top);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.72, 0.96);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.82, 0.93, 1.0);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_arc(cr, w * 0.1, h * 0.08, h * 0.05, 0, 2 * kPi);
    flat(cr, tone::yellow, lw);
    for (auto [x, y] : {std::pair{0.35, 0.07}, std::pair{0.62, 0.12}}) {
        // cairo joins the three arcs into one path, so a single fill after the loop makes one
        // cloud. The middle puff sits 0.015h higher.
        for (int k = 0; k < 3; ++k) cairo_arc(cr, w * x + k * h * 0.04, h * y - (k == 1) * h * 0.015, h * 0.03, 0, 2 * kPi);
        fillWith(cr, tone::white);
    }
    cairo_move_to(cr, 0, top);
    // Each step from k = 1 on adds a hill a quarter of the width wide. Step 0 starts and ends at x
    // = 0 with its control points left of the picture, so it adds nothing visible.
    for (int k = 0; k <= 4; ++k) cairo_curve_to(cr, w * (k * 0.25 - 0.15), top - h * 0.09, w * (k * 0.25 - 0.1), top - h * 0.09, w * k * 0.25, top);
    cairo_close_path(cr);
    part(cr, tone::grass, lw);
    for (double x : {0.22, 0.48, 0.8}) {
        cairo_rectangle(cr, w * x - w * 0.006, top - h * 0.11, w * 0.012, h * 0.07);
        flat(cr, tone::bark, lw * 0.6);
        cairo_arc(cr, w * x, top - h * 0.12, h * 0.045, 0, 2 * kPi);
        part(cr, tone::leaf, lw * 0.8);
    }
    cairo_rectangle(cr, 0, top, w, h - top);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgb(water, 0, tone::water.r, tone::water.g, tone::water.b);
    cairo_pattern_add_color_stop_rgb(water, 1, tone::sea.r * 0.7, tone::sea.g * 0.75, tone::sea.b * 0.8);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, w, top);
    strokeWith(cr, tone::white, lw);
    waterRipples(cr, w, h, top);
}

// Cattails, lily pads and a stone in the lower-left corner (side=right mirrors).
void shoreCorner(cairo_t* cr, const Entry& e, double w, double h) {
    if (e.get("side") == "right") {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const double lw = outline(w, h);
    for (int k = 0; k < 5; ++k) {
        // The remainder varies the heights: the five tips lie at 0.12h, 0.2h, 0.28h, 0.12h and
        // 0.2h.
        const double x = w * (0.08 + 0.09 * k), tip = h * (0.12 + 0.08 * (k % 3));
        cairo_move_to(cr, x, h);
        cairo_curve_to(cr, x + w * 0.02, h * 0.6, x - w * 0.02, tip + h * 0.2, x + w * 0.03, tip);
        line(cr, lw * 1.2, tone::leaf);
        ellipsePath(cr, x + w * 0.03, tip + h * 0.07, w * 0.018, h * 0.07);
        part(cr, tone::brown, lw * 0.7);
    }
    ellipsePath(cr, w * 0.7, h * 0.86, w * 0.2, h * 0.09);
    part(cr, tone::green, lw);
    cairo_move_to(cr, w * 0.7, h * 0.86);
    cairo_line_to(cr, w * 0.88, h * 0.82);
    line(cr, lw);
    cairo_arc(cr, w * 0.66, h * 0.76, h * 0.045, 0, 2 * kPi);
    part(cr, tone::pink, lw * 0.7);
    ellipsePath(cr, w * 0.3, h * 0.93, w * 0.16, h * 0.08);
    part(cr, tone::stone, lw);
}

// A wooden rowboat seen from the side: the rim just above the middle, so one who sits in it
// shows from the waist up.
void rowboat(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h), rim = h * 0.46;
    cairo_move_to(cr, lw, rim);
    cairo_line_to(cr, w - lw, rim);
    cairo_curve_to(cr, w * 0.9, h * 0.85, w * 0.82, h - lw, w * 0.7, h - lw);
    cairo_line_to(cr, w * 0.3, h - lw);
    cairo_curve_to(cr, w * 0.18, h - lw, w * 0.1, h * 0.85, lw, rim);
    cairo_close_path(cr);
    part(cr, tone::wood, lw);
    for (double y : {0.62, 0.78}) {
        // The lower plank line is inset further, 0.116w against 0.084w, to follow the narrowing
        // hull.
        cairo_move_to(cr, w * 0.06 + (y - 0.5) * w * 0.2, h * y);
        cairo_line_to(cr, w * 0.94 - (y - 0.5) * w * 0.2, h * y);
        line(cr, lw * 0.6, tone::bark);
    }
    roundedRect(cr, lw, rim - h * 0.05, w - 2 * lw, h * 0.1, h * 0.04);
    part(cr, tone::bark, lw);
    cairo_arc(cr, w * 0.8, h * 0.68, h * 0.06, 0, 2 * kPi);
    part(cr, tone::red, lw * 0.6);
    cairo_arc(cr, w * 0.8, h * 0.68, h * 0.03, 0, 2 * kPi);
    fillWith(cr, tone::white);
}

// The princess from the waist up (the rim of the boat hides the rest), her left arm out
// to the rod's grip.
void sittingPrincess(cairo_t* cr, const Entry& e, double w, double h) {
    // Fits a frame of 100 x 115 units into the box without distortion, centred sideways and
    // aligned to the top. A 200 x 200 box gives k = min(2, 1.74) = 1.74 and a left margin of about
    // 13.
    const double k = std::min(w / 100, h / 115);
    cairo_save(cr);
    cairo_translate(cr, (w - 100 * k) / 2, 0);
    cairo_scale(cr, k, k);
    Pose pose;
    pose.armLeft = 1.2;
    pose.armRight = 0.3;
    drawPrincess(cr, static_cast<int>(e.number("who", e.variant + 1)), pose, "smile");
    cairo_restore(cr);
}

// A fishing rod: the grip at the top right (where the princess in the boat holds it), the tip at
// the top left, the line hanging from the tip to a red and white float near the bottom.
void fishingRod(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h), tipX = w * 0.05, tipY = h * 0.1;
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX, h * 0.86);
    strokeWith(cr, Colour{0.95, 0.95, 0.95, 0.9}, 1.5);
    cairo_move_to(cr, w * 0.95, h * 0.07);
    cairo_curve_to(cr, w * 0.6, h * 0.02, w * 0.3, h * 0.03, tipX, tipY);
    line(cr, lw * 1.4, tone::bark);
    cairo_move_to(cr, w * 0.96, h * 0.07);
    cairo_line_to(cr, w * 0.82, h * 0.05);
    line(cr, lw * 2.6, tone::charcoal);
    cairo_arc(cr, w * 0.86, h * 0.11, h * 0.035, 0, 2 * kPi);
    part(cr, tone::metal, lw * 0.6);
    // With cairo's y axis running down, 0 to pi is the lower half, so the float is white below and
    // red above.
    cairo_arc(cr, tipX, h * 0.86, h * 0.045, 0, kPi);
    part(cr, tone::white, lw * 0.6);
    cairo_arc(cr, tipX, h * 0.86, h * 0.045, kPi, 2 * kPi);
    part(cr, tone::red, lw * 0.6);
}

// Taking the draw function as a template argument gives each wrapped drawing a plain function with
// the signature the table entries share, with no state to carry.
template <Draw draw>
void subject(cairo_t* cr, const Entry& e, double w, double h) {
    drawOrShadow(cr, e, w, h, draw);
}

const Subject kSubjects[] = {
    {"lake", lake},
    {"lakecorner", shoreCorner},
    {"lakefish", subject<sideFish>},
    {"pufferfish", subject<puffer>},
    {"rowboat", subject<rowboat>},
    {"boatprincess", sittingPrincess},
    {"fishingrod", fishingRod},
};

}  // namespace

std::span<const Subject> fishSubjects() { return kSubjects; }

}  // namespace assetgen
