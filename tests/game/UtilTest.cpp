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
#include "kit/TempDir.h"
#include "platform/FileUtils.h"

namespace {

// Sets the locale variables that give the device language, and puts them back afterwards.
class LanguageScope {
public:
    explicit LanguageScope(const char* locale) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(kNames[i]);
        }
        setenv("LC_ALL", locale, 1);
    }
    ~LanguageScope() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(Util, LanguageCodeOfTheDevice) {
    const std::pair<const char*, const char*> table[] = {
        {"zh_CN.UTF-8", "zh"}, {"fr_FR", "fr"}, {"it_IT", "it"}, {"de_DE.UTF-8", "de"}, {"es_ES", "es"},
        {"ru_RU", "ru"},       {"ko_KR", "ko"}, {"ja_JP.UTF-8", "en"}, {"nl_NL", "en"},   {"en_GB", "en"},
    };
    for (const auto& [locale, code] : table) {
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
    std::vector<std::string> saved = files.searchPaths();
    files.setSearchPaths({dir.path().string()});
    {
        LanguageScope german("de_DE");
        EXPECT_EQ(Util::getUIFilePath("both.png"), "UI-de/both.png");
        EXPECT_EQ(Util::getUIFilePath("common.png"), "UI/common.png");
        EXPECT_EQ(Util::getUIFilePath("neither.png"), "UI/neither.png");
        EXPECT_EQ(Util::getContentFilePath("c.png"), "Content-de/c.png");
    }
    {
        LanguageScope japanese("ja_JP");
        EXPECT_EQ(Util::getUIFilePath("jp.png"), "UI-en/jp.png");
    }
    files.setSearchPaths(saved);
    EXPECT_TRUE(Util::isExistFile((dir / "UI/common.png").c_str()));
    EXPECT_FALSE(Util::isExistFile((dir / "UI/neither.png").c_str()));
}

TEST(Util, ReplaceStrNeverSearchesReplacedText) {
    struct Row {
        std::string text;
        const char* from;
        const char* to;
        std::string result;
    };
    const Row table[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a-b-c", "-", "", "abc"},
        {"model_%d.png", "%d", "3", "model_3.png"},
        {"same", "", "x", "same"},
        {"none", "z", "y", "none"},
    };
    for (const Row& row : table) {
        std::string text = row.text;
        EXPECT_EQ(Util::replaceStr(text, row.from, row.to), row.result) << row.text;
        EXPECT_EQ(text, row.result) << "the text passed in is changed too";
    }
}

TEST(Util, RandomNumCoversItsRangeAndReachesItsEndWhenTheShareRoundsToOne) {
    srand48(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Util::randomNum(5, 10));
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    // From seed 7, draw 770055 is 2147483629, which is 1.0 in single precision.
    srand48(7);
    for (int i = 0; i < 770055; ++i) lrand48();
    EXPECT_EQ(Util::randomNum(5, 10), 15);
}

TEST(Util, CurrentTimeIsTheWallClockWrappedTo32Bits) {
    long before = Util::getCurrentTime();
    EXPECT_GE(before, INT32_MIN);
    EXPECT_LE(before, INT32_MAX);
    timeval now;
    gettimeofday(&now, nullptr);
    std::int64_t full = std::int64_t(now.tv_sec) * 1000 + now.tv_usec / 1000;
    // Compared modulo 2^32, so a wrap between the two readings does not matter.
    std::uint32_t elapsed = static_cast<std::uint32_t>(full) - static_cast<std::uint32_t>(before);
    EXPECT_LT(elapsed, 1000u);
}

}  // namespace
