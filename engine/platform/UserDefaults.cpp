/*
 * Keeps settings in memory as a dictionary loaded from a property list when the store is
 * constructed. Setters change only that dictionary, and flush() writes all of it back. One shared
 * store is created on first use of instance() and can be swapped by reopen().
 */
#include "platform/UserDefaults.h"

#include <fstream>
#include <iterator>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "platform/PlistWriter.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

std::unique_ptr<UserDefaults>& shared() {
    static std::unique_ptr<UserDefaults> store;
    return store;
}

fs::path defaultFile() { return fs::path(FileUtils::instance().writablePath()) / "UserDefaults.plist"; }

}  // namespace

UserDefaults& UserDefaults::instance() {
    if (!shared()) reopen();
    return *shared();
}

// Replacing the store destroys the old one, so references from an earlier instance() call must not
// be kept. An empty path selects the default file.
void UserDefaults::reopen(const fs::path& file) {
    shared() = std::make_unique<UserDefaults>(file.empty() ? defaultFile() : file);
}

UserDefaults::UserDefaults(fs::path file) : file_(std::move(file)) { load(); }

void UserDefaults::load() {
    std::error_code error;
    // A missing file is the normal first start and gives no warning.
    if (!fs::exists(file_, error)) return;
    std::ifstream in(file_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto root = in.bad() || !in.is_open() ? std::nullopt : PlistReader::parse(text);
    if (!root || root->kind() != PlistValue::Kind::Dict) {
        log("warning: settings file \"%s\" is unreadable or corrupt; using defaults", file_.c_str());
        // values_ stays empty, so getters return their fallbacks, and the next successful flush()
        // replaces the file.
        return;
    }
    values_ = root->asDict();
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    auto found = values_.find(key);
    // The fallback serves only missing keys; a stored value of another kind is converted.
    return found == values_.end() ? fallback : found->second.asBool();
}

void UserDefaults::setBool(const std::string& key, bool value) { values_[key] = value; }

bool UserDefaults::flush() {
    std::error_code error;
    // The error is not examined, because without the folder the write below fails and is logged.
    fs::create_directories(file_.parent_path(), error);
    if (FileUtils::writeFileAtomically(file_, PlistWriter::toXml(PlistValue(values_)))) return true;
    log("warning: settings not saved to \"%s\"", file_.c_str());
    return false;
}

}  // namespace eng
