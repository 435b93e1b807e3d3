#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The candy hunt: seven kinds of sweets (grey=1 gives the flat grey silhouette), the factory hall
// with its hiding nooks, and the instruction card.
std::span<const Subject> candySubjects();

}  // namespace assetgen
