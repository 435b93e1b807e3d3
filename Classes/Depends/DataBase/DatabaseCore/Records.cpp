/*
 * Walks a prepared select row by row and reads columns by name. The constructor stores the column
 * names once, next() steps the statement through a retry loop, and the getters translate a name to
 * its index and ask SQLite for the current row's value. A getter therefore needs a next() that
 * gave true just before it.
 */
#include "Depends/DataBase/DatabaseCore/Records.h"

#include <unistd.h>

#include <cassert>
#include <iostream>

namespace {
// Counted from 0 and compared after the step, so a statement is stepped at most 52 times in one
// call, with a 20 microsecond sleep after each busy result: at least about 1 ms in total.
constexpr int kMaxRetries = 51;
}

Records::Records(sqlite3_stmt* statement) : _statement(statement) {
    int count = sqlite3_column_count(_statement);
    for (int i = 0; i < count; ++i) _fieldNames.emplace_back(sqlite3_column_name(_statement, i));
}

Records::~Records() { sqlite3_finalize(_statement); }

bool Records::next() {
    if (!_statement) return false;
    int result = stepWithRetries();
    // Resetting after the end or a failure rewinds the statement and releases its read lock.
    if (result != SQLITE_ROW) sqlite3_reset(_statement);
    return result == SQLITE_ROW;
}

// Another connection may hold the database for a moment: busy and locked results are retried.
int Records::stepWithRetries() {
    for (int retries = 0;; ++retries) {
        int result = sqlite3_step(_statement);
        switch (result) {
            case SQLITE_ROW:
            case SQLITE_DONE:
                return result;
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                break;
            case SQLITE_ERROR:
            case SQLITE_MISUSE:
                std::cout << "Error calling sqlite3_step " << result << std::endl;
                return result;
            default:
                std::cout << "Unknown error calling sqlite3_step " << result << std::endl;
                return result;
        }
        // A locked statement has to be reset before it can be stepped again; the reset repeats the
        // error of the last step, so SQLITE_LOCKED is the expected answer.
        if (result == SQLITE_LOCKED) {
            result = sqlite3_reset(_statement);
            if (result != SQLITE_LOCKED)
                std::cout << "Records::next: Unexpected result from sqlite3_reset (%d) rs" << result << std::endl;
        }
        usleep(20);
        if (retries == kMaxRetries) {
            std::cout << "Records::next: database busy, giving up after " << retries << " retries" << std::endl;
            return result;
        }
    }
}

int Records::fileIndex(std::string name) {
    for (std::size_t i = 0; i < _fieldNames.size(); ++i)
        if (_fieldNames[i] == name) return static_cast<int>(i);
    return -1;
}

int Records::columnOf(const std::string& name) {
    int lFieldIndex = fileIndex(name);
    assert(lFieldIndex >= 0);
    return lFieldIndex;
}

int Records::intForField(std::string name) { return sqlite3_column_int(_statement, columnOf(name)); }

float Records::floatForField(std::string name) {
    return static_cast<float>(sqlite3_column_double(_statement, columnOf(name)));
}

std::string Records::textForField(std::string name) {
    const unsigned char* text = sqlite3_column_text(_statement, columnOf(name));
    // SQLite gives a null pointer for NULL, which std::string can't be built from.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

const void* Records::blobForField(std::string name) { return sqlite3_column_blob(_statement, columnOf(name)); }
