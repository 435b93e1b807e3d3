/*
 * Finds a database in the assets by path and copies it under its bare file name into the writable
 * folder. createDatabase() makes the copy, and databasePath() then gives the path to open.
 */
#include "Depends/DataBase/DatabaseHelper/DatabaseHelper.h"

#include "platform/FileUtils.h"

DatabaseHelper* DatabaseHelper::_sharedDatabaseHelper = nullptr;

DatabaseHelper* DatabaseHelper::sharedDatabaseHelper() {
    if (!_sharedDatabaseHelper) _sharedDatabaseHelper = new DatabaseHelper();
    return _sharedDatabaseHelper;
}

std::string DatabaseHelper::fileName(std::string path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool DatabaseHelper::createDatabase(std::string path) {
    eng::FileUtils& files = eng::FileUtils::instance();
    std::string name = fileName(path);
    std::string source = files.fullPathRelativeTo(name, path);
    std::string target = files.writablePath() + name;
    // The asset is looked up before the copy, so a path without one fails even when a copy is
    // there.
    if (name.empty() || !files.exists(source)) return false;
    if (files.exists(target)) return true;
    auto bytes = files.readBytes(source);
    if (!bytes || bytes->empty()) return false;
    // Written beside the target and renamed into place, so a failed copy never passes for a good one.
    return eng::FileUtils::writeFileAtomically(target, std::string(bytes->begin(), bytes->end()));
}

std::string DatabaseHelper::databasePath(std::string path) {
    eng::FileUtils& files = eng::FileUtils::instance();
    std::string name = fileName(path);
    std::string target = files.writablePath() + name;
    // A path ending in "/" has an empty name, and the target would then be the writable folder
    // itself.
    return !name.empty() && files.exists(target) ? target : std::string();
}
