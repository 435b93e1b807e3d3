#pragma once

#include <cairo.h>

#include "Colour.h"

namespace assetgen {

// A grill stage: 0 raw, 1 and 2 cooking, 3 done, 4 burnt.
struct Cooking {
    int stage = 0;
    // A raw colour as it looks at this stage, browning towards done and black when burnt.
    Colour tint(const Colour& raw, const Colour& done) const;
    // Grill stripes across the food's box (from the second cooking stage on).
    void marks(cairo_t* cr, double w, double h) const;
    // Steam over a done food, smoke and embers over a burnt one.
    void air(cairo_t* cr, double w, double h) const;
};

}  // namespace assetgen
