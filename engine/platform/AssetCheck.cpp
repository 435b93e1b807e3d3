/*
 * Reads a list of relative paths line by line and collects those with no regular file under the
 * root.
 */
#include "platform/AssetCheck.h"

#include <filesystem>
#include <fstream>

#include "base/Log.h"

namespace eng {

std::vector<std::string> AssetCheck::missingFiles(const std::string& root, const std::string& listFile) {
    std::ifstream list(listFile);
    if (!list) {
        eng::log("asset list not readable: %s", listFile.c_str());
        return {listFile};
    }
    std::vector<std::string> missing;
    std::string line;
    while (std::getline(list, line)) {
        // Lists saved with Windows line ends leave a '\r' that would otherwise become part of the
        // name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::error_code error;
        // With the error code, a path that cannot be examined counts as missing instead of
        // throwing.
        if (!std::filesystem::is_regular_file(std::filesystem::path(root) / line, error)) missing.push_back(line);
    }
    return missing;
}

}  // namespace eng
