#pragma once

#include <string>

#include "ScreenStage.h"
#include "node/Node.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace screens {

// The first child of `parent` at z-order `z`, or null.
inline eng::Node* childAtZ(eng::Node* parent, int z) {
    for (eng::Node* child : parent->getChildren())
        if (child->getLocalZOrder() == z) return child;
    return nullptr;
}

// Whether `sprite` shows the cached texture of `picture`.
inline bool showing(const eng::Sprite* sprite, const std::string& picture) {
    return sprite->getTexture() == eng::TextureCache::getInstance().getTextureForKey(picture);
}

// Whether a fade is bringing in the screen named `screen`.
inline bool fadingTo(const std::string& screen) {
    eng::Director& director = eng::Director::instance();
    return director.isInTransition() && screenOf(director.getTransition()->getIncoming()) == screen;
}

}  // namespace screens
