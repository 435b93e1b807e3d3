#pragma once

#include <cairo.h>

#include <vector>

#include "Colour.h"
#include "Manifest.h"
#include "Outline.h"

// Drawing primitives shared by the painter and every subject drawing (cairo's y axis points down).
namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// The entry's fill colour (its palette colour for the entry's variant).
Colour fillOf(const Entry& e);
// The entry's outline colour, by default a darker fill.
Colour strokeOf(const Entry& e);
// The entry's outline width, by default 5 % of the shorter side.
double lineWidth(const Entry& e, double w, double h);
// Fills the current path with the entry's fill (a vertical gradient when it lists two colours).
void fillAndStroke(cairo_t* cr, const Entry& e, double w, double h);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed path through points given in pixels from the lower-left corner of an h-high picture.
void pointsPath(cairo_t* cr, const std::vector<Point>& points, double h);
// Stroke or fill the current path and clear it.
void strokeWith(cairo_t* cr, const Colour& c, double width);
void fillWith(cairo_t* cr, const Colour& c);

}  // namespace assetgen
