#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// How a princess stands: arm angles from hanging down (outwards positive, pi straight up), the
// feet's step forward or back, the skirt's swing and the whole body's lean.
struct Pose {
    double armLeft = 0.25, armRight = 0.25;
    double stepLeft = 0, stepRight = 0;
    double swing = 0, lean = 0;
};

// One of the four princesses (1..4): hair colour and style, dress and crown tell them apart.
// Drawn in a 100 x 170 box (head centre at 50, 32, radius 19) onto cr's current transform.
void drawPrincess(cairo_t* cr, int who, const Pose& pose, const std::string& face);

// Only her head, hair and crown, for round portraits.
void drawPrincessHead(cairo_t* cr, int who, const std::string& face);

}  // namespace assetgen
