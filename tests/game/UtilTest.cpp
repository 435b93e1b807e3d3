/*
 * Checks the utilities that turn the device language into a folder, load sprites, textures and
 * sheets from there, and handle text, random numbers and time. Language, search paths, working
 * directory and caches belong to the whole process, so tests change them through scope objects or
 * restore them by hand. Lookups prefer the language folder and fall back to the common one. The
 * pictures written into the folders differ in size, so the size of a loaded sprite or sheet tells
 * where it came from.
 */
#include <gtest/gtest.h>

#include <sys/time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "Utils/Util.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace {

// Sets the locale variables that give the device language, and puts them back afterwards.
class LanguageScope {
public:
    explicit LanguageScope(const char* locale) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            // The value is copied before the variable is unset, because the pointer from getenv
            // need not survive a change of the environment. An empty optional records that the
            // variable was not set at all.
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(kNames[i]);
        }
        // The other two variables are unset by now, so this one alone decides the language.
        setenv("LC_ALL", locale, 1);
    }
    ~LanguageScope() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                // A variable that was absent must be absent again, which is not the same as being
                // set to empty text.
                unsetenv(kNames[i]);
            }
        }
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(Util, LanguageCodeOfTheDevice) {
    // Region and encoding are ignored. Japanese and Dutch stand for languages without a code of
    // their own here, which fall back to "en".
    const std::pair<const char*, const char*> table[] = {
        {"zh_CN.UTF-8", "zh"}, {"fr_FR", "fr"}, {"it_IT", "it"}, {"de_DE.UTF-8", "de"}, {"es_ES", "es"},
        {"ru_RU", "ru"},       {"ko_KR", "ko"}, {"ja_JP.UTF-8", "en"}, {"nl_NL", "en"},   {"en_GB", "en"},
    };
    for (const auto& [locale, code] : table) {
        // Built anew for each row, so the environment is restored before the next locale is set.
        LanguageScope language(locale);
        EXPECT_STREQ(Util::getLanguageType(), code) << locale;
    }
}

TEST(Util, LocalizedPathsPreferTheLanguageFolder) {
    kit::TempDir dir;
    for (const char* file : {"UI-de/both.png", "UI/both.png", "UI/common.png", "Content-de/c.png", "UI-en/jp.png"}) {
        std::filesystem::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << "x";
    }
    eng::FileUtils& files = eng::FileUtils::instance();
    // Kept for the restore further down; the search paths are shared by the whole process.
    std::vector<std::string> saved = files.searchPaths();
    files.setSearchPaths({dir.path().string()});
    {
        LanguageScope german("de_DE");
        EXPECT_EQ(Util::getUIFilePath("both.png"), "UI-de/both.png");
        EXPECT_EQ(Util::getUIFilePath("common.png"), "UI/common.png");
        // When neither folder has the file, the common path is still returned, so a result does
        // not prove that the file exists.
        EXPECT_EQ(Util::getUIFilePath("neither.png"), "UI/neither.png");
        EXPECT_EQ(Util::getContentFilePath("c.png"), "Content-de/c.png");
    }
    {
        LanguageScope japanese("ja_JP");
        // Japanese falls back to "en", so the English folder is searched, where this file lies.
        EXPECT_EQ(Util::getUIFilePath("jp.png"), "UI-en/jp.png");
    }
    files.setSearchPaths(saved);
    EXPECT_TRUE(Util::isExistFile((dir / "UI/common.png").c_str()));
    EXPECT_FALSE(Util::isExistFile((dir / "UI/neither.png").c_str()));
}

// Asset folder and working directory at a temp folder (sheet lists are tested with a plain open),
// with textures and frames cleared on both sides.
class AssetScope {
public:
    // The initialisers save the old paths and directory before the body replaces them.
    explicit AssetScope(const std::filesystem::path& root)
        : savedPaths_(eng::FileUtils::instance().searchPaths()), savedDir_(std::filesystem::current_path()) {
        eng::FileUtils::instance().setSearchPaths({root.string()});
        std::filesystem::current_path(root);
        clearCaches();
    }
    ~AssetScope() {
        // The caches are emptied first, so nothing loaded from this root can be found by a later
        // test.
        clearCaches();
        std::filesystem::current_path(savedDir_);
        eng::FileUtils::instance().setSearchPaths(savedPaths_);
    }

private:
    static void clearCaches() {
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
    }
    std::vector<std::string> savedPaths_;
    std::filesystem::path savedDir_;
};

void writePicture(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    eng::RefPtr<eng::Image> image(kit::makePicture(width, height, eng::Color4B{200, 40, 40, 255}));
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(image->saveToFile(file.string(), false));
}

// A sheet "<base>.png" of the given width with one frame `frame`; its list names another picture,
// which must not matter.
void writeSheet(const std::filesystem::path& base, int width, const char* frame) {
    writePicture(base.string() + ".png", width, 8);
    std::ofstream(base.string() + ".plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>texture</key><string>elsewhere.png</string><key>frames</key><dict><key>"
        << frame << "</key><string>{{0,0},{4,4}}</string></dict></dict></plist>\n";
}

TEST(Util, SpritesAndTexturesComeFromTheLocalizedPaths) {
    // Declared before the asset scope and therefore destroyed after it, so the textures are
    // released while the harness still exists. The temp folder likewise outlives the scope that
    // makes it the working directory.
    kit::GlHarness gl(8, 8);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    writePicture(dir / "UI-de/p.png", 4, 2);
    writePicture(dir / "UI/p.png", 6, 3);
    writePicture(dir / "UI/only.png", 5, 5);
    writePicture(dir / "Content-de/c.png", 7, 1);
    AssetScope assets(dir.path());
    LanguageScope german("de_DE");

    // The German p.png is 4 x 2 and the common one 6 x 3, so the size shows that the German one
    // won. only.png exists just in the common folder.
    const std::pair<const char*, eng::Size> sprites[] = {{"p.png", {4, 2}}, {"only.png", {5, 5}}};
    for (const auto& [file, size] : sprites) {
        eng::Sprite* sprite = Util::getUISprite(file);
        ASSERT_NE(sprite, nullptr) << file;
        EXPECT_EQ(sprite->getContentSize(), size) << file;
    }
    ASSERT_NE(Util::getContentSprite("c.png"), nullptr);
    EXPECT_EQ(Util::getContentSprite("c.png")->getContentSize(), (eng::Size{7, 1}));
    kit::CapturedLog log;
    EXPECT_EQ(Util::getUISprite("none.png"), nullptr);
    // The report names the common path, since that is what the lookup ends with when no file is
    // found.
    EXPECT_TRUE(log.contains("UI/none.png"));

    eng::Texture2D* texture = Util::getUITexture("p.png");
    // The cache key is the localized relative path, not the bare name passed in.
    EXPECT_EQ(texture, eng::TextureCache::getInstance().getTextureForKey("UI-de/p.png"));
    EXPECT_EQ(Util::getUITexture("p.png"), texture);
    ASSERT_NE(Util::getContentTexture("c.png"), nullptr);
    EXPECT_EQ(Util::getContentTexture("c.png")->getContentSize(), (eng::Size{7, 1}));
}

TEST(Util, SheetsPreferTheLanguageFolderOnlyWhenBothFilesAreThere) {
    kit::GlHarness gl(8, 8);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    writeSheet(dir / "UI-de/s", 16, "de.png");
    writeSheet(dir / "UI/s", 32, "common.png");
    writePicture(dir / "UI-fr/s.png", 16, 8);  // no list beside it
    AssetScope assets(dir.path());
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();

    // A null language goes straight to the common folder. French has a picture but no list, and
    // Italian has no folder, so both fall back as well.
    const std::pair<const char*, const char*> table[] = {
        {"de", "de.png"}, {nullptr, "common.png"}, {"fr", "common.png"}, {"it", "common.png"}};
    for (const auto& [language, frame] : table) {
        // Without this the frames of the row before would remain, and the size check below would
        // count them.
        cache.removeSpriteFrames();
        EXPECT_TRUE(Util::loadUITexture(language, "s"));
        ASSERT_EQ(cache.size(), 1u) << (language ? language : "null");
        eng::SpriteFrame* found = cache.getSpriteFrameByName(frame);
        ASSERT_NE(found, nullptr) << frame;
        // The widths of 16 and 32 show that the picture beside the list was loaded, although the
        // list names elsewhere.png.
        EXPECT_EQ(found->getTexture()->getContentSize().width, std::string(frame) == "de.png" ? 16 : 32);
    }

    cache.removeSpriteFrames();
    kit::CapturedLog log;
    // The result is true even when neither folder has the sheet, so the log and the empty cache
    // are what show the miss.
    EXPECT_TRUE(Util::loadUITexture("de", "missing"));
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(log.contains("UI/missing.plist"));
}

TEST(Util, ReplaceStrNeverSearchesReplacedText) {
    struct Row {
        std::string text;
        const char* from;
        const char* to;
        std::string result;
    };
    // In the first row the search goes on behind the inserted text: three letters become six, and
    // the loop ends. An empty search text changes nothing.
    const Row table[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a-b-c", "-", "", "abc"},
        {"model_%d.png", "%d", "3", "model_3.png"},
        {"same", "", "x", "same"},
        {"none", "z", "y", "none"},
    };
    for (const Row& row : table) {
        // A copy is needed because the function edits the string it is given, and the row is
        // const.
        std::string text = row.text;
        EXPECT_EQ(Util::replaceStr(text, row.from, row.to), row.result) << row.text;
        EXPECT_EQ(text, row.result) << "the text passed in is changed too";
    }
}

TEST(Util, RandomNumCoversItsRangeAndReachesItsEndWhenTheShareRoundsToOne) {
    srand48(7);
    std::set<int> seen;
    // The arguments are a start and a count: 10 values from 5 on, so 5 to 14. With 2000 draws from
    // a fixed seed all ten turn up.
    for (int i = 0; i < 2000; ++i) seen.insert(Util::randomNum(5, 10));
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    // From seed 7, draw 770055 is 2147483629, which is 1.0 in single precision.
    srand48(7);
    // Skips the draws before the wanted one. It is 19 short of 2^31, where floats lie 128 apart,
    // so it rounds up to 2^31. The share becomes 1.0, and 5 + 1.0 x 10 gives 15, one above the
    // usual range.
    for (int i = 0; i < 770055; ++i) lrand48();
    EXPECT_EQ(Util::randomNum(5, 10), 15);
}

TEST(Util, CurrentTimeIsTheWallClockWrappedTo32Bits) {
    long before = Util::getCurrentTime();
    // A long may be wider than 32 bits, so the range is checked to show that the value was
    // wrapped.
    EXPECT_GE(before, INT32_MIN);
    EXPECT_LE(before, INT32_MAX);
    timeval now;
    gettimeofday(&now, nullptr);
    // Widened before multiplying, because milliseconds since the epoch do not fit in 32 bits.
    std::int64_t full = std::int64_t(now.tv_sec) * 1000 + now.tv_usec / 1000;
    // Compared modulo 2^32, so a wrap between the two readings does not matter.
    std::uint32_t elapsed = static_cast<std::uint32_t>(full) - static_cast<std::uint32_t>(before);
    // Unsigned subtraction wraps as well: if the first reading is 2147483647 and the full time
    // 2147483650, the difference is 3 even though the signed value has turned negative between
    // them.
    EXPECT_LT(elapsed, 1000u);
}

}  // namespace
