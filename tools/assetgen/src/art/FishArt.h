#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The fish lake: the lake and its corners, the fish of the jigsaw and the fishing game, the boat,
// the princess sitting in it and her fishing rod. Any of them with silhouette=#rrggbbaa is drawn
// as its plain shadow in that colour (the jigsaw's empty places).
std::span<const Subject> fishSubjects();

}  // namespace assetgen
