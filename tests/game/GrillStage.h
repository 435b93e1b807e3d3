/*
 * Supplies grill tests with plain one-colour pictures under fixed paths and looks textures up by
 * path, so a test can tell which picture a sprite shows.
 */
#pragma once

#include <string>

#include "SceneStage.h"
#include "render/TextureCache.h"

namespace grilltest {

// The five stages of food n, all w x h.
inline void addFood(stage::SceneStage& s, int n, int w, int h) {
    // Food 3, for example, gets 9barbecue/3_0.png up to 9barbecue/3_4.png.
    for (int stage = 0; stage <= 4; ++stage) {
        const std::string path = "9barbecue/" + std::to_string(n) + "_" + std::to_string(stage) + ".png";
        s.addPicture({path.c_str(), w, h, {200, 120, 60, 255}});
    }
}

inline void addMarks(stage::SceneStage& s) {
    s.addPicture({"9barbecue/turn.png", 10, 10, {250, 176, 5, 255}});
    s.addPicture({"cleaning/icon/select.png", 10, 10, {55, 178, 77, 255}});
}

inline eng::Texture2D* texture(const std::string& path) {
    return eng::TextureCache::getInstance().getTextureForKey(path);
}

}  // namespace grilltest
