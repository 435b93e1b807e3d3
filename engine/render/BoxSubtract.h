#pragma once

#include <vector>

#include "render/InkBoxes.h"

namespace eng {

// The pixels of `boxes` outside `hole`, as boxes: each box the hole meets becomes up to four (below,
// above, left and right of it). Boxes that do not overlap stay so.
std::vector<PixelBox> subtract(const std::vector<PixelBox>& boxes, const PixelBox& hole);

}  // namespace eng
