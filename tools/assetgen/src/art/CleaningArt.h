#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// The factory cleaning: its tools, dirt, toys, toy box and the wire-repair box.
std::span<const Subject> cleaningSubjects();

}  // namespace assetgen
