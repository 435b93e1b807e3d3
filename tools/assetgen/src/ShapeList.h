#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// A collision-shape list (body-list format 1, 32 pixels a metre) holding one body for each
// picture entry whose "list" names it: the body is the picture's "body" key and its outline is
// the picture's drawn shape, measured from the picture's lower-left corner.
std::string shapeListDocument(const Entry& list, const std::vector<Entry>& all);

}  // namespace assetgen
