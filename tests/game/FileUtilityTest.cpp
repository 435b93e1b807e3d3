/*
 * Checks the file helpers on the real file system: splitting and joining paths, making files and
 * folders, telling their kinds apart, and emptying a tree. Each case that touches the disk works
 * inside its own temporary folder and compares the helper's answer with what std::filesystem or
 * the POSIX calls report. The over-long path case builds and removes its tree through directory
 * descriptors, since no full path could reach the bottom of it.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Utils/WKFileUtility.h"
#include "base/Log.h"
#include "kit/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(FileUtility, DirectoryPartOfAPath) {
    // A slash at index 2 or later is cut off with what follows it, as "x/y/z" is cut at index 3.
    // With its last slash at index 0 or 1, or with none, a path comes back whole.
    const std::pair<std::string, std::string> table[] = {
        {"ab/c", "ab"}, {"a/b", "a/b"}, {"/abc", "/abc"}, {"x/y/z", "x/y"}, {"", ""}, {"plain", "plain"},
    };
    for (const auto& [path, directory] : table) EXPECT_EQ(WKFileUtility::getFileDirectory(path), directory) << path;
}

TEST(FileUtility, ChildPathJoinsWithOneSlash) {
    const std::array<const char*, 3> table[] = {{"dir/", "f", "dir/f"}, {"dir", "f", "dir/f"}, {"", "f", "f"}};
    for (const auto& [dir, name, path] : table) {
        // The helper writes into the caller's buffer, which must hold the joined path and its
        // terminator.
        char out[64];
        WKFileUtility::get_file_path(dir, name, out);
        EXPECT_STREQ(out, path) << dir;
    }
}

TEST(FileUtility, FilesAndDirectoriesAreMadeAndTested) {
    kit::TempDir dir;
    std::string folder = (dir / "made").string();
    std::string file = (dir / "made/f.txt").string();
    EXPECT_TRUE(WKFileUtility::createDirectory(folder.c_str()));
    // Making a folder that is already there counts as success.
    EXPECT_TRUE(WKFileUtility::createDirectory(folder.c_str()));
    // All permission bits must be set, including those a usual umask would take from a plain
    // mkdir.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::all);
    EXPECT_FALSE(WKFileUtility::createDirectory((dir / "no/such/parent").c_str()));

    EXPECT_FALSE(WKFileUtility::isFileExist(file));
    std::ofstream(file) << "old";
    // An existing file is emptied, not kept: the three bytes of "old" are gone afterwards.
    EXPECT_TRUE(WKFileUtility::createFile(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_TRUE(WKFileUtility::isFileExist(file));
    EXPECT_FALSE(WKFileUtility::isFileExist(""));
    EXPECT_FALSE(WKFileUtility::createFile(""));

    EXPECT_TRUE(WKFileUtility::is_file(file.c_str()));
    EXPECT_FALSE(WKFileUtility::is_dir(file.c_str()));
    EXPECT_TRUE(WKFileUtility::is_dir(folder.c_str()));
    fs::create_symlink(file, dir / "link");
    // The link leads to a regular file, yet the test looks at the link itself and says no.
    EXPECT_FALSE(WKFileUtility::is_file((dir / "link").c_str()));
}

TEST(FileUtility, RemoveDirEmptiesATreeAndLeavesLinksAlone) {
    kit::TempDir dir;
    fs::create_directories(dir / "top/nested/deeper");
    std::ofstream(dir / "top/file") << "x";
    std::ofstream(dir / "top/nested/deeper/file") << "x";
    fs::create_directories(dir / "outside");
    std::ofstream(dir / "outside/keep") << "x";
    fs::create_directory_symlink(dir / "outside", dir / "top/link");

    EXPECT_TRUE(WKFileUtility::removeDir((dir / "top").string()));
    // Only the contents go; the named folder itself stays, and so does a link in it along with the
    // folder it leads to.
    EXPECT_TRUE(fs::is_directory(dir / "top"));
    EXPECT_FALSE(fs::exists(dir / "top/nested"));
    EXPECT_FALSE(fs::exists(dir / "top/file"));
    EXPECT_TRUE(fs::is_symlink(dir / "top/link"));
    EXPECT_TRUE(fs::exists(dir / "outside/keep"));

    std::ofstream(dir / "plain") << "x";
    // A path to a plain file is deleted outright, unlike a folder, and a missing path counts as
    // already removed.
    EXPECT_TRUE(WKFileUtility::removeDir((dir / "plain").string()));
    EXPECT_FALSE(fs::exists(dir / "plain"));
    EXPECT_TRUE(WKFileUtility::removeDir((dir / "missing").string()));
}

// Removes a tree through directory descriptors, which works below any path length.
void removeTreeAt(int parent, const char* name) {
    // O_NOFOLLOW makes the open fail on a symbolic link, so the walk can't leave the tree.
    int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) return;
    // The listing takes over fd: it serves the calls below until closedir closes it, so there is
    // no separate close.
    DIR* listing = fdopendir(fd);
    while (dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (entry->d_type == DT_DIR) {
            removeTreeAt(fd, entry->d_name);
        } else {
            unlinkat(fd, entry->d_name, 0);
        }
    }
    closedir(listing);
    // AT_REMOVEDIR works only on an empty folder, so this comes after the loop.
    unlinkat(parent, name, AT_REMOVEDIR);
}

TEST(FileUtility, RemoveDirSkipsPathsTooLongForTheSystem) {
    kit::TempDir dir;
    fs::create_directories(dir / "top");
    std::ofstream(dir / "top/file") << "x";
    // A chain of folders whose full path passes 4096 bytes, made one level at a time.
    const std::string segment(200, 'd');
    int fd = open((dir / "top").c_str(), O_RDONLY | O_DIRECTORY);
    // 24 levels of 200 letters and a slash make 4824 bytes, while each call passes only one
    // 200-letter name, relative to the folder above.
    for (int level = 0; level < 24; ++level) {
        ASSERT_EQ(mkdirat(fd, segment.c_str(), 0755), 0);
        int next = openat(fd, segment.c_str(), O_RDONLY | O_DIRECTORY);
        close(fd);
        fd = next;
    }
    close(fd);

    eng::LogCapture::clear();
    eng::LogCapture::start();
    // The result is false because part of the tree was out of reach, yet the file beside the chain
    // must still be deleted.
    EXPECT_FALSE(WKFileUtility::removeDir((dir / "top").string()));
    EXPECT_FALSE(WKFileUtility::removeDir(std::string(5000, 'p')));
    eng::LogCapture::stop();
    EXPECT_TRUE(eng::LogCapture::contains("too long"));
    eng::LogCapture::clear();
    EXPECT_FALSE(fs::exists(dir / "top/file"));

    int top = open((dir / "top").c_str(), O_RDONLY | O_DIRECTORY);
    // Clears the chain by descriptors before the temporary folder goes out of scope.
    removeTreeAt(top, segment.c_str());
    close(top);
}

TEST(FileUtility, StoragePathIsEmptyWithoutTheJavaSide) { EXPECT_EQ(WKFileUtility::getStoragePath(), ""); }

}  // namespace
