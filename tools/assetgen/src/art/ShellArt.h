#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The shell beach: shells (grey=1 flat grey, held=1 lifted with a glow), crabs and insects by
// frame (glow=1 glowing), the barrel's back and front, dig holes, the night's veil and lights,
// hearts, the crab counter, the day/night switch and the instruction cards.
std::span<const Subject> shellSubjects();

}  // namespace assetgen
