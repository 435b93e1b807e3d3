/*
 * Builds asset folders and list files in a temporary directory and checks which listed paths
 * missingFiles finds no file for. Results keep the order and spelling of the list, and a list that
 * cannot be read comes back as the single missing entry.
 */
#include "platform/AssetCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Log.h"
#include "kit/TempDir.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // An output stream does not create folders, so the parents have to exist first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(AssetCheck, NamesEachListedFileTheFolderLacks) {
    kit::TempDir dir;
    writeFile(dir / "assets/ui/publish/home.png", "x");
    writeFile(dir / "assets/sound/studio basic/home.mp3", "x");
    std::filesystem::create_directories(dir / "assets/ui/folder.png");  // a folder is not the file
    // The second line ends in a carriage return and the third is blank; neither may turn up as a
    // missing name.
    writeFile(dir / "list",
              "ui/publish/home.png\n"
              "sound/studio basic/home.mp3\r\n"
              "\n"
              "ui/publish/next.png\n"
              "ui/folder.png\n");
    auto missing = eng::AssetCheck::missingFiles((dir / "assets").string(), (dir / "list").string());
    EXPECT_EQ(missing, (std::vector<std::string>{"ui/publish/next.png", "ui/folder.png"}));
}

TEST(AssetCheck, CompleteFolderHasNothingMissing) {
    kit::TempDir dir;
    writeFile(dir / "assets/a.png", "x");
    writeFile(dir / "list", "a.png");
    EXPECT_TRUE(eng::AssetCheck::missingFiles((dir / "assets").string(), (dir / "list").string()).empty());
}

TEST(AssetCheck, UnreadableListIsReportedAsMissing) {
    kit::TempDir dir;
    const std::string list = (dir / "no-such.list").string();
    // Capture must be on before the call for its message to be kept.
    eng::LogCapture::start();
    auto missing = eng::AssetCheck::missingFiles(dir.path().string(), list);
    eng::LogCapture::stop();
    EXPECT_EQ(missing, std::vector<std::string>{list});
    EXPECT_TRUE(eng::LogCapture::contains(list));
}

}  // namespace
