#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The candy factory's syrup conveyor: the factory wall, the belt and its front rail, the five
// syrup machines, the bowls, the falling syrup and the instruction card.
std::span<const Subject> conveyorSubjects();

}  // namespace assetgen
