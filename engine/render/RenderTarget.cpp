/*
 * Builds the matrix that takes points to clip space.
 */
#include "render/RenderTarget.h"

#include <algorithm>

namespace eng {

void RenderTarget::projection(float out[16]) const {
    std::fill(out, out + 16, 0.0f);
    // x = width gives 2 - 1 = 1; an empty area scales to zero.
    out[0] = area.width > 0 ? 2.0f / area.width : 0.0f;
    out[5] = area.height > 0 ? 2.0f / area.height : 0.0f;
    out[10] = -1.0f;
    out[12] = -1.0f;
    out[13] = -1.0f;
    out[15] = 1.0f;
}

}  // namespace eng
