#pragma once

#include <cairo.h>

#include "Colour.h"

// Pieces of landscape the backgrounds and the map share (cairo's y axis points down).
namespace assetgen::scenery {

// A vertical sky gradient over the whole picture.
void sky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom);
void cloud(cairo_t* cr, double x, double y, double size);
// Rolling ground from y (with a gentle wave of the given height) to the bottom.
void hills(cairo_t* cr, double w, double h, double y, double wave, const Colour& c);
// A round tree standing at (x, y) on the ground.
void tree(cairo_t* cr, double x, double y, double size);
void flower(cairo_t* cr, double x, double y, double size, const Colour& petals);
// Sea waves: a row of crests across [x0, x1] at y.
void waves(cairo_t* cr, double x0, double x1, double y, double size, const Colour& foam = {1, 1, 1, 0.85});

}  // namespace assetgen::scenery
