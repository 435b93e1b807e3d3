/*
 * Sizes the thread count by frame area, bounded by the cores.
 */
#include "host/RasteriserThreads.h"

#include <algorithm>

namespace eng {

int rasteriserThreadsFor(int width, int height, int cores) {
    constexpr long long kPixelsPerThread = 96 * 1024;
    const long long pixels = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
    // Rounds up, so 98305 pixels already want two threads; an empty frame wants 0 and is clamped
    // to 1.
    const long long wanted = (pixels + kPixelsPerThread - 1) / kPixelsPerThread;
    return static_cast<int>(std::clamp<long long>(wanted, 1, std::max(cores, 1)));
}

}  // namespace eng
