/*
 * Lays out instruction cards by running a subject's drawing function inside boxes of the picture.
 */
#include "art/Cards.h"

#include "Pen.h"

namespace assetgen {

void drawInBox(cairo_t* cr, SubjectDraw draw, const Entry& e, double x, double y, double w, double h) {
    // The translation ends with the restore; nothing clips, so a piece can spill out of its box.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw(cr, e, w, h);
    cairo_restore(cr);
}

void drawCard(cairo_t* cr, double w, double h, const Colour& fill, const Colour& edge) {
    // The 6 pixel inset leaves room for the outer half of the 8 pixel edge.
    roundedRect(cr, 6, 6, w - 12, h - 12, 30);
    fill.use(cr);
    cairo_fill_preserve(cr);
    strokeWith(cr, edge, 8);
}

void drawArrow(cairo_t* cr, double x0, double x1, double y, const Colour& colour) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_move_to(cr, x1 - 18, y - 16);
    cairo_line_to(cr, x1, y);
    cairo_line_to(cr, x1 - 18, y + 16);
    strokeWith(cr, colour, 12);
}

void drawMatchCard(cairo_t* cr, SubjectDraw piece, Entry e, double w, double h, const Colour& fill,
                   const Colour& edge, const Colour& slot) {
    drawCard(cr, w, h, fill, edge);
    drawInBox(cr, piece, e, w * 0.1, h * 0.25, w * 0.3, h * 0.5);
    drawArrow(cr, w * 0.43, w * 0.58, h / 2, edge);
    roundedRect(cr, w * 0.62, h * 0.22, w * 0.28, h * 0.56, 16);
    fillWith(cr, slot);
    // e is a copy, so grey= reaches only this second drawing and not the caller's entry.
    e.keys["grey"] = "1";
    drawInBox(cr, piece, e, w * 0.61, h * 0.25, w * 0.3, h * 0.5);
}

}  // namespace assetgen
