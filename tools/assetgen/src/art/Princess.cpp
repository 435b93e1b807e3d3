/*
 * Draws a princess, whole or head only, in the fixed units of a 100 x 170 box that the caller
 * scales through the cairo transform. Both public functions look up a Style by number and hand it
 * to small painters, which share nothing but the cairo context. Later paint covers earlier paint,
 * so the call order decides what lies in front: back hair, legs, dress, arms, then the head with
 * its face, front hair and crown. The braid is the exception and is painted with the head.
 */
#include "art/Princess.h"

#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

enum class Hair { Long, Buns, Curls, Braid };
enum class Crown { Tiara, Star, Tall, Flowers };

struct Style {
    Colour hair, dress, trim;
    Hair cut;
    Crown crown;
};

// Wraps who into the table: 1..4 give rows 0..3, 5 gives row 0 again and 0 gives row 3. The table
// is static, so the returned reference stays valid.
const Style& styleOf(int who) {
    static const Style styles[4] = {
        {{1.0, 0.82, 0.3}, tone::pink, {1.0, 0.85, 0.92}, Hair::Long, Crown::Tiara},
        {{0.2, 0.16, 0.2}, tone::purple, {0.85, 0.78, 1.0}, Hair::Buns, Crown::Star},
        {{0.9, 0.36, 0.16}, tone::orange, {1.0, 0.9, 0.45}, Hair::Curls, Crown::Tall},
        {{0.52, 0.3, 0.15}, tone::blue, {0.8, 0.93, 1.0}, Hair::Braid, Crown::Flowers},
    };
    return styles[(who - 1 + 4) % 4];
}

constexpr double kLine = 1.6;
// The head's place is also built into PeopleArt's scaling (50, 32 and 19 there), so change both
// together.
constexpr double kHeadX = 50, kHeadY = 32, kHeadR = 19;

void hairBack(cairo_t* cr, const Style& s) {
    switch (s.cut) {
    case Hair::Long:
        roundedRect(cr, kHeadX - 23, kHeadY - 8, 46, 50, 14);
        break;
    case Hair::Buns:
        for (int side : {-1, 1}) {
            // Without a new sub-path cairo would join the two buns with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, kHeadX + side * 20, kHeadY - 12, 10, 0, 2 * kPi);
        }
        break;
    case Hair::Curls:
        for (int i = 0; i < 7; ++i) {
            // The sine is negated because y grows downwards: the curls start at the upper left (y
            // about 26), pass under the chin at i = 3 (y about 58) and end at the upper right.
            double a = kPi * (0.85 + i * 0.22);
            cairo_new_sub_path(cr);
            cairo_arc(cr, kHeadX + 22 * std::cos(a), kHeadY + 4 + 22 * std::sin(a) * -1, 10, 0, 2 * kPi);
        }
        break;
    case Hair::Braid:
        for (int i = 0; i < 4; ++i) ellipsePath(cr, kHeadX + 17 + i * 2, kHeadY + 14 + i * 9, 6, 6);
        break;
    }
    part(cr, s.hair, kLine);
}

void hairFront(cairo_t* cr, const Style& s) {
    cairo_move_to(cr, kHeadX - kHeadR - 1, kHeadY + 2);
    cairo_curve_to(cr, kHeadX - kHeadR - 2, kHeadY - 26, kHeadX + kHeadR + 2, kHeadY - 26, kHeadX + kHeadR + 1, kHeadY + 2);
    if (s.cut == Hair::Curls) {
        // Runs right to left, on from where the curve over the head ended. The negative arcs pass
        // over their tops, so they cut small arches up into the fringe.
        for (int i = 4; i >= 0; --i) cairo_arc_negative(cr, kHeadX - 16 + i * 8, kHeadY - 9, 4.5, 0, kPi);
    } else {
        cairo_curve_to(cr, kHeadX + 12, kHeadY - 12, kHeadX + 2, kHeadY - 10, kHeadX - 2, kHeadY - 14);
        cairo_curve_to(cr, kHeadX - 6, kHeadY - 8, kHeadX - 14, kHeadY - 8, kHeadX - kHeadR - 1, kHeadY + 2);
    }
    cairo_close_path(cr);
    part(cr, s.hair, kLine);
    highlight(cr, kHeadX - 7, kHeadY - 16, 5, 2);
}

void crown(cairo_t* cr, const Style& s) {
    // The top of the head circle; the crowns are placed from here.
    const double y = kHeadY - 19;
    switch (s.crown) {
    case Crown::Tiara:
        cairo_move_to(cr, kHeadX - 12, y + 3);
        cairo_curve_to(cr, kHeadX - 6, y - 8, kHeadX + 6, y - 8, kHeadX + 12, y + 3);
        cairo_close_path(cr);
        part(cr, tone::gold, kLine);
        cairo_arc(cr, kHeadX, y - 2, 3, 0, 2 * kPi);
        flat(cr, tone::red.lighter(0.3), 1);
        break;
    case Crown::Star:
        starPath(cr, kHeadX, y - 4, 9, 4);
        part(cr, tone::metal.lighter(0.3), kLine);
        break;
    case Crown::Tall:
        cairo_move_to(cr, kHeadX - 11, y + 3);
        for (int i = 0; i < 3; ++i) {
            cairo_line_to(cr, kHeadX - 11 + i * 11 + 0.01, y - 12);
            cairo_line_to(cr, kHeadX - 5.5 + i * 11, y - 3);
        }
        cairo_line_to(cr, kHeadX + 11, y - 12);
        cairo_line_to(cr, kHeadX + 11, y + 3);
        cairo_close_path(cr);
        part(cr, tone::gold, kLine);
        break;
    case Crown::Flowers:
        for (int i = -2; i <= 2; ++i) {
            // The outer flowers sit lower to follow the head: y + 6 for i = -2 and 2, y + 1 for i
            // = 0. Odd i, -1 included, gives white.
            cairo_arc(cr, kHeadX + i * 8, y + 1 + std::abs(i) * 2.5, 4, 0, 2 * kPi);
            flat(cr, i % 2 ? tone::white : tone::pink.lighter(0.3), 1);
            cairo_arc(cr, kHeadX + i * 8, y + 1 + std::abs(i) * 2.5, 1.4, 0, 2 * kPi);
            fillWith(cr, tone::yellow);
        }
        break;
    }
}

// Face names not tested here, such as "normal", get open eyes; no name is refused.
void eyes(cairo_t* cr, const std::string& face) {
    const bool closed = face == "close_eye" || face == "eat_2";
    const bool happy = face == "smile";
    for (int side : {-1, 1}) {
        const double x = kHeadX + side * 7.5, y = kHeadY + 1;
        if (closed) {
            // With y downwards, angles between 0 and pi trace the lower half of the circle, so
            // closed lids sag while the smiling eyes below arch upwards.
            cairo_arc(cr, x, y - 1, 4, 0.15 * kPi, 0.85 * kPi);
            line(cr, 1.5);
        } else if (happy) {
            cairo_arc(cr, x, y + 1, 4, 1.15 * kPi, 1.85 * kPi);
            line(cr, 1.8);
        } else {
            ellipsePath(cr, x, y, 3, 4);
            fillWith(cr, tone::ink);
            cairo_arc(cr, x + 1, y - 1.5, 1.2, 0, 2 * kPi);
            fillWith(cr, tone::white);
        }
        ellipsePath(cr, kHeadX + side * 12, kHeadY + 8, 4, 2.5);
        fillWith(cr, tone::blush);
    }
}

void mouth(cairo_t* cr, const std::string& face) {
    const double y = kHeadY + 10;
    if (face == "smile") {
        cairo_move_to(cr, kHeadX - 6, y - 1);
        cairo_curve_to(cr, kHeadX - 4, y + 7, kHeadX + 4, y + 7, kHeadX + 6, y - 1);
        cairo_close_path(cr);
        flat(cr, tone::red.darker(0.8), 1.2);
    } else if (face == "eat_1" || face == "eat_3") {
        ellipsePath(cr, kHeadX, y + 1, face == "eat_1" ? 5 : 3.5, face == "eat_1" ? 5 : 3);
        flat(cr, tone::red.darker(0.6), 1.2);
    } else if (face == "eat_2") {
        // Full cheeks: these larger ovals go over the blush that eyes() has already painted, so
        // mouth() must run after it.
        for (int side : {-1, 1}) {
            ellipsePath(cr, kHeadX + side * 11, y - 1, 5, 4);
            fillWith(cr, tone::blush);
        }
        cairo_move_to(cr, kHeadX - 5, y);
        cairo_curve_to(cr, kHeadX - 2, y + 3, kHeadX + 2, y - 3, kHeadX + 5, y);
        line(cr, 1.4);
    } else {
        cairo_arc(cr, kHeadX, y - 3, 5, 0.25 * kPi, 0.75 * kPi);
        line(cr, 1.4);
    }
}

// The braid goes on here, after the dress and arms, to hang in front of the shoulder, yet before
// the face, which covers its upper end.
void head(cairo_t* cr, const Style& s, const std::string& face) {
    if (s.cut == Hair::Braid) hairBack(cr, s);
    cairo_rectangle(cr, kHeadX - 4, kHeadY + 14, 8, 10);
    flat(cr, tone::skin, kLine);
    cairo_arc(cr, kHeadX, kHeadY, kHeadR, 0, 2 * kPi);
    part(cr, tone::skin, kLine);
    eyes(cr, face);
    mouth(cr, face);
    hairFront(cr, s);
    crown(cr, s);
}

// The side mirrors the angle: 0 puts the hand straight below the shoulder at y = 86, pi straight
// above it at y = 26.
void arm(cairo_t* cr, int side, double angle) {
    const double sx = kHeadX + side * 12, sy = 56, len = 30;
    const double hx = sx + side * std::sin(angle) * len, hy = sy + std::cos(angle) * len;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    line(cr, 8.5);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    // The narrower skin stroke over the 8.5 wide one leaves an edge of 1.5 on both sides.
    line(cr, 5.5, tone::skin);
    cairo_arc(cr, hx, hy, 4, 0, 2 * kPi);
    part(cr, tone::skin, 1.2);
}

// Comes before dress(), whose skirt hides the tops of the legs; they begin at y = 140, above the
// hem at 148.
void legs(cairo_t* cr, const Pose& p) {
    for (auto [side, step] : {std::pair{-1, p.stepLeft}, std::pair{1, p.stepRight}}) {
        const double x = kHeadX + side * 9 + step;
        cairo_rectangle(cr, x - 3, 140, 6, 18);
        flat(cr, tone::skin, 1.2);
        ellipsePath(cr, x + side * 2, 160, 7, 4.5);
        part(cr, tone::red.darker(0.7), 1.2);
    }
}

// The sway moves the hem and the lower sides but not the waist at y = 80, so a swing of 1 shifts
// the hem by 10 while the bodice stays put.
void dress(cairo_t* cr, const Style& s, const Pose& p) {
    const double hem = 148, sway = p.swing * 10;
    cairo_move_to(cr, kHeadX - 12, 80);
    cairo_curve_to(cr, kHeadX - 22, 100, kHeadX - 36 + sway, 125, kHeadX - 40 + sway, hem);
    // Five scallops of 16 span the 80 units from kHeadX - 40 to kHeadX + 40, ending where the
    // right side's curve starts.
    for (int i = 0; i < 5; ++i) {
        const double x0 = kHeadX - 40 + sway + i * 16;
        cairo_curve_to(cr, x0 + 4, hem + 6, x0 + 12, hem + 6, x0 + 16, hem);
    }
    cairo_curve_to(cr, kHeadX + 36 + sway, 125, kHeadX + 22, 100, kHeadX + 12, 80);
    cairo_close_path(cr);
    part(cr, s.dress, kLine);
    cairo_move_to(cr, kHeadX - 37 + sway, hem - 6);
    cairo_curve_to(cr, kHeadX - 10 + sway, hem - 2, kHeadX + 10 + sway, hem - 2, kHeadX + 37 + sway, hem - 6);
    line(cr, 3, s.trim);
    roundedRect(cr, kHeadX - 13, 50, 26, 34, 8);
    part(cr, s.dress, kLine);
    cairo_move_to(cr, kHeadX - 12, 80);
    cairo_line_to(cr, kHeadX + 12, 80);
    line(cr, 3.5, s.trim);
    for (int side : {-1, 1}) {
        cairo_arc(cr, kHeadX + side * 13, 55, 6.5, 0, 2 * kPi);
        part(cr, s.trim, kLine);
    }
}

}  // namespace

void drawPrincess(cairo_t* cr, int who, const Pose& p, const std::string& face) {
    const Style& s = styleOf(who);
    cairo_save(cr);
    // Turns her about the point between her shoes, so a lean tips the body while the feet stay
    // almost in place.
    cairo_translate(cr, kHeadX, 160);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -kHeadX, -160);
    if (s.cut != Hair::Braid) hairBack(cr, s);
    legs(cr, p);
    dress(cr, s, p);
    arm(cr, -1, p.armLeft);
    arm(cr, 1, p.armRight);
    head(cr, s, face);
    cairo_restore(cr);
}

// Keeps the same braid test as drawPrincess, since head() paints that cut itself. The transform is
// left alone, so no save is needed.
void drawPrincessHead(cairo_t* cr, int who, const std::string& face) {
    const Style& s = styleOf(who);
    if (s.cut != Hair::Braid) hairBack(cr, s);
    head(cr, s, face);
}

}  // namespace assetgen
