#pragma once

#include "math/Size.h"

namespace eng {

class CanvasInk;

// Where drawing goes: a framebuffer, its viewport in pixels, and the 2D orthographic projection of
// `area` (points, origin bottom-left) onto that viewport. A canvas's target also holds the record
// of what is drawn into it (its viewport the whole canvas), which the queue keeps up to date.
struct RenderTarget {
    unsigned framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Size area;
    CanvasInk* ink = nullptr;

    // Column-major 4x4 matrix of the projection.
    void projection(float out[16]) const;
};

}  // namespace eng
