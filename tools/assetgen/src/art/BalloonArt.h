#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The party balloons of the well-done overlays.
std::span<const Subject> balloonSubjects();

}  // namespace assetgen
