#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// Surfing: the board, and the obstacles (rocks, buoys, a log, a life ring), each drawn inside
// its entry's outline points so that the collision body is the drawn shape.
std::span<const Subject> seaThingsSubjects();

}  // namespace assetgen
