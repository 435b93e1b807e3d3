/*
 * Checks how file names are resolved against an ordered list of search folders, and how files are
 * read, logged when missing, and replaced atomically. The file helper is one instance for the
 * whole process, so the fixture saves its search paths, points them at two folders in a temporary
 * directory, and restores them afterwards. What the helper remembers between calls, such as names
 * already logged, lasts longer than a single test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kit/CapturedLog.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using eng::FileUtils;

// Creates the parent folders first, because opening a stream does not. The stream is a temporary
// and closes at the end of the statement, so the content is on disk when this returns; binary mode
// keeps the bytes unchanged.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Two search folders; the first one wins when both hold a name.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FileUtils::instance().searchPaths();
        // The same name with different content in both folders shows by its text which one was
        // chosen.
        writeFile(dir_ / "first/both.txt", "first");
        writeFile(dir_ / "second/both.txt", "second");
        writeFile(dir_ / "second/sound/studio basic/next.mp3", "mp3");
        FileUtils::instance().setSearchPaths({(dir_ / "first").string(), (dir_ / "second").string()});
    }
    void TearDown() override { FileUtils::instance().setSearchPaths(saved_); }

    kit::TempDir dir_;
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, FullPathFollowsTheSearchOrder) {
    struct Case {
        std::string name;
        std::string expected;  // relative to the temp folder; empty = not found
    } cases[] = {
        {"both.txt", "first/both.txt"},
        {"sound/studio basic/next.mp3", "second/sound/studio basic/next.mp3"},
        {"Both.txt", ""},
        {"missing.txt", ""},
        {"", ""},
    };
    // Both.txt must not find both.txt, so case counts even where the file system would ignore it,
    // and an empty name finds nothing rather than the folder itself. An absolute path skips the
    // search and comes back unchanged.
    for (const auto& c : cases) {
        std::string expected = c.expected.empty() ? "" : (dir_ / c.expected).string();
        EXPECT_EQ(FileUtils::instance().fullPathFor(c.name), expected) << c.name;
        EXPECT_EQ(FileUtils::instance().exists(c.name), !c.expected.empty()) << c.name;
    }
    std::string absolute = (dir_ / "second/both.txt").string();
    EXPECT_EQ(FileUtils::instance().fullPathFor(absolute), absolute);
}

TEST_F(FileUtilsTest, ReadsBinaryBytesAndText) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after the first letter, and the test would no longer cover embedded zeros.
    std::string binary("a\0b\xff", 4);
    writeFile(dir_ / "second/data.bin", binary);
    auto bytes = FileUtils::instance().readBytes("data.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
    EXPECT_EQ(FileUtils::instance().readText("both.txt").value_or(""), "first");
}

TEST_F(FileUtilsTest, FailedReadLogsTheRelativeNameOnce) {
    // Names are remembered process-wide, so each run asks for new ones.
    static int run = 0;
    std::string missing = "pics/none here " + std::to_string(++run) + ".png";
    std::string folder = "sound/folder " + std::to_string(run);
    fs::create_directories(dir_ / "second" / folder);
    kit::CapturedLog log;
    EXPECT_FALSE(FileUtils::instance().readBytes(missing));
    EXPECT_FALSE(FileUtils::instance().readText(missing));
    EXPECT_FALSE(FileUtils::instance().readBytes(folder));  // a folder is not a file
    // Two reads of the same missing name, one for bytes and one for text, leave a single line in
    // the log.
    EXPECT_EQ(log.count("\"" + missing + "\""), 1);
    EXPECT_EQ(log.count("\"" + folder + "\""), 1);
}

TEST_F(FileUtilsTest, PathRelativeToAnotherFile) {
    // prev.mp3 does not exist. The folder comes from the file that was found, here in the second
    // search folder, and the new name is joined to it without a check. In the absolute case
    // neither file has to exist.
    EXPECT_EQ(FileUtils::instance().fullPathRelativeTo("prev.mp3", "sound/studio basic/next.mp3"),
              (dir_ / "second/sound/studio basic/prev.mp3").string());
    EXPECT_EQ(FileUtils::instance().fullPathRelativeTo("b.db", "/data/a.db"), "/data/b.db");
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedOnDemand) {
    fs::path folder = dir_ / "data/nested";
    FileUtils::instance().setWritablePath(folder.string());
    EXPECT_EQ(FileUtils::instance().writablePath(), folder.string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileOrLeavesItAlone) {
    fs::path file = dir_ / "settings.plist";
    writeFile(file, "old");
    // Another copy of the game halfway through its own write keeps its temp file.
    writeFile(dir_ / "settings.plist.tmp", "the other writer's");
    ASSERT_TRUE(FileUtils::writeFileAtomically(file, "new"));
    EXPECT_EQ(FileUtils::instance().readText(file.string()).value_or(""), "new");
    EXPECT_EQ(FileUtils::instance().readText((dir_ / "settings.plist.tmp").string()).value_or(""), "the other writer's");
    // Removed because its name starts with settings.plist and a dot, so the count below would take
    // it for a leftover.
    fs::remove(dir_ / "settings.plist.tmp");
    // Temp files of this writer: the name and a suffix.
    auto strays = [&](const std::string& name) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The dot after the name keeps the finished file itself out of the count.
        long n = 0;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            n += entry.path().filename().string().rfind(name + ".", 0) == 0;
        return n;
    };
    EXPECT_EQ(strays("settings.plist"), 0);

    kit::CapturedLog log;
    // A missing parent folder is not created: the write fails and logs the path.
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir_ / "no folder/settings.plist", "x"));
    EXPECT_TRUE(log.contains("no folder/settings.plist"));
    // Renaming onto a folder fails after the temp file was written: the temp file goes away.
    fs::create_directories(dir_ / "taken");
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir_ / "taken", "x"));
    EXPECT_EQ(strays("taken"), 0);
}

}  // namespace
