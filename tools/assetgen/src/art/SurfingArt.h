#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The gold coast's sea, heart bar, tilt hint, picker title and light.
std::span<const Subject> surfingSubjects();

}  // namespace assetgen
