#pragma once

#include <cairo.h>

#include "Colour.h"
#include "Manifest.h"
#include "art/Subject.h"

namespace assetgen {

// Draws `draw` for `e` into the box (x, y, w, h) of the picture.
void drawInBox(cairo_t* cr, SubjectDraw draw, const Entry& e, double x, double y, double w, double h);
// A rounded instruction card filling the picture.
void drawCard(cairo_t* cr, double w, double h, const Colour& fill, const Colour& edge);
// A thick arrow from x0 to x1 at height y, pointing right.
void drawArrow(cairo_t* cr, double x0, double x1, double y, const Colour& colour);
// The matching card: the piece, an arrow, and the piece in grey (grey=1) in a pale slot.
void drawMatchCard(cairo_t* cr, SubjectDraw piece, Entry e, double w, double h, const Colour& fill,
                   const Colour& edge, const Colour& slot);

}  // namespace assetgen
