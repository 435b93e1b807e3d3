#pragma once

namespace eng {

// How many threads the software rasteriser should fill a frame of width x height pixels with on a
// machine of `cores` cores: past one thread for each 96 K pixels (eight for 1024 x 768) it spends
// more CPU for no shorter frame, while a larger frame keeps more busy. At least one, at most one
// a core.
int rasteriserThreadsFor(int width, int height, int cores);

}  // namespace eng
