#pragma once

#include <span>

#include "art/Subject.h"

namespace assetgen {

// Buttons, cards, the dialog, banners for the title words and the result panels.
std::span<const Subject> uiSubjects();

}  // namespace assetgen
