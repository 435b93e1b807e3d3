#pragma once

#include <cstddef>
#include <vector>

#include "render/InkBoxes.h"

namespace eng {

// Only the largest this many boxes are joined: the search grows with the square of their count.
inline constexpr std::size_t kMaxJoinedBoxes = 64;

// Up to `count` boxes of pixels inside the union of `boxes`, largest first, none overlapping: where
// many boxes overlap, one box across them leaves more out than any of them alone.
std::vector<PixelBox> largestWithin(std::vector<PixelBox> boxes, std::size_t count);

}  // namespace eng
