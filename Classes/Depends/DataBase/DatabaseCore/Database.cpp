/*
 * Turns maps of names and values, or ready SQL, into statements for one SQLite connection and runs
 * them. Selects are prepared and handed to a Records object that steps them later, while inserts,
 * deletes and updates end in runChange(), which prepares, steps and finalizes at once. The
 * overloads narrow down step by step: a map becomes a text fragment, the fragment a whole
 * statement. open() must have succeeded before, since the other calls depend on the handle it
 * stores.
 */
#include "Depends/DataBase/DatabaseCore/Database.h"

#include <cassert>
#include <iostream>

#include "Depends/DataBase/DatabaseCore/Records.h"

namespace {

using Values = std::map<std::string, std::string>;

// Log prefixes for runChange(), one for prepare and one for step per kind of change; the SQL is
// appended directly, hence the space at the end.
constexpr const char* kInsertPrepare = "Database::insert(string pInsertSql) sqlite3_prepare error, sql string ";
constexpr const char* kInsertStep = "Insert new values error, sql string ";
constexpr const char* kRemovePrepare = "removeRows:withTableName:.sqlite3_prepare error, sql string ";
constexpr const char* kRemoveStep = "DELETE  values with conditions error, sql string ";
constexpr const char* kUpdatePrepare = "updateRows:withConditions:withTableName:.sqlite3_prepare error, sql string ";
constexpr const char* kUpdateStep = "update  values with conditions error, sql string ";

// A quote inside the text is written twice, which is how SQL escapes it: O'Neil with a single
// quote becomes 'O''Neil'.
std::string doubled(const std::string& text, char quote) {
    std::string result(1, quote);
    for (char c : text) {
        result += c;
        if (c == quote) result += quote;
    }
    return result + quote;
}

std::string literal(const std::string& value) { return doubled(value, '\''); }

// The star stays bare because a quoted one would name a column called * instead of selecting all
// columns.
std::string identifier(const std::string& name) { return name == "*" ? name : doubled(name, '"'); }

// "name" = 'value' pieces joined by `separator`, in the map's key order.
std::string pairs(const Values& values, const char* separator) {
    std::string text;
    for (auto lIterator = values.begin(); lIterator != values.end(); ++lIterator) {
        assert(lIterator->first.length() > 0);
        if (!text.empty()) text += separator;
        text += identifier(lIterator->first) + "=" + literal(lIterator->second);
    }
    return text;
}

std::string rowidCondition(int rowid) { return "ROWID = " + std::to_string(rowid); }

}  // namespace

Database* Database::_sharedDatabase = nullptr;

Database* Database::sharedDatabase() {
    if (!_sharedDatabase) _sharedDatabase = new Database();
    return _sharedDatabase;
}

bool Database::open(std::string path) {
    close();
    if (sqlite3_open(path.c_str(), &_database) == SQLITE_OK) return true;
    // A failed open still hands back a handle that must be closed.
    sqlite3_close(_database);
    _database = nullptr;
    return false;
}

// Statements still alive keep the connection until they are finalized, rather than leaking it.
void Database::close() {
    sqlite3_close_v2(_database);
    _database = nullptr;
}

bool Database::isOpen() const {
    // With assertions on, use before open() stops here; with them compiled out, the callers get
    // false and report failure.
    assert(_database);
    return _database != nullptr;
}

Records* Database::query(std::string sql) {
    sqlite3_stmt* statement = nullptr;
    if (!isOpen() || sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::cout << "QueryWithString.sqlite3_prepare error %s" << sql << std::endl;
        return nullptr;
    }
    return new Records(statement);
}

Records* Database::query(std::vector<std::string> fields, Values conditions, std::string table) {
    std::string lFields;
    for (const std::string& field : fields) lFields += (lFields.empty() ? "" : ",") + identifier(field);
    assert(lFields.length() > 0);
    std::string sql = "SELECT " + lFields + " FROM " + identifier(table);
    std::string condition = pairs(conditions, " AND ");
    // No conditions means no WHERE at all, so the select covers the whole table.
    if (!condition.empty()) sql += " WHERE " + condition;
    return query(sql);
}

bool Database::runChange(const std::string& sql, const char* prepareMessage, const char* stepMessage) {
    sqlite3_stmt* statement = nullptr;
    if (!isOpen() || sqlite3_prepare(_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::cout << prepareMessage << sql << std::endl;
        sqlite3_finalize(statement);
        return false;
    }
    // A change that matches no row still ends in SQLITE_DONE and counts as success; a statement
    // that yields a row does not. Busy results are not retried here, unlike in Records.
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) std::cout << stepMessage << sql << std::endl;
    sqlite3_finalize(statement);
    return done;
}

int Database::insert(std::string sql) {
    if (!runChange(sql, kInsertPrepare, kInsertStep)) return -1;
    // Read straight after the insert, because the next insert on this connection overwrites it.
    return static_cast<int>(sqlite3_last_insert_rowid(_database));
}

int Database::insert(std::string columns, std::string values, std::string table) {
    return insert("INSERT INTO " + identifier(table) + "(" + columns + ") VALUES(" + values + ")");
}

int Database::insert(Values values, std::string table) {
    std::string lFields;
    std::string lValues;
    // Names and values are collected in one pass so that the nth name meets the nth value: {a: 1,
    // b: 2} gives "a","b" and '1','2'.
    for (auto lIterator = values.begin(); lIterator != values.end(); ++lIterator) {
        assert(lIterator->first.length() > 0);
        if (!lFields.empty()) {
            lFields += ",";
            lValues += ",";
        }
        lFields += identifier(lIterator->first);
        lValues += literal(lIterator->second);
    }
    assert(lFields.length() > 0);
    return insert(lFields, lValues, table);
}

bool Database::remove(std::string condition, std::string table) {
    return runChange("DELETE FROM " + identifier(table) + " WHERE " + condition, kRemovePrepare, kRemoveStep);
}

bool Database::remove(int rowid, std::string table) { return remove(rowidCondition(rowid), table); }

bool Database::update(std::string sql) { return runChange(sql, kUpdatePrepare, kUpdateStep); }

bool Database::update(std::string condition, std::string values, std::string table) {
    return update("UPDATE " + identifier(table) + " SET " + values + " WHERE " + condition);
}

bool Database::update(std::string condition, Values values, std::string table) {
    std::string lFieldAndValues = pairs(values, ",");
    assert(lFieldAndValues.length() > 0);
    return update(condition, lFieldAndValues, table);
}

bool Database::update(Values conditions, Values values, std::string table) {
    // Empty conditions leave nothing after WHERE, so the statement fails to prepare and the result
    // is false instead of a change to every row.
    return update(pairs(conditions, " AND "), values, table);
}

bool Database::update(int rowid, Values values, std::string table) {
    return update(rowidCondition(rowid), values, table);
}
