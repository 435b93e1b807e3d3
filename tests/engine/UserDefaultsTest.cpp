/*
 * Checks a store of yes/no settings kept in a plist file. Reads take a default for keys the store
 * lacks, setBool changes the value in memory, and flush writes the file. A restart is played by
 * making a second store on the same path, and each test works in its own temporary folder. The
 * last test does the same with the shared instance, where reopen takes the place of a new object.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "kit/CapturedLog.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"
#include "platform/UserDefaults.h"

namespace {

namespace fs = std::filesystem;
using eng::UserDefaults;

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UserDefaults, MissingFileGivesDefaultsQuietly) {
    kit::TempDir dir;
    kit::CapturedLog log;
    UserDefaults store(dir / "settings.plist");
    EXPECT_TRUE(store.getBool("isMusicOpen", true));
    EXPECT_FALSE(store.getBool("bbq1", false));
    // A missing file is the normal first start, so nothing is logged, unlike for a damaged one.
    EXPECT_EQ(log.size(), 0u);
}

TEST(UserDefaults, FlushedValuesSurviveARestart) {
    kit::TempDir dir;
    {
        // The store is destroyed at the end of this block before the file is read again. Its
        // destructor does not flush, so the last value is lost.
        UserDefaults store(dir / "settings.plist");
        store.setBool("isMusicOpen", false);
        store.setBool("firsttimeGoldCoast", true);
        ASSERT_TRUE(store.flush());
        store.setBool("bbq1", true);  // never flushed
    }
    UserDefaults reopened(dir / "settings.plist");
    // The default passed is the opposite of the saved value, so a value that was not loaded would
    // show.
    EXPECT_FALSE(reopened.getBool("isMusicOpen", true));
    EXPECT_TRUE(reopened.getBool("firsttimeGoldCoast", false));
    EXPECT_FALSE(reopened.getBool("bbq1", false));
    EXPECT_TRUE(reopened.getBool("isSoundOpen", true));
    EXPECT_FALSE(fs::exists(dir / "settings.plist.tmp"));
}

TEST(UserDefaults, CorruptFileWarnsOnceAndStaysUntilAGoodWriteReplacesIt) {
    // Nests 50000 arrays. A reader that calls itself once per level could run out of stack here,
    // but the file has to be rejected like the others.
    std::string deep = "<plist>";
    for (int i = 0; i < 50000; ++i) deep += "<array>";
    for (int i = 0; i < 50000; ++i) deep += "</array>";
    deep += "</plist>";
    // The entry with a zero byte gives its length of 3, since a plain literal would end at that
    // byte.
    const std::vector<std::string> garbages = {"<plist><dict><key>isMusicOpen</key>", "", "<plist><array/></plist>",
                                               std::string("\x00\xff\x10", 3), deep};
    for (const auto& garbage : garbages) {
        kit::TempDir dir;
        fs::path file = dir / "settings.plist";
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the store opens the file.
        std::ofstream(file, std::ios::binary) << garbage;
        kit::CapturedLog log;
        UserDefaults store(file);
        EXPECT_EQ(log.count(file.string()), 1);
        EXPECT_EQ(log.size(), 1u);
        EXPECT_TRUE(store.getBool("isMusicOpen", true));
        // Opening a damaged file does not change it. The flush below is what replaces it.
        EXPECT_EQ(contents(file), garbage);

        store.setBool("isMusicOpen", false);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(UserDefaults(file).getBool("isMusicOpen", true));
    }
}

TEST(UserDefaults, FailedFlushReportsAndKeepsTheOldFile) {
    kit::TempDir dir;
    fs::path file = dir / "settings.plist";
    UserDefaults first(file);
    first.setBool("bbq2", true);
    ASSERT_TRUE(first.flush());
    std::string good = contents(file);

    // The temporary file cannot be made.
    fs::create_directory(dir / ("settings.plist." + std::to_string(getpid()) + ".tmp"));
    UserDefaults second(file);
    second.setBool("bbq2", false);
    kit::CapturedLog log;
    // A directory holds the temporary name, which includes the process id, so the flush fails
    // before it touches the real file.
    EXPECT_FALSE(second.flush());
    EXPECT_TRUE(log.contains(file.string()));
    EXPECT_EQ(contents(file), good);
}

TEST(UserDefaults, SharedStoreLivesInTheWritableFolderAndReopens) {
    kit::TempDir dir;
    eng::FileUtils::instance().setWritablePath((dir / "data").string());
    // The reopen follows the change of folder so that the shared store takes its file from the new
    // place.
    UserDefaults::reopen();
    UserDefaults::instance().setBool("isSoundOpen", false);
    ASSERT_TRUE(UserDefaults::instance().flush());
    EXPECT_EQ(UserDefaults::instance().file().parent_path(), dir / "data");

    UserDefaults::reopen();
    EXPECT_FALSE(UserDefaults::instance().getBool("isSoundOpen", true));
    // A given path overrides the writable folder. That file does not exist, so the default comes
    // back.
    UserDefaults::reopen(dir / "elsewhere.plist");
    EXPECT_TRUE(UserDefaults::instance().getBool("isSoundOpen", true));
}

}  // namespace
