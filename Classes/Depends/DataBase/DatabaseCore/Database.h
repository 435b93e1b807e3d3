#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

class Records;

// The one shared SQLite connection. The builders take names and values: names are quoted as
// identifiers and values as string literals, so neither can change the statement. The overloads
// that take whole statements or SQL pieces (conditions, assignments, column and value lists) run
// the caller's own SQL as it stands: only pass trusted text there.
class Database {
public:
    static Database* sharedDatabase();

    bool open(std::string path);
    void close();

    // A select's rows (the caller deletes them), or null when the statement can't be prepared.
    Records* query(std::string sql);
    Records* query(std::vector<std::string> fields, std::map<std::string, std::string> conditions,
                   std::string table);

    // The new row's id, or -1.
    int insert(std::string sql);
    int insert(std::string columns, std::string values, std::string table);
    int insert(std::map<std::string, std::string> values, std::string table);

    bool remove(std::string condition, std::string table);
    bool remove(int rowid, std::string table);

    bool update(std::string sql);
    bool update(std::string condition, std::string values, std::string table);
    bool update(std::string condition, std::map<std::string, std::string> values, std::string table);
    bool update(std::map<std::string, std::string> conditions, std::map<std::string, std::string> values,
                std::string table);
    bool update(int rowid, std::map<std::string, std::string> values, std::string table);

private:
    Database() = default;
    bool isOpen() const;
    // Prepares and steps a change once; true when it ran to its end.
    bool runChange(const std::string& sql, const char* prepareMessage, const char* stepMessage);

    sqlite3* _database = nullptr;
    static Database* _sharedDatabase;
};
