#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The kitchen's things: pots, the stew, water, the water bottle, dish and plate, the pointing
// hand, knife, cutting board, brush, the grill, the fire and the picnic table.
std::span<const Subject> kitchenSubjects();

}  // namespace assetgen
