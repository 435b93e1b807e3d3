/*
 * Resolves asset names to paths, reads whole files and writes files so that a crash cannot leave
 * them half done. Reads go from readText() through readBytes() to fullPathFor(), and a failure on
 * the way is recorded in AssetFailures. Writing is separate: writablePath() supplies a folder, and
 * writeFileAtomically() takes a full path and does not use the search paths.
 */
#include "platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "base/Log.h"
#include "platform/AssetFailures.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// The rename lasts through a power cut only once the folder's entry is on disk too.
void syncFolder(const fs::path& folder) {
    // An empty folder is what parent_path() gives for a bare file name, and it means the working
    // directory. Failures are ignored, as the new file is already in place by then.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

fs::path defaultDataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    return fs::temp_directory_path();
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code error;
    fs::path path(name);
    // Absolute names skip the search paths, but still give an empty result when nothing exists
    // there.
    if (path.is_absolute()) return fs::exists(path, error) ? name : std::string();
    for (const auto& folder : searchPaths_) {
        fs::path candidate = fs::path(folder) / path;
        if (fs::exists(candidate, error)) return candidate.string();
    }
    return {};
}

std::string FileUtils::fullPathRelativeTo(const std::string& name, const std::string& relativeTo) const {
    fs::path base(relativeTo);
    // If "fx/fire.plist" is found under "assets", the name "a.png" gives "assets/fx/a.png". When
    // the base is not found its path is used as given, and the result is not checked for
    // existence.
    if (!base.is_absolute()) {
        std::string found = fullPathFor(relativeTo);
        if (!found.empty()) base = found;
    }
    return (base.parent_path() / name).string();
}

void FileUtils::reportUnreadable(const std::string& name) {
    // Recorded at each failure, since AssetFailures drops repeats itself and can be cleared; only
    // the log line is limited to the first time.
    AssetFailures::instance().record(name);
    if (reported_.insert(name).second) log("file not found or unreadable: \"%s\"", name.c_str());
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(const std::string& name) {
    std::string path = fullPathFor(name);
    std::ifstream in(path, std::ios::binary);
    // Opening a directory for reading can succeed on Linux, so it is ruled out explicitly.
    if (path.empty() || !in || fs::is_directory(path)) {
        reportUnreadable(name);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        reportUnreadable(name);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& name) {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string FileUtils::writablePath() {
    // The program's own name is added only to the default location; a path that was set is used
    // unchanged.
    fs::path folder = writablePath_.empty() ? defaultDataHome() / program_invocation_short_name
                                            : fs::path(writablePath_);
    std::error_code error;
    fs::create_directories(folder, error);
    // A failure is only reported. The path is still returned, and later writes into it will fail
    // on their own.
    ENG_REPORT(!error, "cannot create the writable folder \"%s\": %s", folder.c_str(), error.message().c_str());
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

bool FileUtils::writeFileAtomically(const fs::path& path, const std::string& content) {
    // The process's own temp name: two copies of the game on one folder must not share it.
    fs::path temp = path;
    // Appends to the file name without a separator: "save.plist" in process 42 becomes
    // "save.plist.42.tmp". Staying in the same folder keeps the rename within one file system.
    temp += "." + std::to_string(getpid()) + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        log("cannot write \"%s\": %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Each call stands left of the &&, so it runs even after an earlier failure and the file is
    // closed on every path.
    written = std::fflush(file) == 0 && written;
    // The content must be on disk before the rename, or a power cut could leave the new name
    // pointing at incomplete data.
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written) fs::rename(temp, path, error);
    if (!written || error) {
        log("cannot write \"%s\": %s", path.c_str(), written ? error.message().c_str() : "write failed");
        fs::remove(temp, error);
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

}  // namespace eng
