#pragma once

#include <map>
#include <string>

#include "base/RefPtr.h"
#include "render/Texture2D.h"

namespace eng {

class Image;

// Textures by key (the picture's path as given), each loaded once and shared.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Null (with a report naming the path) when the picture cannot be loaded.
    Texture2D* addImage(const std::string& path);
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // Drops every texture that only the cache still holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

    // A texture for a picture file that the cache neither keeps nor shares.
    static Texture2D* loadUncached(const std::string& path);

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace eng
