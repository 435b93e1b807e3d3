#pragma once

#include <string>
#include <vector>

namespace eng {

// Checks that an asset folder holds every file a list names (one relative path a line), so the
// program can name each missing file before it starts instead of failing inside a scene.
class AssetCheck {
public:
    // The listed paths that are not regular files under root, in list order. A list that
    // cannot be read is reported in the log and given back as the one missing path.
    static std::vector<std::string> missingFiles(const std::string& root, const std::string& listFile);
};

}  // namespace eng
