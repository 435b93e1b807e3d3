#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// The rows of one select. Owns its statement; read the current row's columns by name after next().
class Records {
public:
    explicit Records(sqlite3_stmt* statement);
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Steps to the next row; after the last one it gives false and starts over at the first.
    bool next();
    // Column index by exact name, or -1.
    int fileIndex(std::string name);
    int intForField(std::string name);
    float floatForField(std::string name);
    // Up to the first zero byte; empty for NULL.
    std::string textForField(std::string name);
    // Valid until the next step or the deletion of the records.
    const void* blobForField(std::string name);

private:
    int stepWithRetries();
    int columnOf(const std::string& name);

    sqlite3_stmt* _statement;
    std::vector<std::string> _fieldNames;
};
