/*
 * Keeps one shared texture per key and hands out bare pointers to them. Both addImage overloads
 * look the key up first and store only a successful result, so a failed picture is tried again on
 * the next call. The map's RefPtr holds a reference to each texture, so dropping an entry leaves
 * the texture alive for its other holders.
 */
#include "render/TextureCache.h"

#include <malloc.h>

#include "base/Log.h"
#include "render/Image.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* known = getTextureForKey(path)) return known;
    Texture2D* texture = loadUncached(path);
    if (texture != nullptr) textures_[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    // A known key wins: the image passed in is then not looked at, even if its pixels differ.
    if (Texture2D* known = getTextureForKey(key)) return known;
    Texture2D* texture = Texture2D::create(image);
    if (texture != nullptr) textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
#ifdef __GLIBC__
    // Pictures are let go in bulk when a screen is left: give the freed pages back, or resident
    // memory keeps the high-water mark of every screen visited.
    malloc_trim(0);
#endif
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

Texture2D* TextureCache::loadUncached(const std::string& path) {
    Image* image = Image::createFromFile(path);
    if (image == nullptr) return nullptr;
    Texture2D* texture = Texture2D::create(*image);
    ENG_REPORT(texture != nullptr, "cannot make a texture of \"%s\"", path.c_str());
    return texture;
}

}  // namespace eng
