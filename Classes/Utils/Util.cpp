/*
 * Picks picture files by device language and offers small helpers for files, time, text and random
 * numbers. The UI and Content getters share localizedPath, which falls back to the common folder
 * file by file. loadUITexture takes its language from the caller instead and chooses the folder
 * for a picture and its frame list as a pair.
 */
#include "Utils/Util.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace {

std::string localizedPath(const char* family, const char* file) {
    // On a French device "UI" and "a.png" try "UI-fr/a.png" first, then give "UI/a.png" without
    // checking that it exists.
    std::string candidate = std::string(family) + "-" + Util::getLanguageType() + "/" + file;
    if (eng::FileUtils::instance().exists(candidate)) return candidate;
    return std::string(family) + "/" + file;
}

}  // namespace

bool Util::isExistFile(const char* path) {
    // The path is opened exactly as given, and a file that cannot be opened for reading counts as
    // missing.
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

const char* Util::getLanguageType() {
    static const char* const known[] = {"zh", "fr", "it", "de", "es", "ru", "ko"};
    std::string code = eng::Device::languageCode();
    // Returns the table's literal rather than the local string's text, so the pointer stays valid
    // after the call. Codes outside the table become "en".
    for (const char* language : known)
        if (code == language) return language;
    return "en";
}

std::string Util::getUIFilePath(const char* file) { return localizedPath("UI", file); }
std::string Util::getContentFilePath(const char* file) { return localizedPath("Content", file); }

eng::Sprite* Util::getUISprite(const char* file) { return eng::Sprite::create(getUIFilePath(file)); }
eng::Sprite* Util::getContentSprite(const char* file) { return eng::Sprite::create(getContentFilePath(file)); }

eng::Texture2D* Util::getUITexture(const char* file) {
    return eng::TextureCache::getInstance().addImage(getUIFilePath(file));
}

eng::Texture2D* Util::getContentTexture(const char* file) {
    return eng::TextureCache::getInstance().addImage(getContentFilePath(file));
}

bool Util::loadUITexture(const char* language, const char* name) {
    std::string common = std::string("UI/") + name;
    std::string base = language ? std::string("UI-") + language + "/" + name : common;
    // The picture goes through the engine's lookup, the list through a plain file open.
    bool localized = eng::FileUtils::instance().exists(base + ".png") && isExistFile((base + ".plist").c_str());
    // Both files must come from one folder, because the list's frames describe positions in its
    // own picture. A null language already has the common base.
    if (!localized) base = common;
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(base + ".plist", base + ".png");
    return true;
}

long Util::getCurrentTime() {
    timeval now;
    gettimeofday(&now, nullptr);
    // Unsigned arithmetic wraps without overflow; the cast to 32 bits signed keeps the old values.
    std::uint32_t millis = static_cast<std::uint32_t>(now.tv_sec) * 1000u + static_cast<std::uint32_t>(now.tv_usec / 1000);
    return static_cast<std::int32_t>(millis);
}

std::string Util::replaceStr(std::string& text, const char* from, const char* to) {
    std::size_t fromLength = std::strlen(from);
    // An empty `from` matches at every position, so the loop below would never end.
    if (fromLength == 0) return text;
    std::size_t toLength = std::strlen(to);
    // The search goes on behind the inserted text, so replacing "a" with "aa" in "aba" gives
    // "aabaa" and stops. The caller's string is changed in place and a copy returned.
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + toLength))
        text.replace(p, fromLength, to);
    return text;
}

int Util::randomNum(int base, int range) {
    // Scales the 31-bit random number down to a fraction. With base 5 and range 10, a share of
    // 0.25 gives 7.5, cut to 7. The sequence repeats in each run unless srand48 seeds it.
    float share = static_cast<float>(lrand48()) / 2147483648.0f;
    return static_cast<int>(share * static_cast<float>(range) + static_cast<float>(base));
}
