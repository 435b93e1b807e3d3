#pragma once

#include <string>

#include "Manifest.h"

namespace assetgen {

// A property list of nested dictionaries from the entry's keys: "a/b=v" puts v under key "b" of
// dictionary "a". The values true and false are written as flags, every other value as text.
std::string dictionaryDocument(const Entry& e);

}  // namespace assetgen
