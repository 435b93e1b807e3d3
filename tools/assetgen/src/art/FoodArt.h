#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// Foods as themselves: the grill's foods in their five stages (raw, cooking twice, done,
// burnt), the foods cut on the board, the drumstick, the sauce ingredients and the vegetable
// being washed.
std::span<const Subject> foodSubjects();

}  // namespace assetgen
