#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The candy table: the room and the table, the sweets on it, the cake, the clown in its box, the
// gift boxes and what pops out of them, the phonograph and its notes, the lollipop and the
// pinwheel.
std::span<const Subject> candyTableSubjects();

}  // namespace assetgen
