#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {


// A food to cut in three: "<path>_1..4.png" are its slices left to right (each cropped to its
// own columns, together tiling the food) and "<path>_line.png" the whole food's frame with the
// three dashed lines. Line j runs through (w (j / 4), h / 2) of the frame, clockwise from vertical
// by rotation_j + 20.2 degrees, the angle of the knife's edge at that rotation. Returns the paths.
std::vector<std::string> writeCutFood(const Entry& food, const std::string& root);

// The cut-line list for every cut food naming it: per food the reference point and the dashed
// line at the list's "centre", the slice centres, and a knife placement on each line.
std::string cutLineDocument(const Entry& list, const std::vector<Entry>& all);

}  // namespace assetgen
