#pragma once

#include <string>

// File-system helpers on plain paths, and the device's storage path from the Java side.
class WKFileUtility {
public:
    // Made with permission bits 0777 (the creation mask is cleared for it), or already there.
    static bool createDirectory(const char* path);
    // The path without its last "/" and what follows, unless that "/" is at index 0 or 1.
    static std::string getFileDirectory(std::string path);
    static bool isFileExist(std::string path);
    // Creates the file, or empties an existing one.
    static bool createFile(std::string path);
    // Empty when the Java side is not bound.
    static std::string getStoragePath();
    // Removes a file, or everything inside a directory (the directory itself stays). Links are left
    // alone, never followed. False when a directory can't be listed or a path is too long to use.
    static bool removeDir(std::string path);
    // The path's own status, links not followed.
    static bool is_file(const char* path);
    static bool is_dir(const char* path);
    // `dir`, a "/" unless `dir` ends in one or is empty, and `name`, into `out`, which the caller sizes.
    static void get_file_path(const char* dir, const char* name, char* out);
};
