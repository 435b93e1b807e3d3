#pragma once

#include <string>

#include "Manifest.h"

namespace assetgen {

// A particle list (gravity mode) from a preset "look" (burst, fire, bubbles); any list key given
// in the entry (e.g. duration=-1, source_x=300) replaces the preset's value. "texture" names a
// picture relative to the list's folder.
std::string particleListDocument(const Entry& list);

}  // namespace assetgen
