/*
 * Makes autoreleased picture copies from a texture or a file, each handed out through
 * autoreleasedIfInit according to its init result.
 */
#include "Utils/SpriteInScrollview.h"

#include "base/Autoreleased.h"

SpriteInScrollview* SpriteInScrollview::createWithTexture(eng::Texture2D* texture) {
    return eng::autoreleasedIfInit(new SpriteInScrollview(), [&](SpriteInScrollview* copy) {
        // The null test must come first, because the rectangle reads the texture's size.
        return texture != nullptr && copy->initWithTexture(texture, eng::Rect{eng::Vec2{}, texture->getContentSize()});
    });
}

SpriteInScrollview* SpriteInScrollview::create(const char* fileName) {
    return eng::autoreleasedIfInit(new SpriteInScrollview(),
                                   [&](SpriteInScrollview* copy) { return copy->initWithFile(fileName); });
}

bool SpriteInScrollview::initWithFile(const char* fileName) {
    // The qualified name reaches the base class; without it this method would call itself.
    return fileName != nullptr && Sprite::initWithFile(fileName);
}
