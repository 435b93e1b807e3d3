/*
 * Draws the pictures of a beach scene with cairo: shells, crabs, insects, a barrel, sand holes,
 * lights, a night veil and some cards and controls. A name in kSubjects leads to a drawer, which
 * works in a w x h box and takes its variant from the entry's keys and frame. The four shell
 * drawers sit one level deeper, behind drawShell, and share paint and ribs, which reduce them to
 * flat silhouettes for grey=1. The cards and the counter reuse the crab, barrel, insect and shell
 * drawers. Painting runs from back to front, so the order of steps decides what covers what.
 */
#include "art/ShellArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Pen.h"
#include "art/Cards.h"

namespace assetgen {
namespace {

const Colour kInk{0.22, 0.14, 0.12};
const Colour kGrey{0.56, 0.56, 0.6};
const Colour kWhite{1, 1, 1};

// A key counts as on only when its text is exactly "1"; a value such as "true" or "01" reads as
// off.
bool keyOn(const Entry& e, const char* key) { return e.get(key) == "1"; }
// Outline width follows the smaller side, so a 200 x 100 picture gets 100 * 0.035 = 3.5. Below
// about 43 px the floor of 1.5 takes over and keeps the outline visible.
double lineOf(double w, double h) { return std::max(1.5, std::min(w, h) * 0.035); }

// Finishes the path the caller has just built. With grey=1 the entry's colour and the ink outline
// are both skipped, so shells of different fills end up as the same flat shape.
void paint(cairo_t* cr, const Entry& e, const Colour& c, double line) {
    if (keyOn(e, "grey")) {
        fillWith(cr, kGrey);
        return;
    }
    c.use(cr);
    // The fill has to keep the path, because the ink stroke after it follows the same edge.
    cairo_fill_preserve(cr);
    strokeWith(cr, kInk, line);
}

// Lines fan out from one point to radius r between the angles a0 and a1. Counting from 1 to count
// - 1 leaves out both end angles, so count = 7 gives six ribs.
void ribs(cairo_t* cr, const Entry& e, double fromX, double fromY, double r, double a0, double a1, int count, double line) {
    if (keyOn(e, "grey")) return;
    for (int i = 1; i < count; ++i) {
        const double a = a0 + (a1 - a0) * i / count;
        cairo_move_to(cr, fromX, fromY);
        cairo_line_to(cr, fromX + std::cos(a) * r, fromY + std::sin(a) * r);
    }
    strokeWith(cr, kInk, line * 0.6);
}

// A fan with a scalloped rim and ribs from its hinge.
void scallop(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double hx = w / 2, hy = h * 0.86, r = std::min(w, h) * 0.72;
    // With y pointing down, negative angles point up, so the fan opens upwards from the hinge and
    // stops 0.08 pi short of the horizontal on both sides.
    const double a0 = -kPi * 0.92, a1 = -kPi * 0.08;
    cairo_move_to(cr, hx, hy);
    const int bumps = 7;
    for (int i = 0; i < bumps; ++i) {
        // The half step centres each bump in its share of the fan. The span of 0.84 pi gives 0.12
        // pi per bump, so the first centre is at -0.86 pi and the first rib at -0.8 pi, which puts
        // the ribs between the bumps.
        const double a = a0 + (a1 - a0) * (i + 0.5) / bumps;
        // cairo_arc joins the current point to the start of the arc with a straight line, so the
        // hinge and the outward half circles become one closed outline without extra line_to
        // calls.
        cairo_arc(cr, hx + std::cos(a) * r * 0.88, hy + std::sin(a) * r * 0.88, r * 0.2, a - kPi / 2, a + kPi / 2);
    }
    cairo_close_path(cr);
    paint(cr, e, c, line);
    ribs(cr, e, hx, hy, r * 0.85, a0, a1, bumps, line);
    cairo_rectangle(cr, hx - w * 0.12, hy - h * 0.04, w * 0.24, h * 0.1);
    paint(cr, e, c.darker(0.8), line);
}

// A spiral sea snail.
void conch(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double cx = w * 0.5, cy = h * 0.5, r = std::min(w, h) * 0.42;
    cairo_move_to(cr, cx - r, cy + r * 0.2);
    cairo_curve_to(cr, cx - r, cy - r * 1.1, cx + r * 1.1, cy - r * 1.1, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.7, cx, cy + r * 1.0, cx - r, cy + r * 0.2);
    cairo_close_path(cr);
    paint(cr, e, c, line);
    // The silhouette is complete once the body is filled; the spiral would put ink on it.
    if (keyOn(e, "grey")) return;
    cairo_move_to(cr, cx, cy);
    for (double a = 0; a < 5 * kPi; a += 0.15) {
        // The radius grows evenly with the angle, from 0 to 0.75 r over two and a half turns. At a
        // = 2.5 pi it is half of that, 0.375 r. The factor 0.8 on y below flattens the spiral.
        const double k = r * 0.75 * a / (5 * kPi);
        cairo_line_to(cr, cx + std::cos(a) * k, cy + std::sin(a) * k * 0.8);
    }
    strokeWith(cr, kInk, line * 0.7);
}

// A cowrie: an egg with a toothed slit.
void cowrie(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    ellipsePath(cr, w / 2, h / 2, w * 0.42, h * 0.3);
    paint(cr, e, c, line);
    if (keyOn(e, "grey")) return;
    cairo_move_to(cr, w * 0.18, h / 2);
    cairo_curve_to(cr, w * 0.4, h * 0.46, w * 0.6, h * 0.54, w * 0.82, h / 2);
    strokeWith(cr, kInk, line);
    for (int i = 1; i < 8; ++i) {
        // Seven dots run from 0.275 w to 0.725 w, and i % 2 shifts them in turn between 0.4 h and
        // 0.38 h so that they don't form a straight row.
        cairo_arc(cr, w * (0.2 + 0.075 * i), h * (0.38 + 0.02 * (i % 2)), line * 0.8, 0, 2 * kPi);
        fillWith(cr, kWhite);
    }
}

// A sea star with dots.
void seaStar(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    starPath(cr, w / 2, h * 0.53, std::min(w, h) * 0.47, std::min(w, h) * 0.2);
    paint(cr, e, c, line);
    if (keyOn(e, "grey")) return;
    for (int i = 0; i < 5; ++i) {
        // Starting at -pi / 2 puts the first dot straight above the centre, and the others follow
        // at steps of 72 degrees.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_arc(cr, w / 2 + std::cos(a) * w * 0.22, h * 0.53 + std::sin(a) * h * 0.22, line, 0, 2 * kPi);
        fillWith(cr, kWhite);
    }
}

using ShellKind = void (*)(cairo_t*, const Entry&, const Colour&, double, double, double);
// The order is part of the manifest's meaning, since kind= is a position in this array: 1 scallop,
// 2 conch, 3 cowrie, 4 sea star. Reordering it changes the pictures of existing entries.
constexpr std::array<ShellKind, 4> kShells{scallop, conch, cowrie, seaStar};

// kind= picks the shell (1..), fill its colour; held=1 adds the lifted glow.
void drawShell(cairo_t* cr, const Entry& e, double w, double h) {
    // The glow goes down before the shell because cairo_paint covers the whole area. Inside 0.6 of
    // the radius the first stop's colour holds evenly, then it fades to nothing at the edge.
    if (keyOn(e, "held")) {
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 0.7, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.7, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // A margin of 0.08 on both sides plus 0.84 for the shell makes 1, so the smaller shell
        // stays centred in its glow. lineOf is called later with the reduced size, so the outline
        // shrinks too.
        cairo_translate(cr, w * 0.08, h * 0.08);
        w *= 0.84;
        h *= 0.84;
    }
    // Manifest kinds count from 1 and the array from 0. The remainder below wraps larger numbers
    // round: kind=6 gives 5 % 4 = 1, the conch.
    const auto kind = static_cast<std::size_t>(e.number("kind", 1)) - 1;
    kShells[kind % kShells.size()](cr, e, fillOf(e), w, h, lineOf(w, h));
}

// A red crab from above: shell, claws up, eyes on stalks; the frame moves the legs.
void drawCrab(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour red = fillOf(e);
    const double cx = w / 2, cy = h * 0.58, line = lineOf(w, h);
    // Odd and even frames flip the sign, and neighbouring legs take opposite signs. At h = 100 and
    // frame 0 step is -6, so the outer legs' knees drop 14 below their roots and the middle one's
    // 2; frame 1 swaps them.
    const double step = ((e.frame % 2) ? 1 : -1) * h * 0.06;
    for (int side : {-1, 1})
        for (int leg = 0; leg < 3; ++leg) {
            const double y = cy + h * (0.02 + 0.1 * leg);
            cairo_move_to(cr, cx + side * w * 0.2, y);
            cairo_line_to(cr, cx + side * w * 0.38, y + h * 0.08 + (leg % 2 ? step : -step));
            cairo_line_to(cr, cx + side * w * 0.46, y + h * 0.22 + (leg % 2 ? step : -step));
        }
    // Six legs are gathered in one path and stroked together before the body is drawn, so the
    // shell covers their inner ends.
    strokeWith(cr, red.darker(0.6), line * 1.6);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * w * 0.2, cy - h * 0.05);
        cairo_line_to(cr, cx + side * w * 0.36, cy - h * 0.3);
        strokeWith(cr, red.darker(0.6), line * 1.8);
        const double px = cx + side * w * 0.38, py = cy - h * 0.36;
        cairo_move_to(cr, px, py);
        // Starting at the centre and closing back to it makes a wedge. The arc spans 1.3 pi on
        // either side, and the remaining 0.7 pi is the open mouth of the claw.
        cairo_arc(cr, px, py, w * 0.11, side > 0 ? -kPi * 0.9 : -kPi * 0.4, side > 0 ? kPi * 0.4 : kPi * 0.9);
        cairo_close_path(cr);
        red.use(cr);
        cairo_fill_preserve(cr);
        strokeWith(cr, kInk, line);
    }
    ellipsePath(cr, cx, cy, w * 0.26, h * 0.26);
    red.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, kInk, line);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * w * 0.07, cy - h * 0.2);
        cairo_line_to(cr, cx + side * w * 0.09, cy - h * 0.33);
        strokeWith(cr, kInk, line);
        cairo_arc(cr, cx + side * w * 0.09, cy - h * 0.36, w * 0.045, 0, 2 * kPi);
        fillWith(cr, kWhite);
        cairo_arc(cr, cx + side * w * 0.09, cy - h * 0.36, w * 0.02, 0, 2 * kPi);
        fillWith(cr, kInk);
    }
    cairo_arc(cr, cx, cy + h * 0.04, w * 0.1, 0.2 * kPi, 0.8 * kPi);
    strokeWith(cr, kInk, line);
}

// A beetle-like bug with beating wings and feelers; glow=1 lights it like a firefly.
void drawInsect(cairo_t* cr, const Entry& e, double w, double h) {
    const double cx = w / 2, cy = h * 0.55, line = lineOf(w, h);
    const bool glow = keyOn(e, "glow");
    if (glow) {
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::min(w, h) / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.4, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.4, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // Four frames open the wings and bring them back through the same middle position, so the beat
    // loops without a jump from frame 3 to frame 0.
    const double flap = std::array<double, 4>{0.1, 0.35, 0.6, 0.35}[static_cast<std::size_t>(e.frame) % 4];
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy - h * 0.05);
        cairo_rotate(cr, side * (0.5 + flap));
        ellipsePath(cr, 0, -h * 0.2, w * 0.12, h * 0.22);
        // Restoring here undoes only the transform: cairo keeps the path outside the saved state,
        // so the turned wing is still there to fill and stroke.
        cairo_restore(cr);
        Colour{0.85, 0.95, 1, 0.8}.use(cr);
        cairo_fill_preserve(cr);
        strokeWith(cr, Colour{0.4, 0.5, 0.6}, line * 0.7);
    }
    // The body comes after the wings and hides their roots. When glowing it takes a fixed yellow
    // and the entry's fill is ignored.
    ellipsePath(cr, cx, cy + h * 0.08, w * 0.14, h * 0.22);
    (glow ? Colour{0.95, 0.85, 0.2} : fillOf(e)).use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, kInk, line);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - w * 0.13, cy + h * (0.02 + 0.09 * i));
        cairo_line_to(cr, cx + w * 0.13, cy + h * (0.02 + 0.09 * i));
    }
    strokeWith(cr, kInk, line * 0.8);
    cairo_arc(cr, cx, cy - h * 0.2, w * 0.1, 0, 2 * kPi);
    fillWith(cr, kInk);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * w * 0.04, cy - h * 0.27);
        cairo_curve_to(cr, cx + side * w * 0.08, cy - h * 0.4, cx + side * w * 0.16, cy - h * 0.42, cx + side * w * 0.2, cy - h * 0.44);
        strokeWith(cr, kInk, line * 0.8);
        cairo_arc(cr, cx + side * w * 0.035, cy - h * 0.22, w * 0.03, 0, 2 * kPi);
        fillWith(cr, Colour{1, 0.2, 0.2});
    }
}

// part=back: the whole wooden barrel with its dark opening; part=front: only its lower body and
// the front rim, drawn over a crab falling in.
void drawBarrel(cairo_t* cr, const Entry& e, double w, double h) {
    // A missing part key, or a value other than "front", gives the whole barrel; the digging card
    // relies on this when it passes its own entry on.
    const bool front = e.get("part") == "front";
    const double line = lineOf(w, h), top = h * 0.18, rimRy = h * 0.1;
    const Colour wood{0.72, 0.45, 0.22}, dark{0.45, 0.26, 0.12};
    cairo_move_to(cr, w * 0.1, top);
    cairo_curve_to(cr, w * 0.02, h * 0.45, w * 0.02, h * 0.7, w * 0.14, h * 0.95);
    cairo_line_to(cr, w * 0.86, h * 0.95);
    cairo_curve_to(cr, w * 0.98, h * 0.7, w * 0.98, h * 0.45, w * 0.9, top);
    // The half circle leads from the right end of the rim down and round to the left end, so the
    // front piece has a dipped upper edge and leaves what lies above it uncovered.
    if (front) cairo_arc(cr, w / 2, top, w * 0.4, 0, kPi);
    cairo_close_path(cr);
    wood.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, kInk, line);
    for (double y : {0.45, 0.8}) {
        cairo_move_to(cr, w * 0.06, h * y);
        cairo_curve_to(cr, w * 0.3, h * (y + 0.05), w * 0.7, h * (y + 0.05), w * 0.94, h * y);
        strokeWith(cr, Colour{0.5, 0.5, 0.55}, line * 2.2);
    }
    for (double x : {0.3, 0.5, 0.7}) {
        cairo_move_to(cr, w * x, top + rimRy);
        cairo_line_to(cr, w * x, h * 0.93);
        strokeWith(cr, dark, line * 0.6);
    }
    if (front) {
        cairo_arc(cr, w / 2, top, w * 0.4, 0, kPi);
        strokeWith(cr, Colour{0.5, 0.5, 0.55}, line * 2.2);
        return;
    }
    // The opening is drawn last so that it hides the straight top edge left by closing the body
    // path.
    ellipsePath(cr, w / 2, top, w * 0.4, rimRy);
    dark.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.5, 0.5, 0.55}, line * 2.2);
}

// A dug hole in the sand, growing over the frames (frame 0..2) with sand thrown up.
void drawHole(cairo_t* cr, const Entry& e, double w, double h) {
    // The scale is 0.45, 0.7 and 0.95 for frames 0, 1 and 2, and frame 3 starts over.
    const double k = 0.45 + 0.25 * (e.frame % 3);
    ellipsePath(cr, w / 2, h * 0.6, w * 0.45 * k, h * 0.25 * k);
    fillWith(cr, Colour{0.55, 0.4, 0.25});
    ellipsePath(cr, w / 2, h * 0.62, w * 0.33 * k, h * 0.16 * k);
    fillWith(cr, Colour{0.3, 0.2, 0.12});
    // Frames throw 3, 5 and 7 grains. The angles begin low on the right at -0.15 pi and reach
    // -0.99 pi on the left at the seventh grain, so the spray spreads across as the hole grows.
    for (int i = 0; i < 3 + 2 * (e.frame % 3); ++i) {
        const double a = -kPi * (0.15 + 0.14 * i);
        cairo_arc(cr, w / 2 + std::cos(a) * w * 0.38 * k, h * 0.45 + std::sin(a) * h * 0.35 * k, w * 0.05, 0, 2 * kPi);
        fillWith(cr, Colour{0.9, 0.78, 0.55});
    }
}

// A soft round light: glow=1 a warm halo fading out, else a disc whose edge softens to nothing.
void drawLight(cairo_t* cr, const Entry& e, double w, double h) {
    const double r = std::min(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    if (keyOn(e, "glow")) {
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0);
    } else {
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        // A second opaque stop keeps the disc solid up to three quarters of the radius. In a 200
        // px square that is 75 px, with the fade in the last 25. Beyond the radius the last stop
        // continues, so the corners stay transparent.
        cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The night over the beach: dark blue, see-through, with a moon and a few stars.
void drawNight(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, Colour{0.03, 0.05, 0.2, 0.82});
    cairo_arc(cr, w * 0.85, h * 0.12, h * 0.06, 0, 2 * kPi);
    fillWith(cr, Colour{1, 0.97, 0.8, 0.9});
    // A second disc in the night's colour, shifted right and up, covers most of the moon and
    // leaves a crescent.
    cairo_arc(cr, w * 0.87, h * 0.1, h * 0.055, 0, 2 * kPi);
    fillWith(cr, Colour{0.03, 0.05, 0.2, 0.9});
    for (int i = 0; i < 14; ++i) {
        // The stars step from 0.05 w to 0.921 w, while the remainder cycles through 0, 1, 2, 3 and
        // sets heights from 0.05 h to 0.17 h. Their radii are in pixels and don't scale with the
        // picture.
        starPath(cr, w * (0.05 + 0.067 * i), h * (0.05 + 0.04 * ((i * 5) % 4)), 5, 2);
        fillWith(cr, Colour{1, 1, 0.85, 0.8});
    }
}

// Leaves a closed path for the caller to fill or stroke: from the lower tip up the left side to
// the notch, then back down the mirrored right side.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.6, cy - s * 1.2, cx, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.6, cy - s * 1.2, cx + s * 1.6, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// The hearts bar: frame=1 the rounded bar with three empty hearts; else `full` red hearts at
// x 38.5, 155.5, 272.5 (their centres in the bar, from the left).
void drawHearts(cairo_t* cr, const Entry& e, double w, double h) {
    // The presence of the full key makes the choice: without it the default of -1 draws the bar
    // with outlined hearts. full=0 is different, a picture with neither bar nor hearts.
    const int full = static_cast<int>(e.number("full", -1));
    const double line = lineOf(w, h);
    if (full < 0) {
        roundedRect(cr, line, line, w - 2 * line, h - 2 * line, h * 0.45);
        Colour{1, 0.93, 0.85}.use(cr);
        cairo_fill_preserve(cr);
        strokeWith(cr, Colour{0.6, 0.35, 0.2}, line);
    }
    for (int i = 0; i < 3; ++i) {
        heartPath(cr, 38.5 + 117 * i, h / 2 + 2, h * 0.34);
        if (full < 0) strokeWith(cr, Colour{0.75, 0.6, 0.55}, line);
        else if (i < full) {
            Colour{0.9, 0.12, 0.2}.use(cr);
            cairo_fill_preserve(cr);
            strokeWith(cr, Colour{0.5, 0.05, 0.1}, line);
        } else {
            // An unfilled place paints nothing, but its path has to be dropped or it would join
            // whatever is drawn next.
            cairo_new_path(cr);
        }
    }
}

// The crab counter: a sandy card with a little crab at its left; the number sits from x 196.
void drawCounter(cairo_t* cr, const Entry& e, double w, double h) {
    const double line = lineOf(w, h);
    roundedRect(cr, line, line, w - 2 * line, h - 2 * line, h * 0.4);
    Colour{0.98, 0.9, 0.7}.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.6, 0.35, 0.2}, line);
    // The entry is copied so that the crab can have its own fill; the frame comes along, so the
    // legs still follow the counter's frame.
    Entry crab = e;
    crab.keys["fill"] = "#e8453c";
    drawInBox(cr, drawCrab, crab, w * 0.12, h * 0.1, h * 1.1, h * 0.8);
    cairo_move_to(cr, w * 0.42, h * 0.35);
    cairo_line_to(cr, w * 0.52, h * 0.65);
    cairo_move_to(cr, w * 0.52, h * 0.35);
    cairo_line_to(cr, w * 0.42, h * 0.65);
    strokeWith(cr, Colour{0.6, 0.35, 0.2}, line * 1.5);
}

// The day/night switch: a round button with a sun on its left half and a moon on its right.
void drawSwitch(cairo_t* cr, const Entry&, double w, double h) {
    // The margin of 3 leaves room for the rim: a stroke 5 wide reaches 2.5 outside the circle.
    const double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    Colour{0.2, 0.3, 0.6}.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.1, 0.12, 0.3}, 5);
    // With y pointing down, this arc runs from the bottom through the left to the top, and filling
    // closes it with a vertical line through the middle.
    cairo_arc(cr, w / 2, h / 2, r - 3, kPi / 2, 3 * kPi / 2);
    fillWith(cr, Colour{0.55, 0.85, 1});
    cairo_arc(cr, w * 0.33, h / 2, r * 0.25, 0, 2 * kPi);
    fillWith(cr, Colour{1, 0.8, 0.1});
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, w * 0.33 + std::cos(a) * r * 0.32, h / 2 + std::sin(a) * r * 0.32);
        cairo_line_to(cr, w * 0.33 + std::cos(a) * r * 0.44, h / 2 + std::sin(a) * r * 0.44);
    }
    strokeWith(cr, Colour{1, 0.8, 0.1}, 3);
    cairo_arc(cr, w * 0.68, h / 2, r * 0.26, 0, 2 * kPi);
    fillWith(cr, Colour{1, 0.97, 0.75});
    cairo_arc(cr, w * 0.74, h * 0.45, r * 0.22, 0, 2 * kPi);
    fillWith(cr, Colour{0.2, 0.3, 0.6});
}

// The digging card: a crab, an arrow, the barrel; and a crossed-out insect below.
void drawCrabCard(cairo_t* cr, const Entry& e, double w, double h) {
    drawCard(cr, w, h, Colour{0.98, 0.92, 0.75}, Colour{0.6, 0.35, 0.2});
    Entry crab = e;
    crab.keys["fill"] = "#e8453c";
    drawInBox(cr, drawCrab, crab, w * 0.08, h * 0.12, w * 0.28, h * 0.4);
    drawArrow(cr, w * 0.4, w * 0.56, h * 0.32, Colour{0.2, 0.6, 0.25});
    drawInBox(cr, drawBarrel, e, w * 0.62, h * 0.06, w * 0.26, h * 0.48);
    Entry bug = e;
    bug.keys["fill"] = "#5a7d2b";
    drawInBox(cr, drawInsect, bug, w * 0.38, h * 0.56, w * 0.24, h * 0.38);
    // The ring and its stroke are drawn last, over the insect. The diagonal's ends lie 0.13 h *
    // 1.414 = 0.184 h from the centre, so they just meet the ring of radius 0.18 h.
    cairo_arc(cr, w * 0.5, h * 0.75, h * 0.18, 0, 2 * kPi);
    cairo_move_to(cr, w * 0.5 - h * 0.13, h * 0.75 - h * 0.13);
    cairo_line_to(cr, w * 0.5 + h * 0.13, h * 0.75 + h * 0.13);
    strokeWith(cr, Colour{0.85, 0.1, 0.1}, 10);
}

// The matching card: a shell, an arrow, and the same shell in grey in a slot.
void drawShellCard(cairo_t* cr, const Entry& e, double w, double h) {
    // Colour and kind are fixed on a copy, so the card shows a scallop whatever the entry says;
    // other keys pass through unchanged.
    Entry shell = e;
    shell.keys["fill"] = "#ff9a8b";
    shell.keys["kind"] = "1";
    drawMatchCard(cr, drawShell, shell, w, h, Colour{0.85, 0.95, 1}, Colour{0.15, 0.45, 0.7}, Colour{1, 0.85, 0.6});
}

constexpr Subject kSubjects[] = {
    {"shell", drawShell},     {"crab", drawCrab},         {"insect", drawInsect},       {"barrel", drawBarrel},
    {"hole", drawHole},       {"light", drawLight},       {"night", drawNight},         {"hearts", drawHearts},
    {"counter", drawCounter}, {"dayswitch", drawSwitch},  {"crabcard", drawCrabCard},   {"shellcard", drawShellCard},
};

}  // namespace

// The span points into a static array, so callers may keep it for the whole run.
std::span<const Subject> shellSubjects() { return kSubjects; }

}  // namespace assetgen
