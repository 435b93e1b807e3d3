/*
 * Turns a grill stage into a food's colours and the overlays drawn over it. The food's shape is
 * painted with tint() first, then marks() adds stripes and air() goes on top, all reading the same
 * stage. Neither overlay draws anything at stages 0 and 1, and stage 4 or above counts as burnt.
 */
#include "art/Cooking.h"

#include <algorithm>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

using namespace look;

Colour Cooking::tint(const Colour& raw, const Colour& done) const {
    // Stage 1 mixes with weight 0.4 and stage 2 with 0.75; the clamp keeps a negative stage at
    // index 0.
    static const double toward[] = {0, 0.4, 0.75, 1};
    if (stage >= 4) return mix(done.darker(0.35), tone::charcoal, 0.6);
    return mix(raw, done, toward[std::clamp(stage, 0, 3)]);
}

void Cooking::marks(cairo_t* cr, double w, double h) const {
    if (stage < 2 || stage >= 4) return;
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.3 + 0.2 * i);
        cairo_move_to(cr, x - w * 0.06, h * 0.3);
        cairo_line_to(cr, x + w * 0.06, h * 0.72);
        line(cr, std::max(2.0, w * 0.035), Colour{0.3, 0.14, 0.06, 0.8});
    }
}

void Cooking::air(cairo_t* cr, double w, double h) const {
    if (stage == 3) {
        for (int i = 0; i < 2; ++i) {
            const double x = w * (0.38 + 0.24 * i);
            cairo_move_to(cr, x, h * 0.3);
            cairo_curve_to(cr, x - w * 0.08, h * 0.2, x + w * 0.08, h * 0.12, x, h * 0.03);
            line(cr, std::max(2.0, w * 0.03), Colour{1, 1, 1, 0.85});
        }
    } else if (stage >= 4) {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, w * (0.3 + 0.2 * i), h * (0.16 - 0.04 * (i % 2)), h * 0.1, 0, 2 * kPi);
            flat(cr, Colour{0.45, 0.43, 0.45, 0.9}, 1.2);
        }
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, w * (0.25 + 0.17 * i), h * (0.55 + 0.08 * (i % 2)), h * 0.035, 0, 2 * kPi);
            fillWith(cr, i % 2 ? tone::orange : tone::red);
        }
    }
}

}  // namespace assetgen
