#pragma once

#include <string>

// Asset paths by the device language, the wall clock, text replacement and random numbers.
class Util {
public:
    // A plain file-system test: the path opens for reading.
    static bool isExistFile(const char* path);
    // "zh", "fr", "it", "de", "es", "ru" or "ko"; every other language gives "en".
    static const char* getLanguageType();
    // "UI-<language>/<file>" when the engine finds it, else "UI/<file>" (found or not).
    static std::string getUIFilePath(const char* file);
    // The same in the "Content" family.
    static std::string getContentFilePath(const char* file);
    // Wall-clock milliseconds, wrapped to 32 bits: only good as a unique-ish name.
    static long getCurrentTime();
    // Replaces every `from` in `text` itself, never searching replaced text again; returns a copy.
    // An empty `from` leaves the text as it is.
    static std::string replaceStr(std::string& text, const char* from, const char* to);
    // base + range x a random share of one, in single precision and truncated: randomNum(5, 10)
    // gives 5 to 14, and 15 when the share rounds up to one. Uses the C library's lrand48 stream.
    static int randomNum(int base, int range);
};
