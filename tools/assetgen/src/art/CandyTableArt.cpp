/*
 * Draws the scenery, sweets and toys of a candy table scene, one function per picture, listed by
 * name in the table at the end. The functions share no state: what varies comes from the entry's
 * colour, frame or sweet key, and several ignore the entry altogether. Most positions are
 * fractions of the width and height, while small details such as stripes, drips and sprinkles use
 * fixed sizes and do not scale. Later shapes cover earlier ones, so the drawing order decides what
 * is in front and hides the joins between parts.
 */
#include "art/CandyTableArt.h"

#include <cmath>
#include <string>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// Adds a circle to the path without painting it. The path should be empty, since cairo_arc
// connects to an existing current point with a line.
void disc(cairo_t* cr, double cx, double cy, double r) { cairo_arc(cr, cx, cy, r, 0, 2 * kPi); }

// Pink striped wallpaper, a window with curtains, bunting along the top.
void candyRoom(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, Colour{1.0, 0.88, 0.92});
    for (double x = 0; x < w; x += 64) {
        cairo_rectangle(cr, x, 0, 28, h);
        fillWith(cr, Colour{1.0, 0.8, 0.87});
    }
    roundedRect(cr, w * 0.36, h * 0.12, w * 0.28, h * 0.3, 20);
    part(cr, tone::sky, outline(w, h));
    cairo_move_to(cr, w * 0.5, h * 0.12);
    cairo_line_to(cr, w * 0.5, h * 0.42);
    line(cr, outline(w, h));
    for (double side : {-1.0, 1.0}) {
        // Side mirrors the curtain: -1 places it at 0.34 of the width and 1 at 0.66. Its outer
        // edge is straight and its inner edge curves, and being drawn after the window it overlaps
        // the frame.
        const double x = w * 0.5 + side * w * 0.16;
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x - side * 40, h * 0.25, x + side * 10, h * 0.35, x - side * 30, h * 0.46);
        cairo_line_to(cr, x + side * 30, h * 0.46);
        cairo_line_to(cr, x + side * 30, h * 0.1);
        cairo_close_path(cr);
        part(cr, tone::purple, outline(w, h));
    }
    const Colour flags[] = {tone::red, tone::yellow, tone::green, tone::blue};
    for (int i = 0; i < 12; ++i) {
        // A flag takes a twelfth of the width less 8 on either side, so at width 1200 it is 84
        // wide in a space of 100. The string comes last and runs over the flags' upper edges.
        const double x = w * i / 12.0;
        cairo_move_to(cr, x + 8, 24);
        cairo_line_to(cr, x + w / 12 - 8, 24);
        cairo_line_to(cr, x + w / 24, 80);
        cairo_close_path(cr);
        part(cr, flags[i % 4], 2.5);
    }
    cairo_move_to(cr, 0, 24);
    cairo_line_to(cr, w, 24);
    line(cr, 3);
}

// The table seen from the front: a wooden top and a cloth with a scalloped hem.
void candyTable(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, lw, lw, w - 2 * lw, h * 0.3, 30);
    part(cr, tone::wood, lw);
    // The cloth starts at 0.22 of the height, above the wooden top's lower edge, and so hides its
    // underside.
    cairo_move_to(cr, lw, h * 0.22);
    cairo_line_to(cr, w - lw, h * 0.22);
    // Scallops run from right to left because an arc from 0 to pi begins at its right end and
    // passes below its centre. Cairo joins consecutive arcs by itself, and they reach down to h -
    // 2.
    for (double x = w - lw; x > lw; x -= 64) cairo_arc(cr, x - 32, h - 34, 32, 0, kPi);
    cairo_close_path(cr);
    part(cr, tone::pink, lw);
    for (double x = 48; x < w; x += 128) {
        disc(cr, x, h * 0.55, 14);
        fillWith(cr, tone::white);
    }
}

void wrappedCandy(cairo_t* cr, double w, double h, const Colour& c) {
    const double lw = outline(w, h);
    for (double side : {-1.0, 1.0}) {
        // The wrapper ends begin at 0.2 of the width from the centre, under the body's 0.25
        // radius, so the body must be painted after them.
        cairo_move_to(cr, w / 2 + side * w * 0.2, h / 2);
        cairo_line_to(cr, w / 2 + side * w * 0.48, h * 0.15);
        cairo_line_to(cr, w / 2 + side * w * 0.48, h * 0.85);
        cairo_close_path(cr);
        part(cr, c.lighter(0.3), lw);
    }
    ellipsePath(cr, w / 2, h / 2, w * 0.25, h * 0.35);
    part(cr, c, lw);
    highlight(cr, w * 0.43, h * 0.35, w * 0.06, h * 0.08);
}

// The loose sweets, by sweet=jar|candy|doughnut|cane.
void sweet(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    const std::string which = e.get("sweet");
    // A switch cannot work on strings, so the name becomes a number first. An unknown or missing
    // name falls through to 3 and draws the cane.
    switch (which == "jar" ? 0 : which == "candy" ? 1 : which == "doughnut" ? 2 : 3) {
        // The braces are required: balls is initialised here, and C++ does not allow a jump to a
        // later case past it in the same scope.
        case 0: {
            roundedRect(cr, w * 0.1, h * 0.15, w * 0.8, h * 0.82, 30);
            part(cr, Colour{0.85, 0.95, 1.0, 0.85}, lw);
            const Colour balls[] = {tone::red, tone::yellow, tone::green, tone::blue, tone::purple, tone::orange};
            for (int i = 0; i < 12; ++i) {
                // Fills the jar from the bottom up, four balls to a row. Ball 0 is at (0.25 w,
                // 0.88 h) and ball 11 at (0.76 w, 0.62 h). The radius of 0.09 w against a spacing
                // of 0.17 w makes neighbours overlap slightly.
                disc(cr, w * (0.25 + 0.17 * (i % 4)), h * (0.88 - 0.13 * (i / 4)), w * 0.09);
                part(cr, balls[i % 6], lw * 0.6);
            }
            roundedRect(cr, w * 0.15, h * 0.04, w * 0.7, h * 0.13, 8);
            part(cr, tone::pink, lw);
            break;
        }
        case 1: wrappedCandy(cr, w, h, tone::orange); break;
        case 2:
            disc(cr, w / 2, h / 2, std::min(w, h) * 0.45);
            part(cr, Colour{0.85, 0.6, 0.35}, lw);
            disc(cr, w / 2, h * 0.47, std::min(w, h) * 0.38);
            part(cr, tone::pink, lw);
            disc(cr, w / 2, h / 2, std::min(w, h) * 0.13);
            // The hole is painted, not cut out. Its colour equals the base colour of candyRoom's
            // wallpaper, so the two values belong together.
            fillWith(cr, Colour{1.0, 0.88, 0.92});
            for (int i = 0; i < 8; ++i) {
                // Eight sprinkles, 45 degrees apart, sit at a quarter of the width and height from
                // the centre, between the hole and the edge of the icing.
                const double a = i * kPi / 4;
                cairo_move_to(cr, w / 2 + std::cos(a) * w * 0.25, h / 2 + std::sin(a) * h * 0.25);
                cairo_rel_line_to(cr, 6, 3);
                line(cr, 4, i % 2 ? tone::yellow : tone::blue);
            }
            break;
        default:
            // The path is built twice because the first stroke uses it up. Widths of 0.28 and 0.22
            // of the picture leave a border of 0.03 on each side.
            cairo_move_to(cr, w * 0.6, h * 0.95);
            cairo_line_to(cr, w * 0.6, h * 0.35);
            cairo_arc_negative(cr, w * 0.42, h * 0.3, w * 0.18, 0, kPi);
            line(cr, w * 0.28);
            cairo_move_to(cr, w * 0.6, h * 0.95);
            cairo_line_to(cr, w * 0.6, h * 0.35);
            cairo_arc_negative(cr, w * 0.42, h * 0.3, w * 0.18, 0, kPi);
            line(cr, w * 0.22, tone::white);
            // The red stripes cover only the straight shaft, 22 apart, and span 0.5 to 0.7 of the
            // width to stay just within the white, which reaches from 0.49 to 0.71.
            for (double y = h * 0.4; y < h * 0.95; y += 22) {
                cairo_move_to(cr, w * 0.5, y);
                cairo_line_to(cr, w * 0.7, y + 12);
                line(cr, 8, tone::red);
            }
    }
}

// A two-tier cake; each picture has its own icing and topping (strawberries, candles, sprinkles).
void cake(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    const Colour icing = fillOf(e);
    roundedRect(cr, w * 0.06, h * 0.55, w * 0.88, h * 0.4, 16);
    part(cr, tone::brown.lighter(0.25), lw);
    roundedRect(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.3, 14);
    part(cr, tone::brown.lighter(0.35), lw);
    // Both tiers get their icing after both are drawn, the upper one first. The lower icing
    // thereby covers the foot of the upper tier, which extends down to 0.6 of the height.
    for (double y : {h * 0.3, h * 0.55}) {
        // The test on y tells the tiers apart: 0.3 h gives the narrow edge at 0.2 w, and 0.55 h
        // the wide one at 0.06 w.
        const double x0 = y < h * 0.4 ? w * 0.2 : w * 0.06, x1 = w - x0;
        cairo_move_to(cr, x0, y + 6);
        // Going from pi down to 0 passes through the lowest point, so the drips hang downwards and
        // end 24 below y.
        for (double x = x0; x < x1; x += 24) cairo_arc_negative(cr, x + 12, y + 12, 12, kPi, 0);
        cairo_line_to(cr, x1, y - 4);
        cairo_line_to(cr, x0, y - 4);
        cairo_close_path(cr);
        part(cr, icing, lw * 0.8);
    }
    // The frame selects the topping: 0 strawberries, 1 candles, and any other number sprinkles
    // with a cherry.
    if (e.frame == 0) {
        for (double x : {w * 0.35, w * 0.5, w * 0.65}) {
            ellipsePath(cr, x, h * 0.25, 13, 16);
            part(cr, tone::red, lw * 0.7);
        }
    } else if (e.frame == 1) {
        for (double x : {w * 0.35, w * 0.5, w * 0.65}) {
            cairo_rectangle(cr, x - 5, h * 0.1, 10, h * 0.2);
            part(cr, tone::blue, lw * 0.5);
            ellipsePath(cr, x, h * 0.07, 6, 10);
            flat(cr, tone::yellow, 1.5);
        }
    } else {
        const Colour dots[] = {tone::yellow, tone::blue, tone::green, tone::purple};
        for (int i = 0; i < 14; ++i) {
            // The remainder by 3 staggers the dots over three heights, 0.36, 0.40 and 0.44, so
            // they look scattered although the pattern is fixed.
            disc(cr, w * (0.25 + 0.04 * i), h * (0.36 + 0.04 * (i % 3)), 4);
            fillWith(cr, dots[i % 4]);
        }
        disc(cr, w * 0.5, h * 0.24, 14);
        part(cr, tone::red, lw * 0.7);
    }
}

// A cupcake whose frosting is the entry's colour.
void cupcake(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    cairo_move_to(cr, w * 0.15, h * 0.5);
    cairo_line_to(cr, w * 0.85, h * 0.5);
    cairo_line_to(cr, w * 0.75, h * 0.96);
    cairo_line_to(cr, w * 0.25, h * 0.96);
    cairo_close_path(cr);
    part(cr, tone::gold, lw);
    // Gives five pleats, at 0.3 to 0.7. The limit lies midway to the next step, so rounding in the
    // repeated addition of 0.1 cannot add or drop one.
    for (double x = 0.3; x < 0.75; x += 0.1) {
        cairo_move_to(cr, w * x, h * 0.55);
        cairo_line_to(cr, w * (x + 0.02), h * 0.92);
        line(cr, 2);
    }
    // The frosting's lower edge is at 0.52 of the height, just below the rim at 0.5, which closes
    // the gap to the paper case.
    cairo_move_to(cr, w * 0.1, h * 0.52);
    cairo_curve_to(cr, w * 0.0, h * 0.2, w * 0.4, h * 0.25, w * 0.5, h * 0.08);
    cairo_curve_to(cr, w * 0.6, h * 0.25, w * 1.0, h * 0.2, w * 0.9, h * 0.52);
    cairo_close_path(cr);
    part(cr, fillOf(e), lw);
    disc(cr, w * 0.5, h * 0.1, w * 0.09);
    part(cr, tone::red, lw);
    highlight(cr, w * 0.35, h * 0.3, w * 0.08, h * 0.04);
}

// Three macarons stacked, in the entry's colour.
void macarons(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    const Colour shell = fillOf(e);
    for (int i = 0; i < 3; ++i) {
        // The middle macaron sits higher, at 0.38 instead of 0.68 of the height. Drawn second, it
        // overlaps the left one and is overlapped by the right one.
        const double cx = w * (0.3 + 0.2 * i), cy = h * (i == 1 ? 0.38 : 0.68), rx = w * 0.19, ry = h * 0.16;
        ellipsePath(cr, cx, cy + ry * 0.5, rx, ry * 0.7);
        part(cr, shell, lw);
        // The filling is laid over the lower shell, and the upper shell then covers its top edge,
        // leaving a white band between the two.
        cairo_rectangle(cr, cx - rx * 0.95, cy - ry * 0.15, rx * 1.9, ry * 0.3);
        flat(cr, tone::white, lw * 0.6);
        ellipsePath(cr, cx, cy - ry * 0.45, rx, ry * 0.7);
        part(cr, shell, lw);
        highlight(cr, cx - rx * 0.4, cy - ry * 0.7, rx * 0.2, ry * 0.15);
    }
}

// Everything is measured in r from the centre of the face, so the caller needs room of about 2.2 r
// above for the hat and its bobble and 1.4 r on either side for the hair.
void clownHead(cairo_t* cr, double cx, double cy, double r, double lw) {
    for (double side : {-1.0, 1.0}) {
        disc(cr, cx + side * r * 0.95, cy - r * 0.1, r * 0.45);
        part(cr, tone::orange, lw);
    }
    disc(cr, cx, cy, r);
    part(cr, tone::white, lw);
    cairo_move_to(cr, cx - r * 0.55, cy - r * 1.0);
    cairo_line_to(cr, cx, cy - r * 2.0);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 1.0);
    cairo_close_path(cr);
    part(cr, tone::blue, lw);
    disc(cr, cx, cy - r * 2.0, r * 0.18);
    flat(cr, tone::yellow, lw * 0.6);
    for (double side : {-1.0, 1.0}) {
        disc(cr, cx + side * r * 0.35, cy - r * 0.25, r * 0.1);
        fillWith(cr, tone::ink);
    }
    disc(cr, cx, cy + r * 0.05, r * 0.2);
    part(cr, tone::red, lw * 0.7);
    cairo_arc(cr, cx, cy + r * 0.25, r * 0.45, 0.2 * kPi, 0.8 * kPi);
    line(cr, lw, tone::red);
}

// A clown in a box: frame 1 the closed box, then the lid flips open and the clown rises on his
// spring until frame 6, fully out.
void jackInTheBox(cairo_t* cr, const Entry& e, double w, double h) {
    // The code counts frames from 0: frame 0 gives step 0 and a closed box, frame 5 gives step 1
    // with the clown fully out. Larger frames would push both clown and lid further.
    const double lw = outline(w, h), step = e.frame / 5.0;
    const double boxTop = h * 0.6, boxH = h * 0.38;
    if (step > 0) {
        // The head rises from the box top at 0.6 of the height to 0.28. At frame 1 it is at 0.536,
        // and the box painted afterwards hides whatever is still below its rim.
        const double headY = boxTop - step * h * 0.32;
        cairo_move_to(cr, w / 2, boxTop);
        // Six points zigzag 14 to either side as the spring. The last one lands at the height of
        // the head's centre, so the head always covers the spring's end.
        for (int i = 0; i < 6; ++i)
            cairo_line_to(cr, w / 2 + (i % 2 ? -14 : 14), boxTop - (boxTop - headY) * (i + 1) / 6);
        line(cr, lw * 1.2, tone::metal.darker(0.7));
        clownHead(cr, w / 2, headY, w * 0.17, lw);
    }
    cairo_rectangle(cr, w * 0.1, boxTop, w * 0.8, boxH);
    part(cr, tone::purple, lw);
    starPath(cr, w / 2, boxTop + boxH / 2, boxH * 0.3, boxH * 0.13);
    flat(cr, tone::yellow, lw * 0.7);
    cairo_save(cr);
    // Moving the origin to the box's upper left corner makes it the hinge. At step 1 the lid has
    // turned 1.9 radians, about 109 degrees, anticlockwise, a little past upright.
    cairo_translate(cr, w * 0.1, boxTop);
    cairo_rotate(cr, -step * 1.9);
    cairo_rectangle(cr, 0, -h * 0.05, w * 0.8, h * 0.05);
    part(cr, tone::purple.lighter(0.2), lw);
    cairo_restore(cr);
}

// A wrapped gift with a bow, the pop-up buttons.
void giftBox(cairo_t* cr, const Entry& e, double w, double h) {
    const double lw = outline(w, h);
    cairo_rectangle(cr, w * 0.08, h * 0.38, w * 0.84, h * 0.58);
    part(cr, fillOf(e), lw);
    cairo_rectangle(cr, w * 0.02, h * 0.28, w * 0.96, h * 0.14);
    part(cr, fillOf(e).lighter(0.2), lw);
    // The ribbon is drawn after the box and lid and covers both in one piece, from 0.28 to 0.96 of
    // the height.
    cairo_rectangle(cr, w * 0.43, h * 0.28, w * 0.14, h * 0.68);
    flat(cr, tone::yellow, lw * 0.7);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, w / 2 + side * w * 0.18, h * 0.18, w * 0.17, h * 0.1);
        part(cr, tone::yellow, lw);
    }
    disc(cr, w / 2, h * 0.24, w * 0.07);
    flat(cr, tone::gold, lw);
}

// A brown teddy bear sitting up.
void teddy(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    const Colour fur = tone::brown.lighter(0.2);
    // Feet, arms and ears are drawn in one pass because all of them lie behind. The belly and head
    // that follow cover their inner parts.
    for (double side : {-1.0, 1.0}) {
        disc(cr, w / 2 + side * w * 0.28, h * 0.85, w * 0.17);
        part(cr, fur, lw);
        disc(cr, w / 2 + side * w * 0.34, h * 0.58, w * 0.13);
        part(cr, fur, lw);
        disc(cr, w / 2 + side * w * 0.26, h * 0.13, w * 0.13);
        part(cr, fur, lw);
    }
    ellipsePath(cr, w / 2, h * 0.66, w * 0.33, h * 0.24);
    part(cr, fur, lw);
    ellipsePath(cr, w / 2, h * 0.68, w * 0.18, h * 0.14);
    fillWith(cr, tone::sand);
    disc(cr, w / 2, h * 0.28, w * 0.32);
    part(cr, fur, lw);
    ellipsePath(cr, w / 2, h * 0.34, w * 0.14, h * 0.07);
    flat(cr, tone::sand, lw * 0.6);
    disc(cr, w / 2, h * 0.32, w * 0.05);
    fillWith(cr, tone::ink);
    for (double side : {-1.0, 1.0}) {
        disc(cr, w / 2 + side * w * 0.12, h * 0.24, w * 0.04);
        fillWith(cr, tone::ink);
    }
    // The scarf is a plain line twice as thick as the outline, drawn last so that it lies over
    // both head and belly.
    cairo_move_to(cr, w * 0.38, h * 0.45);
    cairo_line_to(cr, w * 0.62, h * 0.45);
    line(cr, lw * 2, tone::red);
}

// Three balloons on their strings.
void balloonBunch(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    const Colour colours[] = {tone::red, tone::yellow, tone::blue};
    const double xs[] = {0.3, 0.7, 0.5}, ys[] = {0.2, 0.22, 0.36};
    for (int i = 0; i < 3; ++i) {
        // The strings have their own loop before the balloons, otherwise a later string would
        // cross an earlier balloon. Each begins 0.22 w below its balloon's centre, inside the 0.3
        // w half height, so its upper end is hidden.
        cairo_move_to(cr, w * xs[i], h * ys[i] + w * 0.22);
        cairo_line_to(cr, w * 0.5, h * 0.97);
        line(cr, 2);
    }
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, w * xs[i], h * ys[i], w * 0.26, w * 0.3);
        part(cr, colours[i], lw);
        highlight(cr, w * xs[i] - w * 0.08, h * ys[i] - w * 0.1, w * 0.05, w * 0.08);
    }
}

// A phonograph: a wooden box, the record on top and a big flower-shaped horn.
void phonograph(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h);
    roundedRect(cr, w * 0.08, h * 0.66, w * 0.84, h * 0.3, 10);
    part(cr, tone::wood, lw);
    // The record is centred on the box's upper edge and flattened to 0.06 of the height, so it
    // appears to be seen at a slant.
    ellipsePath(cr, w / 2, h * 0.66, w * 0.38, h * 0.06);
    part(cr, tone::charcoal, lw);
    cairo_move_to(cr, w * 0.58, h * 0.64);
    cairo_curve_to(cr, w * 0.62, h * 0.5, w * 0.5, h * 0.45, w * 0.45, h * 0.4);
    line(cr, lw * 2.5, tone::gold.darker(0.8));
    // The horn is drawn over the tube's upper end: the tube stops at 0.4 of the height, while the
    // horn starts at 0.42.
    cairo_move_to(cr, w * 0.45, h * 0.42);
    cairo_curve_to(cr, w * 0.1, h * 0.35, w * 0.05, h * 0.1, w * 0.08, h * 0.04);
    cairo_curve_to(cr, w * 0.4, h * 0.0, w * 0.75, h * 0.05, w * 0.95, h * 0.12);
    cairo_curve_to(cr, w * 0.8, h * 0.25, w * 0.6, h * 0.35, w * 0.5, h * 0.44);
    cairo_close_path(cr);
    part(cr, tone::gold, lw);
    ellipsePath(cr, w * 0.5, h * 0.08, w * 0.3, h * 0.05);
    fillWith(cr, tone::gold.darker(0.7));
    disc(cr, w * 0.8, h * 0.81, w * 0.06);
    flat(cr, tone::gold, lw * 0.6);
}

// A music note, the notes' texture.
void musicNote(cairo_t* cr, const Entry& e, double w, double h) {
    ellipsePath(cr, w * 0.35, h * 0.78, w * 0.22, h * 0.15);
    // Strokes in this picture have fixed widths instead of using outline, so their thickness does
    // not follow the picture size.
    part(cr, fillOf(e), 1.5);
    cairo_rectangle(cr, w * 0.52, h * 0.12, w * 0.08, h * 0.66);
    flat(cr, fillOf(e), 1.5);
    cairo_move_to(cr, w * 0.6, h * 0.12);
    cairo_curve_to(cr, w * 0.9, h * 0.25, w * 0.85, h * 0.4, w * 0.8, h * 0.5);
    line(cr, 3, fillOf(e).darker(0.7));
}

// A round swirl lollipop on a white stick.
void lollipop(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h), r = w * 0.45;
    // The stick starts at 1.8 r, under the disc that reaches down to 2 r + lw. Since r depends on
    // the width alone, the picture must be taller than about 0.81 w + lw; at 100 x 200 the stick
    // begins at y 81.
    cairo_rectangle(cr, w * 0.46, r * 1.8, w * 0.08, h - r * 1.8 - lw);
    part(cr, tone::white, lw * 0.7);
    disc(cr, w / 2, r + lw, r);
    part(cr, tone::pink, lw);
    cairo_move_to(cr, w / 2, r + lw);
    // Two and a half turns, with the radius growing in step with the angle and ending just short
    // of the rim.
    for (double a = 0; a < 5 * kPi; a += 0.2) {
        const double rr = r * a / (5 * kPi);
        cairo_line_to(cr, w / 2 + std::cos(a) * rr, r + lw + std::sin(a) * rr);
    }
    line(cr, lw * 1.3, tone::white);
    highlight(cr, w * 0.35, r * 0.6, w * 0.08, w * 0.05);
}

// The pinwheel's stick from its hub (116 across, 161.5 up from the bottom) down to the bottom.
void pinwheelStick(cairo_t* cr, const Entry&, double w, double h) {
    // The hub is a fixed 161.5 above the bottom but at half the width, which is 116 only when the
    // picture is 232 wide. The height has to exceed 161.5, or the hub lies above the picture.
    const double lw = outline(w, h), hubY = h - 161.5;
    roundedRect(cr, w / 2 - 7, hubY, 14, h - hubY - lw, 6);
    part(cr, tone::wood, lw);
    disc(cr, w / 2, hubY, 12);
    part(cr, tone::yellow, lw);
}

// Four curled blades round a centre.
void pinwheelBlades(cairo_t* cr, const Entry&, double w, double h) {
    const double lw = outline(w, h), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.47;
    const Colour colours[] = {tone::red, tone::yellow, tone::blue, tone::green};
    for (int i = 0; i < 4; ++i) {
        // Saving and restoring for each blade keeps the rotations from adding up: blade i is
        // turned by exactly i quarter turns about the centre.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 2);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        cairo_curve_to(cr, r * 0.6, -r * 0.9, r * 0.75, -r * 0.4, r * 0.15, -r * 0.1);
        cairo_close_path(cr);
        part(cr, colours[i], lw);
        cairo_restore(cr);
    }
    // This small disc comes last to cover the point where the four blades meet.
    disc(cr, cx, cy, r * 0.08);
    flat(cr, tone::white, lw);
}

// A soft round glow behind the blades.
void pinwheelGlow(cairo_t* cr, const Entry&, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so the pattern can be released
    // before it is painted.
    cairo_pattern_destroy(p);
    // Paints the whole picture; beyond the outer circle the gradient continues with its last stop,
    // which is fully transparent, so the corners stay empty.
    cairo_paint(cr);
}

const Subject kSubjects[] = {
    {"candy_room", candyRoom},       {"candy_table", candyTable},   {"sweet", sweet},
    {"cake", cake},                  {"cupcake", cupcake},          {"macarons", macarons},
    {"jack_in_the_box", jackInTheBox}, {"gift_box", giftBox},       {"teddy", teddy},
    {"balloon_bunch", balloonBunch}, {"phonograph", phonograph},    {"music_note", musicNote},
    {"lollipop", lollipop},          {"pinwheel_stick", pinwheelStick}, {"pinwheel_blades", pinwheelBlades},
    {"pinwheel_glow", pinwheelGlow},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const Subject> candyTableSubjects() { return kSubjects; }

}  // namespace assetgen
