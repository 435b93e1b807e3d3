/*
 * Draws the pictures of a maze game, from hedge walls and characters to an instruction card and a
 * leafy frame, and lists them by name in one table. The puppy and the princess's head have helpers
 * that take a centre and a scale, so the single pictures and the card share the same drawing. Most
 * figures are laid out in a small unit derived from the picture's size, and several measure
 * heights up from the bottom edge by subtracting from h. Later shapes cover earlier ones, so the
 * order of the parts matters.
 */
#include "art/MazeArt.h"

#include <algorithm>
#include <cmath>

#include "Outline.h"
#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using namespace look;

// These are references to the shared palette, not copies, so a change of tone there shows here
// too.
const Colour& kInk = tone::ink;
const Colour& kWhite = tone::white;

void circle(cairo_t* cr, double x, double y, double r, const Colour& c) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, c);
}

void outlinedCircle(cairo_t* cr, double x, double y, double r, const Colour& c, double width) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    part(cr, c, width);
}

// A hedge block: a dark base, bumpy leaf clumps along it and lighter leaves on top. Corners are
// in the picture's pixels from the lower-left.
void hedgeBlock(cairo_t* cr, const Box& b, double h) {
    // Walls are measured upwards from the bottom but cairo counts downwards from the top, so the
    // block's high edge becomes its y. With h = 200, a wall from 0 to 40 starts at y = 160.
    const double x = b.low.x, y = h - b.high.y, bw = b.high.x - b.low.x, bh = b.high.y - b.low.y;
    const Colour dark = tone::leaf.darker(0.7), mid = tone::leaf, light = tone::green;
    roundedRect(cr, x, y, bw, bh, std::min(bw, bh) * 0.3);
    fillWith(cr, dark);
    // Clumps stay inside the block, so neighbouring walls keep their corridor clear.
    const double r = std::min(22.0, std::min(bw, bh) * 0.5);
    // Counts the clumps needed so that neighbouring centres are at most 1.3r apart, which makes
    // circles of 0.92r overlap. For a 100 by 40 wall r is 20, giving ceil(60 / 26) + 1 = 4 across
    // and 1 down. Both sides must be greater than zero, because r is a divisor.
    auto clumps = [r](double length) { return std::max(1, static_cast<int>(std::ceil((length - 2 * r) / (1.3 * r))) + 1); };
    const int across = clumps(bw), down = clumps(bh);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j) {
            // The first and last centres lie r from the ends, so the clumps stay within the block;
            // the example wall gets offsets 20, 40, 60 and 80. A single clump is centred instead,
            // which also avoids dividing by zero.
            const double cx = across == 1 ? x + bw / 2 : x + r + (bw - 2 * r) * i / (across - 1);
            const double cy = down == 1 ? y + bh / 2 : y + r + (bh - 2 * r) * j / (down - 1);
            circle(cr, cx, cy, r * 0.92, mid);
            circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.4, light);
        }
}

void drawHedges(cairo_t* cr, const Entry& e, double, double h) {
    // The picture's height is passed on because each wall has to be turned upside down against it.
    for (const Box& wall : wallsOf(e)) hedgeBlock(cr, wall, h);
}

void drawApple(cairo_t* cr, const Entry&, double w, double h) {
    // One unit is a hundredth of the shorter side. The centre sits below the middle to leave room
    // for the stem: in a 100 by 100 picture its tip is at 56 - 50 = 6.
    const double u = std::min(w, h) / 100, cx = w / 2, cy = h * 0.56;
    const Colour& red = tone::red;
    cairo_move_to(cr, cx, cy - 30 * u);
    cairo_curve_to(cr, cx + 30 * u, cy - 48 * u, cx + 52 * u, cy - 14 * u, cx + 40 * u, cy + 16 * u);
    cairo_curve_to(cr, cx + 30 * u, cy + 44 * u, cx + 10 * u, cy + 44 * u, cx, cy + 36 * u);
    cairo_curve_to(cr, cx - 10 * u, cy + 44 * u, cx - 30 * u, cy + 44 * u, cx - 40 * u, cy + 16 * u);
    cairo_curve_to(cr, cx - 52 * u, cy - 14 * u, cx - 30 * u, cy - 48 * u, cx, cy - 30 * u);
    part(cr, red, outline(w, h));
    highlight(cr, cx - 18 * u, cy - 12 * u, 8 * u, 11 * u);
    cairo_move_to(cr, cx, cy - 28 * u);
    cairo_curve_to(cr, cx - 2 * u, cy - 38 * u, cx + 2 * u, cy - 46 * u, cx + 6 * u, cy - 50 * u);
    line(cr, 5 * u, tone::bark);
    ellipsePath(cr, cx + 18 * u, cy - 42 * u, 14 * u, 7 * u);
    flat(cr, tone::leaf, outline(w, h) * 0.6);
}

// Standing on two legs and facing left; the frame swings the legs and the tail.
void drawDinosaur(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour skin = fillOf(e), belly = skin.lighter(0.5), limb = skin.darker(0.7);
    const double lw = outline(w, h);
    // The unit depends on the width alone while the figure stands on the bottom edge, so the
    // picture must be tall enough: at 128 wide the head reaches about 220 pixels up. The swing
    // goes 0, 10u, 0, -10u over four frames.
    const double u = w / 128, swing = std::sin(e.frame * kPi / 2) * 10 * u;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Tail, body and neck in one outline.
    cairo_move_to(cr, 124 * u, h - 60 * u + swing * 0.5);
    cairo_curve_to(cr, 100 * u, h - 70 * u, 96 * u, h - 110 * u, 88 * u, h - 120 * u);
    cairo_curve_to(cr, 90 * u, h - 160 * u, 70 * u, h - 175 * u, 58 * u, h - 180 * u);
    cairo_line_to(cr, 50 * u, h - 205 * u);
    cairo_curve_to(cr, 40 * u, h - 215 * u, 30 * u, h - 205 * u, 34 * u, h - 175 * u);
    cairo_curve_to(cr, 20 * u, h - 160 * u, 26 * u, h - 110 * u, 40 * u, h - 92 * u);
    // The tail's tip must end with the same swing offset it started with, or the outline would
    // close with a kink.
    cairo_curve_to(cr, 60 * u, h - 70 * u, 90 * u, h - 74 * u, 124 * u, h - 60 * u + swing * 0.5);
    cairo_close_path(cr);
    part(cr, skin, lw);
    ellipsePath(cr, 48 * u, h - 128 * u, 14 * u, 30 * u);
    fillWith(cr, belly);
    // Head with an open smile, looking left.
    ellipsePath(cr, 30 * u, h - 200 * u, 28 * u, 18 * u);
    part(cr, skin, lw);
    circle(cr, 30 * u, h - 206 * u, 6 * u, kWhite);
    circle(cr, 28 * u, h - 206 * u, 3 * u, kInk);
    cairo_move_to(cr, 6 * u, h - 192 * u);
    cairo_curve_to(cr, 14 * u, h - 186 * u, 24 * u, h - 186 * u, 32 * u, h - 190 * u);
    strokeWith(cr, kInk, 2.5 * u);
    // Back spikes.
    for (int k = 0; k < 4; ++k) {
        // Each spike is 9u further right and 18u lower than the last, following the slope of the
        // back.
        const double sx = 62 * u + k * 9 * u, sy = h - (172 - k * 18) * u;
        cairo_move_to(cr, sx - 6 * u, sy);
        cairo_line_to(cr, sx + 4 * u, sy - 12 * u);
        cairo_line_to(cr, sx + 8 * u, sy + 4 * u);
        cairo_close_path(cr);
        flat(cr, tone::orange, lw * 0.5);
    }
    // Arm and the two legs, swinging by frame.
    cairo_move_to(cr, 36 * u, h - 140 * u);
    cairo_line_to(cr, 18 * u, h - 128 * u);
    line(cr, 6 * u, limb);
    for (double side : {-1.0, 1.0}) {
        const double hip = side < 0 ? 50 * u : 72 * u;
        cairo_move_to(cr, hip, h - 86 * u);
        // The side's sign sends the feet in opposite directions: frame 1 puts them at 40u and 82u,
        // frame 3 at 60u and 62u.
        cairo_line_to(cr, hip + side * swing, h - 12 * u);
        line(cr, 16 * u);
        // The first stroke cleared the path, so it is built again. The skin stroke of 11u over the
        // ink stroke of 16u leaves a 2.5u outline on each side.
        cairo_move_to(cr, hip, h - 86 * u);
        cairo_line_to(cr, hip + side * swing, h - 12 * u);
        line(cr, 11 * u, skin);
        ellipsePath(cr, hip + side * swing - 6 * u, h - 8 * u, 12 * u, 6 * u);
        flat(cr, limb, lw * 0.5);
    }
}

// A sitting brown puppy with floppy ears, seen from the front.
void drawPuppyAt(cairo_t* cr, double cx, double cy, double u) {
    const Colour& fur = tone::wood;
    const Colour& ear = tone::brown;
    ellipsePath(cr, cx, cy + 22 * u, 26 * u, 22 * u);
    part(cr, fur, 2.5 * u);
    outlinedCircle(cr, cx, cy - 8 * u, 24 * u, fur, 2.5 * u);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * 24 * u, cy - 4 * u, 8 * u, 17 * u);
        part(cr, ear, 2 * u);
        circle(cr, cx + side * 9 * u, cy - 13 * u, 4.5 * u, kInk);
        circle(cr, cx + side * 8 * u, cy - 15 * u, 1.5 * u, kWhite);
        ellipsePath(cr, cx + side * 14 * u, cy + 40 * u, 9 * u, 5 * u);
        fillWith(cr, fur.lighter(0.35));
    }
    ellipsePath(cr, cx, cy - 1 * u, 6 * u, 4.5 * u);
    fillWith(cr, kInk);
    ellipsePath(cr, cx, cy + 10 * u, 5 * u, 6 * u);
    fillWith(cr, tone::pink);
}

void drawPuppy(cairo_t* cr, const Entry&, double w, double h) {
    const double u = std::min(w, h) / 100;
    // The puppy reaches 32u above its centre and about 45u below it, so it is moved up by 6u to
    // sit near the middle.
    drawPuppyAt(cr, w / 2, h / 2 - 6 * u, u);
}

void pawAt(cairo_t* cr, double x, double y, double r, const Colour& c) {
    ellipsePath(cr, x, y, r, r * 0.85);
    fillWith(cr, c);
    for (int k = 0; k < 4; ++k) {
        // The toes are at 216, 252, 288 and 324 degrees. Since y grows downwards, these angles lie
        // above the pad.
        const double a = kPi * (1.2 + 0.2 * k);
        circle(cr, x + std::cos(a) * r * 1.35, y + std::sin(a) * r * 1.35, r * 0.38, c);
    }
}

// A trail of paw prints leading up to a heart.
void drawPawPrints(cairo_t* cr, const Entry& e, double w, double h) {
    // Positions count from the left and bottom edges, so in a picture that isn't square the trail
    // keeps to the lower left corner.
    const double u = std::min(w, h) / 150;
    const Colour paw = fillOf(e);
    pawAt(cr, 30 * u, h - 28 * u, 12 * u, paw);
    pawAt(cr, 62 * u, h - 56 * u, 12 * u, paw);
    const double hx = 106 * u, hy = h - 100 * u;
    cairo_move_to(cr, hx, hy + 30 * u);
    cairo_curve_to(cr, hx - 44 * u, hy, hx - 24 * u, hy - 34 * u, hx, hy - 14 * u);
    cairo_curve_to(cr, hx + 24 * u, hy - 34 * u, hx + 44 * u, hy, hx, hy + 30 * u);
    part(cr, tone::red, outline(w, h));
}

// The princess's head: face, hair in the entry's colour and a golden crown.
void drawPrincessHeadAt(cairo_t* cr, const Colour& hair, double cx, double cy, double r) {
    // Hair goes first as a full disc, then the face leaves a rim of it showing. The fringe and the
    // crown must follow the face, as they overlap its top.
    circle(cr, cx, cy + r * 0.05, r, hair);
    outlinedCircle(cr, cx, cy + r * 0.18, r * 0.72, tone::skin, r * 0.06);
    // From pi to 2 pi is the upper half circle here, and the fill closes it with a straight edge
    // at cy - 0.2r. It covers the forehead but stays above the eyes.
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.74, kPi, 2 * kPi);
    fillWith(cr, hair);
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * r * 0.26, cy + r * 0.18, r * 0.09, kInk);
        circle(cr, cx + side * r * 0.42, cy + r * 0.4, r * 0.1, tone::blush);
    }
    cairo_arc(cr, cx, cy + r * 0.38, r * 0.2, 0.15 * kPi, 0.85 * kPi);
    line(cr, r * 0.07, tone::red.darker(0.8));
    cairo_move_to(cr, cx - r * 0.45, cy - r * 0.62);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 1.0);
    cairo_line_to(cr, cx - r * 0.22, cy - r * 0.8);
    cairo_line_to(cr, cx, cy - r * 1.08);
    cairo_line_to(cr, cx + r * 0.22, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 1.0);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.62);
    cairo_close_path(cr);
    part(cr, tone::gold, r * 0.05);
}

void drawPrincessHead(cairo_t* cr, const Entry& e, double w, double h) {
    const double r = std::min(w, h) * 0.36;
    // The head is lowered to make room for the crown. In a 100 by 100 picture the hair ends at
    // about 98.6, so a larger radius or shift would cut it off.
    drawPrincessHeadAt(cr, fillOf(e), w / 2, h / 2 + r * 0.3, r);
}

// The instruction card: the princess, a dotted path and her puppy at its end.
void drawDragCard(cairo_t* cr, const Entry& e, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, h * 0.12);
    fillAndStroke(cr, e, w, h);
    const double u = h / 360;
    drawPrincessHeadAt(cr, fillOf(e).darker(0.7), w * 0.2, h * 0.55, 60 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Short dashes with round ends look like dots: at 12u wide, the caps leave about 10u of the
    // 22u gap open.
    const double dash[] = {2 * u, 22 * u};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, w * 0.32, h * 0.55);
    cairo_curve_to(cr, w * 0.45, h * 0.25, w * 0.55, h * 0.85, w * 0.66, h * 0.55);
    strokeWith(cr, kWhite, 12 * u);
    // The dash pattern stays in the context until it is changed, so without this reset the puppy's
    // outlines would be dotted as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    drawPuppyAt(cr, w * 0.8, h * 0.5, 1.4 * u);
}

// Leaves and flowers along the edges; the middle stays clear.
void drawLeafBorder(cairo_t* cr, const Entry&, double w, double h) {
    const Colour &leaf = tone::leaf, &petal = tone::pink, &heart = tone::yellow;
    const double step = 48;
    // Draws a flower when k is a multiple of three and otherwise a leaf, in one of two greens by
    // whether k is odd. Either one reaches at most 16 pixels from its centre, so with centres 14
    // pixels from the edge the border is 30 pixels deep.
    auto flowerOrLeaf = [&](double x, double y, int k) {
        if (k % 3 == 0) {
            for (int p = 0; p < 5; ++p)
                circle(cr, x + std::cos(p * 2 * kPi / 5) * 9, y + std::sin(p * 2 * kPi / 5) * 9, 7, petal);
            circle(cr, x, y, 6, heart);
        } else {
            ellipsePath(cr, x, y, 16, 9);
            fillWith(cr, leaf.lighter(k % 2 ? 0.2 : 0));
        }
    };
    int k = 0;
    for (double x = step / 2; x < w; x += step, ++k) {
        flowerOrLeaf(x, 14, k);
        // The shifted count keeps the flowers from facing each other: at a width of 200 they stand
        // at 24 and 168 along the top but at 120 along the bottom.
        flowerOrLeaf(x, h - 14, k + 1);
    }
    // The sides leave out the corners, which the top and bottom rows already fill, and carry on
    // the same count.
    for (double y = step * 1.5; y < h - step; y += step, ++k) {
        flowerOrLeaf(14, y, k);
        flowerOrLeaf(w - 14, y, k + 2);
    }
}

constexpr Subject kSubjects[] = {
    {"hedges", drawHedges},       {"apple", drawApple},       {"dinosaur", drawDinosaur},
    {"puppy", drawPuppy},         {"pawprints", drawPawPrints}, {"princesshead", drawPrincessHead},
    {"dragcard", drawDragCard},   {"leafborder", drawLeafBorder},
};

}  // namespace

// The span only views the static table, so it stays valid while the program runs and the caller
// frees nothing.
std::span<const Subject> mazeSubjects() { return kSubjects; }

}  // namespace assetgen
