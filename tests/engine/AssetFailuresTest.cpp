/*
 * Checks the process-wide record of assets that failed to load, first by feeding it names directly
 * and then through the real loaders. The second test makes a temporary asset tree, runs a table of
 * good, garbled and missing files through the loaders, and compares the recorded names with the
 * rows marked as failing. Both tests clear the record before and after use, because it is shared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/SdlMixerBackend.h"
#include "base/AutoreleasePool.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "render/Image.h"
#include "text/BitmapLabel.h"
#include "text/FontFace.h"
#include "text/TrueTypeLabel.h"

namespace {

namespace fs = std::filesystem;
using eng::AssetFailures;

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

TEST(AssetFailures, NamesEachFileOnceInTheOrderItFirstFailed) {
    AssetFailures& failures = AssetFailures::instance();
    failures.clear();
    // Five calls give three names: the repeats of b.png and a.mp3 neither add entries nor move the
    // first ones.
    for (const char* name : {"b.png", "a.mp3", "b.png", "c.plist", "a.mp3"}) failures.record(name);
    EXPECT_EQ(failures.names(), (std::vector<std::string>{"b.png", "a.mp3", "c.plist"}));
    failures.clear();
    EXPECT_TRUE(failures.names().empty());
}

// A small tree with one good and one garbled file of each kind; every loader asked twice.
TEST(AssetFailures, EveryLoaderRecordsWhatItCannotLoadAndNothingElse) {
    kit::TempDir dir;
    // The search paths are process-wide, so they are kept here and put back at the end, after the
    // asset root has pointed at the temporary tree.
    std::vector<std::string> savedPaths = eng::FileUtils::instance().searchPaths();
    eng::FileUtils::instance().setAssetRoot(dir.path().string());
    const std::uint8_t pixels[4] = {255, 0, 0, 255};
    eng::Image* good = eng::Image::create();
    ASSERT_TRUE(good->initWithRawData(pixels, sizeof pixels, 1, 1, 8, false));
    fs::create_directories(dir / "pictures");
    ASSERT_TRUE(good->saveToFile((dir / "pictures/good.png").string()));
    writeFile(dir / "pictures/garbled.png", "not a picture");
    writeFile(dir / "lists/good.plist", "<plist><dict><key>a</key><integer>1</integer></dict></plist>");
    // Garbled because the dict and plist elements are never closed.
    writeFile(dir / "lists/garbled.plist", "<plist><dict>");
    writeFile(dir / "sound/garbled.mp3", "not a sound");
    writeFile(dir / "fonts/garbled.fnt", "not a font");

    kit::GlHarness gl(16, 16);
    ASSERT_TRUE(gl.ready());
    eng::SdlMixerBackend mixer;
    // The loaders' results are dropped; what counts is the name each one leaves in the record.
    auto picture = [](const std::string& name) { eng::Image::createFromFile(name); };
    auto list = [](const std::string& name) { eng::PlistReader::readFile(name); };
    auto sound = [&mixer](const std::string& name) { mixer.playEffect(name, false, 1, 0, 1); };
    auto font = [](const std::string& name) { eng::TrueTypeLabel::create("A", name, 12, {16, 16}); };
    auto bitmapFont = [](const std::string& name) { eng::BitmapLabel::create("A", name); };
    struct Row {
        std::string name;
        std::function<void(const std::string&)> load;
        bool fails;
    };
    const Row rows[] = {
        {"pictures/good.png", picture, false},     {"pictures/missing.png", picture, true},
        {"pictures/garbled.png", picture, true},   {"lists/good.plist", list, false},
        {"lists/garbled.plist", list, true},       {"lists/missing.plist", list, true},
        {"sound/garbled.mp3", sound, true},        {"sound/missing.mp3", sound, true},
        {eng::FontFace::kFallbackPath, font, false}, {"fonts/missing.ttf", font, true},
        {"fonts/garbled.fnt", bitmapFont, true},
    };
    // Cleared after the setup, so only the loads below can be on record.
    AssetFailures::instance().clear();
    std::vector<std::string> expected;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& row : rows) {
            row.load(row.name);
            // Names are expected from the first pass only. Eight of the eleven rows fail, so the
            // two passes make 16 failed loads but must leave eight names, in table order.
            if (pass == 0 && row.fails) expected.push_back(row.name);
        }
    }
    EXPECT_EQ(AssetFailures::instance().names(), expected);
    AssetFailures::instance().clear();
    // Drained while the harness and the mixer are still in scope, so that autoreleased objects do
    // not outlive them.
    eng::AutoreleasePool::instance().drain();
    eng::FileUtils::instance().setSearchPaths(savedPaths);
}

}  // namespace
