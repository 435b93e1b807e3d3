/*
 * Answers questions about the host through the environment and the standard library: the user's
 * language, the time and a pause.
 */
#include "platform/Device.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace eng {

std::string Device::languageCode() {
    // The same precedence the C library gives these variables for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, so the next one is tried.
        if (value && *value) return languageCodeOf(value);
    }
    return "en";
}

std::string Device::languageCodeOf(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Three letters pass too: "fil_PH" gives "fil". "C" is too short and "english" too long, so
    // both fall back to "en".
    if (code.size() < 2 || code.size() > 3 || code == "posix") return "en";
    return code;
}

std::int64_t Device::wallClockMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Device::sleepMicroseconds(std::uint64_t microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace eng
