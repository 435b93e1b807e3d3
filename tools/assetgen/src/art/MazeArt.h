#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The forest maze: hedge walls, the apple, the dinosaur, the puppy, paw prints, the princess's
// head, the drag card and the leafy border.
std::span<const Subject> mazeSubjects();

}  // namespace assetgen
