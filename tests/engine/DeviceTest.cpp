/*
 * Checks how a locale name becomes a two-letter language code, which environment variable supplies
 * that name, and what the clock and the sleep call promise. The tests need no engine set up and
 * share only the process environment, which the second one changes and then puts back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/Device.h"

namespace {

using eng::Device;

TEST(Device, LanguageCodeComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"zh_CN.UTF-8", "zh"}, {"fr_FR", "fr"}, {"it_IT.UTF-8", "it"}, {"de_DE@euro", "de"},
        {"es", "es"},          {"ru_RU.KOI8-R", "ru"}, {"ko_KR.UTF-8", "ko"}, {"ja_JP.UTF-8", "ja"},
        {"en_GB.UTF-8", "en"}, {"NL_nl", "nl"},  {"C", "en"},  {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},       {"x", "en"},
    };
    // NL_nl gives nl, so upper case is folded, while C, POSIX, an empty name and the one-letter x
    // fall back to en.
    for (const auto& c : cases) EXPECT_EQ(Device::languageCodeOf(c.locale), c.code) << c.locale;
}

TEST(Device, LanguageCodeFollowsTheLocaleVariablesInOrder) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    // An unset variable is saved as an empty string and unset again at the end. The checks in
    // between are EXPECT, not ASSERT, so the restore runs even after one fails.
    for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    // The empty LC_ALL is passed over, and LC_MESSAGES goes before LANG.
    EXPECT_EQ(Device::languageCode(), "ko");
    setenv("LC_ALL", "de_DE", 1);
    EXPECT_EQ(Device::languageCode(), "de");
    for (int i = 0; i < 3; ++i) {
        if (saved[i].empty()) unsetenv(names[i]);
        else setenv(names[i], saved[i].c_str(), 1);
    }
}

TEST(Device, WallClockIsInMillisecondsAndSleepWaitsAtLeastTheTimeAsked) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(Device::wallClockMillis()) / 1000.0, static_cast<double>(seconds), 2.0);

    auto start = std::chrono::steady_clock::now();
    Device::sleepMicroseconds(3000);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(3000));
}

}  // namespace
