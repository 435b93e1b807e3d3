#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PlistValue.h"

namespace eng {

// Small settings that survive restarts, kept as a property list in the writable folder.
class UserDefaults {
public:
    // The store of the running program, read from its file on first use.
    static UserDefaults& instance();
    // Drops the current store and reads it again from `file` (empty: the default file in the
    // writable folder), as a restarted program would.
    static void reopen(const std::filesystem::path& file = {});

    // A missing or corrupt file gives an empty store and one warning naming the file; the file
    // itself stays as it is until a flush replaces it.
    explicit UserDefaults(std::filesystem::path file);

    bool getBool(const std::string& key, bool fallback) const;
    void setBool(const std::string& key, bool value);
    // Writes the store now, atomically. False, with a warning, when the file cannot be written.
    bool flush();

    const std::filesystem::path& file() const { return file_; }

private:
    void load();

    std::filesystem::path file_;
    PlistValue::Dict values_;
};

}  // namespace eng
