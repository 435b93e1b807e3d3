/*
 * Stores the cap insets, then loads the picture as a plain sprite does; drawing is inherited from
 * Sprite.
 */
#include "sprite/NineSliceSprite.h"

#include "base/Autoreleased.h"

namespace eng {

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    return autoreleasedIfInit(new NineSliceSprite(), [&](NineSliceSprite* sprite) {
        sprite->capInsets_ = capInsets;
        return sprite->initWithFile(file);
    });
}

}  // namespace eng
