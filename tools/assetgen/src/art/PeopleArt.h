#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The four princesses in their poses and faces, and their round portraits.
std::span<const Subject> peopleSubjects();

}  // namespace assetgen
