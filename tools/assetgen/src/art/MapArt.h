#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The area map: one landscape, and the six places a child points at on it.
std::span<const Subject> mapSubjects();

}  // namespace assetgen
