#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The car screens: the princess's car, its wheel, its puffs of exhaust and the house.
std::span<const Subject> carSubjects();

}  // namespace assetgen
