#pragma once

#include <string>

#include "platform/PlistValue.h"

namespace eng {

// Writes XML property lists that PlistReader reads back to the same values.
class PlistWriter {
public:
    static std::string toXml(const PlistValue& root);
};

}  // namespace eng
