/*
 * Wraps POSIX and C file calls for making, testing and removing files and directories. Removal
 * tells files from directories with lstat and empties directories depth first, building each
 * child's path from its parent's. Failures come back as false, or are logged when a path is too
 * long; nothing is thrown on purpose.
 */
#include "Utils/WKFileUtility.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "WKSystemFunction.h"
#include "base/Log.h"

namespace {

// "x" and "x/" both give "x/a" for the name "a"; an empty directory gives plain "a", which stays
// relative instead of becoming "/a".
std::string childPath(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Paths the system can't take (PATH_MAX counts the terminator) are reported, not tried.
bool usable(const std::string& path) {
    if (path.size() < PATH_MAX) return true;
    eng::log("removeDir: path of %zu bytes is too long, skipped: %.64s...", path.size(), path.c_str());
    return false;
}

// Recurses before calling rmdir, which takes only empty directories. The result covers listing and
// path length alone; what rmdir and remove return is not part of it.
bool removeContents(const std::string& path) {
    DIR* listing = opendir(path.c_str());
    if (!listing) return false;
    bool complete = true;
    while (dirent* entry = readdir(listing)) {
        // Without this skip the walk would enter the directory itself again and climb into its
        // parent.
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        std::string child = childPath(path, entry->d_name);
        if (!usable(child)) {
            complete = false;
        } else if (WKFileUtility::is_dir(child.c_str())) {
            // The recursive call stands left of &&, so it still runs after an earlier entry has
            // made `complete` false.
            complete = removeContents(child) && complete;
            rmdir(child.c_str());
        } else if (WKFileUtility::is_file(child.c_str())) {
            std::remove(child.c_str());
        }
    }
    closedir(listing);
    return complete;
}

}  // namespace

bool WKFileUtility::createDirectory(const char* path) {
    // The mask belongs to the whole process, so it is put back straight after mkdir.
    mode_t previous = umask(0);
    int made = mkdir(path, 0777);
    // Kept at once, before a later call can change errno.
    int error = errno;
    umask(previous);
    return made == 0 || error == EEXIST;
}

std::string WKFileUtility::getFileDirectory(std::string path) {
    std::size_t slash = path.rfind('/');
    // "/a/b" has its last slash at 2 and gives "/a"; "/a" and "a/b" come back whole.
    if (slash == std::string::npos || slash < 2) return path;
    return path.substr(0, slash);
}

bool WKFileUtility::isFileExist(std::string path) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool WKFileUtility::createFile(std::string path) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string WKFileUtility::getStoragePath() { return WKSystemFunction().getSdCardPath(); }

bool WKFileUtility::removeDir(std::string path) {
    if (!usable(path)) return false;
    if (is_file(path.c_str())) {
        std::remove(path.c_str());
        return true;
    }
    if (is_dir(path.c_str())) return removeContents(path);
    // Neither a regular file nor a directory: a missing path or a link counts as success.
    return true;
}

bool WKFileUtility::is_file(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool WKFileUtility::is_dir(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

void WKFileUtility::get_file_path(const char* dir, const char* name, char* out) {
    std::string path = childPath(dir, name);
    // The extra byte is the terminator, so `out` needs room for the path's length plus one.
    std::memcpy(out, path.c_str(), path.size() + 1);
}
