#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Finds and reads the program's assets, and owns the folder the program may write to.
class FileUtils {
public:
    static FileUtils& instance();

    // Relative names are tried against each search path in order; the default list is the working
    // directory until the program sets its asset root.
    void setAssetRoot(const std::string& root) { setSearchPaths({root}); }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Empty when the name is found nowhere. Absolute names are taken as they are.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // The path of `name` next to the file `relativeTo` (itself a name or a path).
    std::string fullPathRelativeTo(const std::string& name, const std::string& relativeTo) const;

    // Whole files; a name that cannot be found or read is logged the first time it fails.
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name);
    std::optional<std::string> readText(const std::string& name);

    // Ends with '/'. Created when first asked for; by default a per-user data folder.
    std::string writablePath();
    void setWritablePath(const std::string& path) { writablePath_ = path; }

    // Writes a temporary file beside `path`, then renames it over `path`: readers see the old file
    // or the new one, never half of either. False (and the old file untouched) on failure.
    static bool writeFileAtomically(const std::filesystem::path& path, const std::string& content);

private:
    FileUtils() = default;
    void reportUnreadable(const std::string& name);

    std::vector<std::string> searchPaths_{"."};
    std::string writablePath_;
    std::set<std::string> reported_;
};

}  // namespace eng
