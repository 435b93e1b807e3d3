#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// Backgrounds as the place itself: the meadow, the castle room, the evening sky, the road, the
// park, the kitchen, the grill yard, the contest's picnic and the shell beach.
std::span<const Subject> sceneSubjects();

}  // namespace assetgen
