/*
 * Draws the pictures of a candy game: single sweets, the factory background and an instruction
 * card. drawCandy reads the entry's kind, picks a function from kKinds and hands it a colour and
 * line width; the sweets then fill their shapes through paint, except the cane, which is built
 * from strokes. The grey setting is checked both in paint and in the sweets that add inner marks,
 * so a new sweet has to respect it in both places. The factory draws its scenery first and the
 * nooks last, from a list of points in the entry.
 */
#include "art/CandyArt.h"

#include <array>
#include <cmath>

#include "Pen.h"
#include "art/Cards.h"

namespace assetgen {
namespace {

const Colour kInk{0.25, 0.13, 0.18};
const Colour kGrey{0.55, 0.55, 0.58};
const Colour kWhite{1, 1, 1};

// Only the exact text "1" turns the silhouette on; other values leave the sweet in colour.
bool greyed(const Entry& e) { return e.get("grey") == "1"; }

// A silhouette is one flat grey with no inner marks, so the child matches the outline alone.
void paint(cairo_t* cr, const Entry& e, const Colour& c, double line) {
    // The grey branch fills without a stroke, so the silhouette is half a line width smaller on
    // each side than the coloured sweet.
    if (greyed(e)) {
        fillWith(cr, kGrey);
        return;
    }
    c.use(cr);
    // The path is kept after the fill because the stroke needs the same outline.
    cairo_fill_preserve(cr);
    strokeWith(cr, kInk, line);
}

void wrapped(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.24;
    for (int side : {-1, 1}) {
        // The wrapper ends start at 0.8 r, inside the body's 1.15 r half width, so the ellipse
        // drawn afterwards hides their points.
        cairo_move_to(cr, cx + side * r * 0.8, cy);
        cairo_line_to(cr, cx + side * w * 0.46, cy - h * 0.2);
        cairo_line_to(cr, cx + side * w * 0.46, cy + h * 0.2);
        cairo_close_path(cr);
        paint(cr, e, c.lighter(0.35), line);
    }
    ellipsePath(cr, cx, cy, r * 1.15, r);
    paint(cr, e, c, line);
    if (greyed(e)) return;
    for (int i = -1; i <= 1; ++i) {
        // Each stripe leans 0.4 r to the right on its way down. The outermost ones end practically
        // on the body's edge: (0.7 / 1.15)² + 0.8² is about 1.01.
        cairo_move_to(cr, cx + i * r * 0.5 - r * 0.2, cy - r * 0.8);
        cairo_line_to(cr, cx + i * r * 0.5 + r * 0.2, cy + r * 0.8);
        strokeWith(cr, kWhite, line);
    }
}

void lollipop(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double cx = w / 2, r = std::min(w, h) * 0.3, cy = h * 0.38;
    // The stick begins at the centre of the head, which is painted over it, so no gap can show
    // between them.
    cairo_rectangle(cr, cx - w * 0.04, cy, w * 0.08, h * 0.58);
    paint(cr, e, Colour{0.98, 0.95, 0.88}, line);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    paint(cr, e, c, line);
    if (greyed(e)) return;
    cairo_move_to(cr, cx, cy);
    // The radius grows with the angle, giving two turns: at 2 pi the spiral is half way out, and
    // the last step, 12.4, reaches about 0.99 r.
    for (double a = 0; a < 4 * kPi; a += 0.2) cairo_line_to(cr, cx + std::cos(a) * r * a / (4 * kPi), cy + std::sin(a) * r * a / (4 * kPi));
    strokeWith(cr, kWhite, line);
}

void heart(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double cx = w / 2, s = std::min(w, h) * 0.42;
    // Starts at the bottom tip and runs up the left half to the notch, then down the right half
    // with mirrored control points. A change to one curve needs the same change in the other.
    cairo_move_to(cr, cx, h / 2 + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.6, h / 2 - s * 0.1, cx - s * 0.6, h / 2 - s * 1.2, cx, h / 2 - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.6, h / 2 - s * 1.2, cx + s * 1.6, h / 2 - s * 0.1, cx, h / 2 + s * 0.9);
    cairo_close_path(cr);
    paint(cr, e, c, line);
    if (greyed(e)) return;
    cairo_arc(cr, cx - s * 0.45, h / 2 - s * 0.35, s * 0.15, 0, 2 * kPi);
    fillWith(cr, kWhite);
}

// The cane is one thick stroked line, so paint cannot be used and the grey case is handled here.
// Its silhouette is stroked at the full width including the border, and thus matches the outer
// edge of the coloured cane.
void cane(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    const double cx = w * 0.55, r = w * 0.2, thick = w * 0.16;
    cairo_move_to(cr, cx + r, h * 0.92);
    cairo_line_to(cr, cx + r, h * 0.32);
    // Going from 0 to pi in the negative direction takes the hook over the top, since y grows
    // downwards. For w 100 the shaft is at x 75 and the hook ends at x 35.
    cairo_arc_negative(cr, cx, h * 0.32, r, 0, kPi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    (greyed(e) ? kGrey : kInk).use(cr);
    // The wide stroke lies under a narrower one, and the difference of one line width on each side
    // becomes the border.
    cairo_set_line_width(cr, thick + line * 2);
    cairo_stroke_preserve(cr);
    (greyed(e) ? kGrey : kWhite).use(cr);
    cairo_set_line_width(cr, thick);
    if (greyed(e)) {
        // The path was preserved by the stroke above, so it has to be cleared or it would join the
        // next shape.
        cairo_new_path(cr);
        return;
    }
    cairo_stroke_preserve(cr);
    const double dashes[] = {thick * 0.6, thick * 0.6};
    cairo_set_dash(cr, dashes, 2, 0);
    c.use(cr);
    cairo_stroke(cr);
    // Dashes are part of the cairo state, so without this reset later strokes in the same context
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void starGummy(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    starPath(cr, w / 2, h * 0.53, std::min(w, h) * 0.45, std::min(w, h) * 0.22);
    paint(cr, e, c, line);
    if (greyed(e)) return;
    cairo_arc(cr, w * 0.42, h * 0.45, std::min(w, h) * 0.06, 0, 2 * kPi);
    fillWith(cr, kWhite);
}

void chocolate(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    roundedRect(cr, w * 0.18, h * 0.1, w * 0.64, h * 0.8, w * 0.08);
    paint(cr, e, c, line);
    if (greyed(e)) return;
    // Grooves at 0.3, 0.5 and 0.7 of the height and one down the middle split the bar into eight
    // pieces.
    for (int row = 1; row < 4; ++row) {
        cairo_move_to(cr, w * 0.2, h * (0.1 + 0.2 * row));
        cairo_line_to(cr, w * 0.8, h * (0.1 + 0.2 * row));
    }
    cairo_move_to(cr, w / 2, h * 0.12);
    cairo_line_to(cr, w / 2, h * 0.88);
    strokeWith(cr, c.darker(0.6), line);
}

// No early return is needed for grey: every part goes through paint, so the shapes merge into one
// flat silhouette.
void cupcake(cairo_t* cr, const Entry& e, const Colour& c, double w, double h, double line) {
    cairo_move_to(cr, w * 0.22, h * 0.5);
    cairo_line_to(cr, w * 0.78, h * 0.5);
    cairo_line_to(cr, w * 0.68, h * 0.92);
    cairo_line_to(cr, w * 0.32, h * 0.92);
    cairo_close_path(cr);
    paint(cr, e, Colour{0.95, 0.75, 0.45}, line);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * (0.32 + 0.18 * i), h * 0.46, w * 0.15, 0, 2 * kPi);
        paint(cr, e, c, line);
    }
    cairo_arc(cr, w / 2, h * 0.2, w * 0.08, 0, 2 * kPi);
    paint(cr, e, Colour{0.9, 0.1, 0.2}, line);
}

using Kind = void (*)(cairo_t*, const Entry&, const Colour&, double, double, double);
// The order is what the kind number means, so inserting or moving a function changes the sweet
// drawn for existing entries.
constexpr std::array<Kind, 7> kKinds{wrapped, lollipop, heart, cane, starGummy, chocolate, cupcake};

// kind= picks the sweet (1..7), fill its colour.
void drawCandy(cairo_t* cr, const Entry& e, double w, double h) {
    // Kinds count from 1 and wrap past the end: 7 gives index 6, the cupcake, and 8 gives index 0
    // again.
    const auto kind = static_cast<std::size_t>(e.number("kind", 1)) - 1;
    // The line is 3.5 wide for a smaller side of 100 and stays at 1.5 below about 43, so that
    // small pictures keep a visible outline.
    kKinds[kind % kKinds.size()](cr, e, fillOf(e), w, h, std::max(1.5, std::min(w, h) * 0.035));
}

// A dark arched nook in a wall, where a candy can sit.
void nook(cairo_t* cr, double x, double y) {
    // Sizes here are fixed and do not scale with the picture. The arch reaches from y - 70 to y +
    // 45, and the ledge painted last covers its lower edge.
    cairo_move_to(cr, x - 55, y + 45);
    cairo_line_to(cr, x - 55, y - 15);
    cairo_arc(cr, x, y - 15, 55, kPi, 2 * kPi);
    cairo_line_to(cr, x + 55, y + 45);
    cairo_close_path(cr);
    Colour{0.45, 0.28, 0.35}.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.3, 0.15, 0.2}, 6);
    cairo_rectangle(cr, x - 62, y + 40, 124, 12);
    fillWith(cr, Colour{0.85, 0.6, 0.3});
}

// The factory hall: pink walls, pipes, a big mixing machine and the hiding nooks (nooks= design
// points from the lower-left, as the game places the candies).
void drawFactory(cairo_t* cr, const Entry& e, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, Colour{0.99, 0.82, 0.88});
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * w / 12, 0, w / 24, h * 0.78);
        fillWith(cr, Colour{0.97, 0.74, 0.83});
    }
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    fillWith(cr, Colour{0.75, 0.5, 0.4});
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * w / 16, h * 0.78, w / 32, h * 0.22);
        fillWith(cr, Colour{0.68, 0.44, 0.36});
    }
    // Pipes across the ceiling and down the sides.
    cairo_move_to(cr, 0, h * 0.05);
    cairo_line_to(cr, w, h * 0.05);
    cairo_move_to(cr, w * 0.12, h * 0.05);
    cairo_line_to(cr, w * 0.12, h * 0.78);
    cairo_move_to(cr, w * 0.96, h * 0.05);
    cairo_line_to(cr, w * 0.96, h * 0.78);
    strokeWith(cr, Colour{0.55, 0.6, 0.7}, 22);
    // The mixing machine with a round window.
    roundedRect(cr, w * 0.52, h * 0.5, w * 0.3, h * 0.3, 20);
    Colour{0.45, 0.7, 0.85}.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.2, 0.35, 0.5}, 6);
    cairo_arc(cr, w * 0.67, h * 0.64, h * 0.08, 0, 2 * kPi);
    Colour{1, 0.95, 0.6}.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, Colour{0.2, 0.35, 0.5}, 6);
    const std::string points = e.get("nooks");
    std::size_t at = 0;
    // Reads "x,y" pairs separated by spaces and flips y: with height 720, "200,300 500,120" puts
    // nooks at (200, 420) and (500, 600). A piece without a comma, such as the empty one between
    // two spaces, is skipped, but std::stod throws if a coordinate does not start with a number.
    while (at < points.size()) {
        std::size_t space = points.find(' ', at);
        std::string pair = points.substr(at, space == std::string::npos ? std::string::npos : space - at);
        std::size_t comma = pair.find(',');
        if (comma != std::string::npos) nook(cr, std::stod(pair.substr(0, comma)), h - std::stod(pair.substr(comma + 1)));
        if (space == std::string::npos) break;
        at = space + 1;
    }
}

// The instruction card: a candy, an arrow, and its grey silhouette in a slot.
void drawCandyCard(cairo_t* cr, const Entry& e, double w, double h) {
    // The entry is const, so a copy takes the fixed kind and colour; its other keys are passed on
    // unchanged.
    Entry sweet = e;
    sweet.keys["kind"] = "1";
    sweet.keys["fill"] = "#ff5fa2";
    drawMatchCard(cr, drawCandy, sweet, w, h, Colour{1, 0.9, 0.95}, Colour{0.75, 0.2, 0.45}, Colour{0.95, 0.95, 0.95});
}

constexpr Subject kSubjects[] = {
    {"candy", drawCandy},
    {"candyfactory", drawFactory},
    {"candycard", drawCandyCard},
};

}  // namespace

std::span<const Subject> candySubjects() { return kSubjects; }

}  // namespace assetgen
