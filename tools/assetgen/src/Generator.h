#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct Options {
    std::vector<std::string> manifests;
    std::string out;   // the asset folder, replaced whole on success
    std::string list;  // every written relative path, one a line, sorted
    std::string font;  // the label font, also copied as the game's TrueType font
    unsigned threads = 0;  // 0: one per core
};

// Writes the whole tree into a fresh folder beside `out`, then puts it in place of `out` and
// writes the list. On any error the old tree and list stay as they were; returns the errors.
std::vector<std::string> generate(const Options& options);

}  // namespace assetgen
