#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

class FontFace;

// Renders a bitmap font entry (".fnt" text list + page picture beside it, named like the list
// with ".png") from the label font; returns the two relative paths written.
std::vector<std::string> writeBitmapFont(const Entry& font, const FontFace& face, const std::string& root);

}  // namespace assetgen
