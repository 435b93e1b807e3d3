#pragma once

#include <string>

// Copies a database file that comes with the assets into the writable folder, once, so that it can
// be opened for writing.
class DatabaseHelper {
public:
    static DatabaseHelper* sharedDatabaseHelper();

    // The text after the last "/", or the whole path without one.
    std::string fileName(std::string path);
    // True when the copy exists after the call; an existing copy is kept as it is.
    bool createDatabase(std::string path);
    // The copy's path, or empty while there is none.
    std::string databasePath(std::string path);

private:
    DatabaseHelper() = default;

    static DatabaseHelper* _sharedDatabaseHelper;
};
