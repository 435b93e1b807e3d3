#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// What the game asks of the machine it runs on.
class Device {
public:
    // Two-letter code of the user's language ("zh", "fr", "ja", ...), "en" when none is set.
    static std::string languageCode();
    // The code in a locale name such as "de_DE.UTF-8"; "en" for "C", "POSIX" or nothing.
    static std::string languageCodeOf(std::string_view locale);

    static std::int64_t wallClockMillis();
    static void sleepMicroseconds(std::uint64_t microseconds);
};

}  // namespace eng
