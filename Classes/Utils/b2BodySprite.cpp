/*
 * Keeps a Box2D body in step with a sprite. Each positioning call moves the picture first, then
 * works out the body's point from the size and anchor and converts it to physics units. Until both
 * a body and a positive ratio are set, the second half is skipped, and setting them later does not
 * move the body by itself.
 */
#include "Utils/b2BodySprite.h"

#include <box2d/box2d.h>

#include "base/Autoreleased.h"

b2BodySprite* b2BodySprite::create(const std::string& file) {
    return eng::autoreleasedIfInit(new b2BodySprite(), [&](b2BodySprite* sprite) { return sprite->initWithFile(file); });
}

b2BodySprite* b2BodySprite::createWithTexture(eng::Texture2D* texture) {
    return eng::autoreleasedIfInit(new b2BodySprite(), [&](b2BodySprite* sprite) {
        // The null test comes first because the size is read from the texture; a null texture
        // makes the init fail.
        return texture != nullptr && sprite->initWithTexture(texture, eng::Rect{eng::Vec2{}, texture->getContentSize()});
    });
}

void b2BodySprite::setPosition(const eng::Vec2& position) {
    Sprite::setPosition(position);
    if (!canPlaceBody()) return;
    eng::Size size = getContentSize();
    eng::Vec2 anchor = getAnchorPoint();
    // A 100 x 60 picture with a centre anchor at (200, 100) puts the body at (150, 70).
    placeBody(position.x - anchor.x * size.width, position.y - anchor.y * size.height);
}

void b2BodySprite::setPositionWithBool(const eng::Vec2& position, bool centred) {
    Sprite::setPosition(position);
    if (!canPlaceBody()) return;
    if (!centred) {
        placeBody(position.x - 50.0, position.y);
        return;
    }
    eng::Size size = getContentSize();
    eng::Vec2 anchor = getAnchorPoint();
    // With anchor (0, 0) this adds half the size; with a centre anchor it adds nothing.
    placeBody(position.x + (0.5 - anchor.x) * size.width, position.y + (0.5 - anchor.y) * size.height);
}

void b2BodySprite::placeBody(double x, double y) {
    // The division is reached only with a ratio above zero. Angle 0 also undoes any turn the body
    // had.
    body->SetTransform(b2Vec2(static_cast<float>(x / ptmRatio), static_cast<float>(y / ptmRatio)), 0);
}
