#pragma once

#include <optional>
#include <string>

#include "platform/PlistValue.h"

namespace eng {

// Reads XML property lists.
class PlistReader {
public:
    // Far deeper than any list here; a deeper one is refused instead of exhausting the stack.
    static constexpr int kMaxDepth = 64;

    // The root value of the named asset (found through FileUtils). A file that is missing, empty or
    // not a property list gives an empty dictionary; callers report that in their own words.
    static PlistValue readFile(const std::string& name);
    // The root value of a document, or nothing when the text is not a property list or nests deeper
    // than kMaxDepth.
    static std::optional<PlistValue> parse(const std::string& xml);
};

}  // namespace eng
