#pragma once

#include <cairo.h>

#include "Colour.h"

// The one look every drawn picture shares: one palette family, one dark outline of one weight,
// soft top-lit shading. Subjects draw with these so that a screen reads as one picture.
namespace assetgen::look {

// The palette family: warm, soft, saturated; outlines are all `ink`.
namespace tone {
inline const Colour ink{0.25, 0.15, 0.2};
inline const Colour white{1.0, 0.98, 0.96};
inline const Colour skin{1.0, 0.84, 0.71};
inline const Colour blush{1.0, 0.55, 0.6, 0.55};
inline const Colour red{0.9, 0.25, 0.25};
inline const Colour orange{1.0, 0.58, 0.2};
inline const Colour yellow{1.0, 0.84, 0.25};
inline const Colour gold{0.98, 0.76, 0.15};
inline const Colour green{0.4, 0.75, 0.3};
inline const Colour leaf{0.22, 0.6, 0.3};
inline const Colour grass{0.5, 0.8, 0.38};
inline const Colour sky{0.55, 0.8, 0.98};
inline const Colour sea{0.2, 0.55, 0.85};
inline const Colour water{0.45, 0.75, 0.95};
inline const Colour sand{0.96, 0.84, 0.6};
inline const Colour wood{0.72, 0.47, 0.27};
inline const Colour bark{0.5, 0.32, 0.2};
inline const Colour stone{0.62, 0.6, 0.62};
inline const Colour metal{0.74, 0.77, 0.8};
inline const Colour pink{1.0, 0.55, 0.75};
inline const Colour purple{0.62, 0.45, 0.95};
inline const Colour blue{0.3, 0.6, 1.0};
inline const Colour brown{0.55, 0.33, 0.18};
inline const Colour charcoal{0.22, 0.2, 0.22};
}  // namespace tone

// The outline weight of a w x h picture: the same few pixels across the set, thinner only on
// pictures too small to carry it.
double outline(double w, double h);

// Colour c mixed towards d by t (0 gives c, 1 gives d).
Colour mix(const Colour& c, const Colour& d, double t);

// Fills the current path with c, lit from the top left and shaded towards the bottom, and keeps
// the path.
void shade(cairo_t* cr, const Colour& c);
// An outlined part: the current path shaded in c, outlined in ink at width, then cleared.
void part(cairo_t* cr, const Colour& c, double width);
// A flat part: the current path filled plain and outlined in ink, then cleared (small details).
void flat(cairo_t* cr, const Colour& c, double width);
// The current path stroked in ink (or c) with round ends, then cleared.
void line(cairo_t* cr, double width, const Colour& c = tone::ink);
// A soft white gleam at (cx, cy), as light falls on a round part.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft shadow on the ground under a thing.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace assetgen::look
