/*
 * Checks the SQLite wrapper and the helper that copies a database from the assets to the writable
 * folder. The first fixture opens a new file for each test through the shared Database, whose
 * builders turn lists and maps into SQL; a failed statement is checked by its return value and the
 * message it prints. The second fixture points the engine's file lookup at temporary folders and
 * puts it back afterwards. Wrong calls end in an assertion in debug builds, so some tests depend
 * on NDEBUG.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Depends/DataBase/DatabaseCore/Database.h"
#include "Depends/DataBase/DatabaseCore/Records.h"
#include "Depends/DataBase/DatabaseHelper/DatabaseHelper.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"

namespace {

using Values = std::map<std::string, std::string>;

// A fresh database file with a table of people: name (unique), score, note.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->open((dir / "people.db").string()));
        ASSERT_TRUE(db->update("CREATE TABLE people(name TEXT UNIQUE, score INTEGER, note TEXT)"));
    }
    // The Database object is shared by the whole process, so it is closed here, before the
    // temporary folder goes and the next test opens another file.
    void TearDown() override { db->close(); }

    // Takes ownership of the rows and frees them on return. A failed query arrives as null and
    // gives an empty list, just as a query without matches does.
    std::vector<std::string> names(std::unique_ptr<Records> rows) {
        std::vector<std::string> result;
        while (rows && rows->next()) result.push_back(rows->textForField("name"));
        return result;
    }

    // Runs `action` and gives what it wrote to standard output.
    std::string outputOf(const std::function<void()>& action) {
        // GoogleTest allows one capture of standard output at a time, so calls to outputOf must
        // not be nested.
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }

    kit::TempDir dir;
    // Points to the shared instance; the fixture does not own it and must not delete it.
    Database* db = Database::sharedDatabase();
};

// A call on the database and the exact text it must print, line end included.
struct Built {
    std::function<void(Database*)> call;
    std::string output;
};

// Built against a missing table, every statement fails and its message shows the text it ran.
TEST_F(DatabaseTest, BuildersWriteTheirStatements) {
    // The maps sort by key, so columns come out in alphabetical order whatever order the row
    // gives: b then a becomes a then b. A quote inside a value is doubled, as in it''s. The rows
    // with an empty condition name the real table; nothing follows WHERE, so SQLite refuses the
    // statement and no row is changed or removed.
    const std::string update = "updateRows:withConditions:withTableName:.sqlite3_prepare error, sql string ";
    const std::vector<Built> table = {
        {[](Database* d) { d->query({"a", "b"}, {}, "gone"); },
         "QueryWithString.sqlite3_prepare error %sSELECT \"a\",\"b\" FROM \"gone\"\n"},
        {[](Database* d) { d->query({"*"}, {{"b", "2"}, {"a", "1"}}, "gone"); },
         "QueryWithString.sqlite3_prepare error %sSELECT * FROM \"gone\" WHERE \"a\"='1' AND \"b\"='2'\n"},
        {[](Database* d) { d->insert(Values{{"b", "2"}, {"a", "it's"}}, "gone"); },
         "Database::insert(string pInsertSql) sqlite3_prepare error, sql string "
         "INSERT INTO \"gone\"(\"a\",\"b\") VALUES('it''s','2')\n"},
        {[](Database* d) { d->remove(7, "gone"); },
         "removeRows:withTableName:.sqlite3_prepare error, sql string DELETE FROM \"gone\" WHERE ROWID = 7\n"},
        {[](Database* d) { d->update(3, Values{{"x", "1"}, {"w", "2"}}, "gone"); },
         update + "UPDATE \"gone\" SET \"w\"='2',\"x\"='1' WHERE ROWID = 3\n"},
        {[](Database* d) { d->update(Values{{"k", "v"}}, Values{{"x", "1"}}, "gone"); },
         update + "UPDATE \"gone\" SET \"x\"='1' WHERE \"k\"='v'\n"},
        {[](Database* d) { d->update("", Values{{"x", "1"}}, "people"); },
         update + "UPDATE \"people\" SET \"x\"='1' WHERE \n"},
        {[](Database* d) { d->remove("", "people"); },
         "removeRows:withTableName:.sqlite3_prepare error, sql string DELETE FROM \"people\" WHERE \n"},
    };
    for (const Built& row : table) EXPECT_EQ(outputOf([&] { row.call(db); }), row.output);
}

TEST_F(DatabaseTest, ValuesRoundTripAndChangesReportTheirOutcome) {
    // Covers the three ways to insert: a map, lists of fields and values already written as SQL,
    // and a whole statement. Each returns the new row's id, here 1, 2 and 3.
    EXPECT_EQ(db->insert(Values{{"name", "O'Brien"}, {"score", "5"}, {"note", "a \"quoted\" note"}}, "people"), 1);
    EXPECT_EQ(db->insert("name,score", "'Ann',2", "people"), 2);
    EXPECT_EQ(db->insert("INSERT INTO people(name, score) VALUES('Bo', 9)"), 3);

    // The caller owns the returned rows, hence the unique_ptr. next() must succeed once before a
    // field is read.
    std::unique_ptr<Records> rows(db->query({"*"}, {{"name", "O'Brien"}}, "people"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->textForField("name"), "O'Brien");
    EXPECT_EQ(rows->intForField("score"), 5);
    // The score went in as the text 5; the INTEGER column stores it as a number, and it can be
    // read back as int or float.
    EXPECT_EQ(rows->floatForField("score"), 5.0f);
    EXPECT_EQ(rows->textForField("note"), "a \"quoted\" note");
    EXPECT_FALSE(rows->next());

    // The three forms of update pick rows by matching fields, by row id and by a condition in SQL.
    // In the last form the condition comes first and the assignment second.
    EXPECT_TRUE(db->update(Values{{"name", "Ann"}}, Values{{"score", "4"}, {"note", "n"}}, "people"));
    EXPECT_TRUE(db->update(3, Values{{"score", "10"}}, "people"));
    EXPECT_TRUE(db->update("score > 4", "note = 'high'", "people"));
    rows.reset(db->query("SELECT name, score, note FROM people ORDER BY ROWID"));
    std::vector<std::string> seen;
    while (rows->next())
        seen.push_back(rows->textForField("name") + rows->textForField("score") + rows->textForField("note"));
    // Ann went from 2 to 4 and so misses score > 4, keeping the note n. O'Brien with 5 and Bo with
    // 10 are marked high.
    EXPECT_EQ(seen, (std::vector<std::string>{"O'Brien5high", "Ann4n", "Bo10high"}));

    // Row id 2 is Ann, and a score of 10 is now Bo, so O'Brien alone remains.
    EXPECT_TRUE(db->remove(2, "people"));
    EXPECT_TRUE(db->remove("score = 10", "people"));
    EXPECT_EQ(names(std::unique_ptr<Records>(db->query({"name"}, {}, "people"))), std::vector<std::string>{"O'Brien"});

    // A duplicate name fails at the step: -1 and one message line.
    EXPECT_EQ(outputOf([&] { EXPECT_EQ(db->insert(Values{{"name", "O'Brien"}}, "people"), -1); }),
              "Insert new values error, sql string INSERT INTO \"people\"(\"name\") VALUES('O''Brien')\n");
}

// Table and field names are put in double quotes, so SQL inside them stays part of one name.
// SQLite may refuse such an unknown name or read it as plain text; no row matches either way, and
// names() gives an empty list for both.
TEST_F(DatabaseTest, NamesHoldingSqlDoNotRunIt) {
    db->insert(Values{{"name", "a"}}, "people");
    db->insert(Values{{"name", "b"}}, "people");
    // Unquoted, this key would read 1=1 OR name='zzz' and match every row.
    EXPECT_TRUE(names(std::unique_ptr<Records>(db->query({"name"}, {{"1=1 OR name", "zzz"}}, "people"))).empty());
    // Unquoted, this table name would insert the row 'evil' and comment out the rest.
    outputOf([&] { EXPECT_EQ(db->insert(Values{{"name", "x"}}, "people(name) VALUES('evil');--"), -1); });
    // Reading the table again shows that neither x nor evil was inserted.
    EXPECT_EQ(names(std::unique_ptr<Records>(db->query({"name"}, {}, "people"))),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(DatabaseTest, RecordsStartOverAfterTheLastRowAndReadByExactName) {
    // update() runs a whole statement as given, which serves here to add two rows at once. The
    // notes are not named and so stay NULL.
    db->update("INSERT INTO people(name, score) VALUES('a', 1), ('b', NULL)");
    std::unique_ptr<Records> rows(db->query("SELECT name, score, note FROM people ORDER BY ROWID"));
    // The index is the column's place in the SELECT, counted from 0. The name must match in case
    // as well, otherwise the answer is -1.
    EXPECT_EQ(rows->fileIndex("score"), 1);
    EXPECT_EQ(rows->fileIndex("SCORE"), -1);
    ASSERT_TRUE(rows->next());
    // A NULL field reads as empty text, while its blob is a null pointer.
    EXPECT_EQ(rows->textForField("note"), "");
    EXPECT_EQ(rows->blobForField("note"), nullptr);
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->textForField("name"), "b");
    EXPECT_FALSE(rows->next());
    // Calling next() after it has returned false runs the query again from its first row. A loop
    // must therefore stop at the first false.
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->textForField("name"), "a");
}

TEST_F(DatabaseTest, StatementsBeforeOpenFailWithoutTouchingSqlite) {
    db->close();
#ifdef NDEBUG
    // With assertions compiled out, each call reports failure in its own way: null, -1 or false,
    // plus a message.
    std::string output = outputOf([&] {
        EXPECT_EQ(db->query("SELECT 1"), nullptr);
        EXPECT_EQ(db->insert("INSERT INTO people(name) VALUES('a')"), -1);
        EXPECT_FALSE(db->remove(1, "people"));
        EXPECT_FALSE(db->update("UPDATE people SET score = 1"));
    });
    EXPECT_EQ(output,
              "QueryWithString.sqlite3_prepare error %sSELECT 1\n"
              "Database::insert(string pInsertSql) sqlite3_prepare error, sql string INSERT INTO people(name) "
              "VALUES('a')\n"
              "removeRows:withTableName:.sqlite3_prepare error, sql string DELETE FROM \"people\" WHERE ROWID = 1\n"
              "updateRows:withConditions:withTableName:.sqlite3_prepare error, sql string UPDATE people SET score = 1\n");
#else
    // In debug builds the assertion on _database stops the process; EXPECT_DEATH runs the call in
    // a child process, so the test itself goes on.
    EXPECT_DEATH(db->query("SELECT 1"), "_database");
#endif
}

#ifndef NDEBUG
// The second argument is a regular expression matched against the assertion's text, which is why
// the brackets are escaped. An unknown field has index -1, so the typed read at the end stops on
// its index check.
TEST_F(DatabaseTest, CallerErrorsStopAtTheirAssertion) {
    EXPECT_DEATH(db->query({}, {}, "people"), "lFields.length\\(\\) > 0");
    EXPECT_DEATH(db->insert(Values{}, "people"), "lFields.length\\(\\) > 0");
    EXPECT_DEATH(db->query({"name"}, {{"", "x"}}, "people"), "lIterator->first.length\\(\\) > 0");
    EXPECT_DEATH(db->update(1, Values{}, "people"), "lFieldAndValues.length\\(\\) > 0");
    std::unique_ptr<Records> rows(db->query("SELECT name FROM people"));
    EXPECT_DEATH(rows->intForField("missing"), "lFieldIndex >= 0");
}
#endif

// An asset folder holding "data/game.db" and an empty writable folder, set on the engine's files.
class DatabaseHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets / "data");
        std::filesystem::create_directories(writable);
        // The length is given because the bytes contain a zero, where a plain literal would end: 6
        // + 1 + 5 + 2 = 14. The zero and the line end would show a copy made as text.
        write(assets / "data/game.db", std::string("SQLite\0bytes\r\n", 14));
        files.setSearchPaths({assets.string()});
        files.setWritablePath(writable.string());
    }
    // The engine's file object is shared by the process, so the search paths found at the start
    // are put back for later tests.
    void TearDown() override {
        files.setSearchPaths(savedSearchPaths);
        files.setWritablePath("");
    }

    static void write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Members are initialised in this order: the two folders are built from dir, and the search
    // paths are saved before SetUp replaces them.
    kit::TempDir dir;
    std::filesystem::path assets = dir / "assets";
    std::filesystem::path writable = dir / "writable";
    eng::FileUtils& files = eng::FileUtils::instance();
    std::vector<std::string> savedSearchPaths = files.searchPaths();
    DatabaseHelper* helper = DatabaseHelper::sharedDatabaseHelper();
};

TEST_F(DatabaseHelperTest, FileNameIsTheTextAfterTheLastSlash) {
    const std::pair<std::string, std::string> table[] = {{"a/b/c.db", "c.db"}, {"c.db", "c.db"}, {"a/b/", ""}};
    for (const auto& [path, name] : table) EXPECT_EQ(helper->fileName(path), name) << path;
}

TEST_F(DatabaseHelperTest, CopiesOnceInBinaryAndNeverOverwrites) {
    // Before the copy exists the path is empty; afterwards it is the writable folder plus the file
    // name, without the data folder.
    EXPECT_EQ(helper->databasePath("data/game.db"), "");
    ASSERT_TRUE(helper->createDatabase("data/game.db"));
    std::string copy = (writable / "game.db").string();
    EXPECT_EQ(helper->databasePath("data/game.db"), copy);
    EXPECT_EQ(read(copy), std::string("SQLite\0bytes\r\n", 14));

    // The source changes after the first copy. A second call still reports success but keeps the
    // first bytes, so data already written by a player would survive.
    write(assets / "data/game.db", "changed");
    EXPECT_TRUE(helper->createDatabase("data/game.db"));
    EXPECT_EQ(read(copy), std::string("SQLite\0bytes\r\n", 14));
}

TEST_F(DatabaseHelperTest, MissingEmptyOrUnwritableSourceLeavesNoCopy) {
    // A missing file, a path without a file name and an empty file are each refused.
    EXPECT_FALSE(helper->createDatabase("data/missing.db"));
    EXPECT_FALSE(helper->createDatabase("data/"));
    write(assets / "data/empty.db", "");
    EXPECT_FALSE(helper->createDatabase("data/empty.db"));
    // The copy is written to "<name>.<process>.tmp" first; a folder standing there makes the write fail.
    std::filesystem::create_directories(writable / ("game.db." + std::to_string(getpid()) + ".tmp"));
    // The source itself is good here, so the blocked temporary file is what makes the call fail.
    // No game.db may appear under its final name.
    EXPECT_FALSE(helper->createDatabase("data/game.db"));
    EXPECT_FALSE(std::filesystem::exists(writable / "game.db"));
    EXPECT_EQ(helper->databasePath("data/game.db"), "");
}

}  // namespace
