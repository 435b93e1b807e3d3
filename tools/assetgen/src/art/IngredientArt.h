#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The sauce's ingredients: garlic, lemon, chili, salt, shallot, soy sauce and oil.
std::span<const Subject> ingredientSubjects();

}  // namespace assetgen
