#pragma once

#include <string>

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

// Asset paths, pictures and sprite sheets by the device language, the wall clock, text replacement
// and random numbers.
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
    // Null (after the engine's report) when the picture can't be loaded.
    static eng::Sprite* getUISprite(const char* file);
    static eng::Sprite* getContentSprite(const char* file);
    // Through the texture cache, loaded on first use.
    static eng::Texture2D* getUITexture(const char* file);
    static eng::Texture2D* getContentTexture(const char* file);
    // Adds the sheet "<base>.plist" with "<base>.png" to the sprite-frame cache, the base being
    // "UI-<language>/<name>" when both files are there (null language: "UI/<name>"), else
    // "UI/<name>". Always true: a sheet that can't be read is only reported.
    static bool loadUITexture(const char* language, const char* name);
    // Wall-clock milliseconds, wrapped to 32 bits: only good as a unique-ish name.
    static long getCurrentTime();
    // Replaces every `from` in `text` itself, never searching replaced text again; returns a copy.
    // An empty `from` leaves the text as it is.
    static std::string replaceStr(std::string& text, const char* from, const char* to);
    // base + range x a random share of one, in single precision and truncated: randomNum(5, 10)
    // gives 5 to 14, and 15 when the share rounds up to one. Uses the C library's lrand48 stream.
    static int randomNum(int base, int range);
};
