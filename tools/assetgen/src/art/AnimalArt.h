#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The dog and the sea riders (dolphin, fish, shark, whale), side on, facing right.
std::span<const Subject> animalSubjects();

}  // namespace assetgen
