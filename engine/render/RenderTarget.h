#pragma once

#include "math/Size.h"

namespace eng {

// Where drawing goes: a framebuffer, its viewport in pixels, and the 2D orthographic projection of
// `area` (points, origin bottom-left) onto that viewport.
struct RenderTarget {
    unsigned framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Size area;

    // Column-major 4x4 matrix of the projection.
    void projection(float out[16]) const;
};

}  // namespace eng
