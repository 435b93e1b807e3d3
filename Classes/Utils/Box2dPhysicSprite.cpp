/*
 * Gives a sprite its place and turn from a Box2D body. Setters write to the body and getters read
 * it back, converting between points and body units by ptmRatio and between degrees and radians.
 * Without a body or with a ratio of 0, the same calls use the base sprite's own values. Those
 * stored values are not updated while a body is followed, so a detached sprite goes back to the
 * last ones set on it directly.
 */
#include "Utils/Box2dPhysicSprite.h"

#include <box2d/box2d.h>

#include <cmath>

#include "base/Autoreleased.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;

// The one place where factories allocate: `init` reports whether the new sprite is usable, and
// autoreleasedIfInit makes the returned pointer from that.
template <class Init>
Box2dPhysicSprite* made(Box2dPhysicSprite* sprite, Init&& init) {
    return eng::autoreleasedIfInit(sprite, std::forward<Init>(init));
}

}  // namespace

Box2dPhysicSprite* Box2dPhysicSprite::create() {
    return made(new Box2dPhysicSprite(), [](Box2dPhysicSprite* s) { return s->init(); });
}

Box2dPhysicSprite* Box2dPhysicSprite::create(const std::string& file) {
    return made(new Box2dPhysicSprite(), [&](Box2dPhysicSprite* s) { return s->initWithFile(file); });
}

Box2dPhysicSprite* Box2dPhysicSprite::create(const std::string& file, const eng::Rect& rect) {
    return made(new Box2dPhysicSprite(), [&](Box2dPhysicSprite* s) {
        // The crop is set only once the file has loaded; a failed load ends the init.
        if (!s->initWithFile(file)) return false;
        s->setTextureRect(rect);
        return true;
    });
}

Box2dPhysicSprite* Box2dPhysicSprite::createWithTexture(eng::Texture2D* texture) {
    // Checked here as well as in the overload below, because the texture's size is read first.
    if (texture == nullptr) return nullptr;
    return createWithTexture(texture, eng::Rect{eng::Vec2{}, texture->getContentSize()});
}

Box2dPhysicSprite* Box2dPhysicSprite::createWithTexture(eng::Texture2D* texture, const eng::Rect& rect) {
    return made(new Box2dPhysicSprite(),
                [&](Box2dPhysicSprite* s) { return texture != nullptr && s->initWithTexture(texture, rect); });
}

Box2dPhysicSprite* Box2dPhysicSprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return createWithTexture(frame->getTexture(), frame->getRect());
}

Box2dPhysicSprite* Box2dPhysicSprite::createWithSpriteFrameName(const char* name) {
    if (name == nullptr) return nullptr;
    // If the lookup gives null, createWithSpriteFrame passes that on as a null sprite.
    return createWithSpriteFrame(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

eng::Vec2 Box2dPhysicSprite::getPosFromPhysics() const {
    if (!followsBody()) return Sprite::getPosition();
    const b2Vec2& p = body->GetPosition();
    // With a ratio of 32, a body at (2, 1.5) gives the point (64, 48).
    return {p.x * ptmRatio, p.y * ptmRatio};
}

void Box2dPhysicSprite::setPosition(const eng::Vec2& position) {
    if (!followsBody()) {
        Sprite::setPosition(position);
        return;
    }
    // SetTransform sets position and angle together, so the current angle is handed back to keep
    // the body's turn. Box2D does not allow this call while the world is stepping, for instance
    // from a contact callback. The division relies on followsBody having ruled out a ratio of 0.
    body->SetTransform(b2Vec2(position.x / ptmRatio, position.y / ptmRatio), body->GetAngle());
}

eng::Vec2 Box2dPhysicSprite::getPosition() const {
    return followsBody() ? getPosFromPhysics() : Sprite::getPosition();
}

void Box2dPhysicSprite::getPositionXY(float* x, float* y) const {
    if (x == nullptr || y == nullptr) return;
    eng::Vec2 position = getPosition();
    *x = position.x;
    *y = position.y;
}

float Box2dPhysicSprite::getPositionX() const { return getPosition().x; }

float Box2dPhysicSprite::getPositionY() const { return getPosition().y; }

void Box2dPhysicSprite::setRotation(float degrees) {
    // With ignoreBodyRotation set, the angle is kept in the base sprite; getRotation returns it
    // from there, so the drawn transform still turns by it.
    if (ignoreBodyRotation || !followsBody()) {
        Sprite::setRotation(degrees);
        return;
    }
    body->SetTransform(body->GetPosition(), degrees * kDegreesToRadians);
}

float Box2dPhysicSprite::getRotation() const {
    if (ignoreBodyRotation || !followsBody()) return Sprite::getRotation();
    return body->GetAngle() * kRadiansToDegrees;
}

eng::AffineTransform Box2dPhysicSprite::nodeToParentTransform() const { return syncPhysicsTransform(); }

// The body turns counter-clockwise, as Box2D measures it, about the picture's anchor point.
eng::AffineTransform Box2dPhysicSprite::syncPhysicsTransform() const {
    if (!followsBody()) return Sprite::nodeToParentTransform();
    eng::Vec2 origin = getPosFromPhysics();
    float x = origin.x, y = origin.y;
    eng::Vec2 anchor = getAnchorPointInPoints();
    // Here the position stands for the picture's origin corner, so the anchor is added to reach
    // the anchor point.
    if (isIgnoreAnchorPointForPosition()) {
        x += anchor.x;
        y += anchor.y;
    }
    // Goes through getRotation rather than the body's angle, so that ignoreBodyRotation also holds
    // for drawing.
    float theta = getRotation() * kDegreesToRadians;
    float c = std::cos(theta), s = std::sin(theta);
    float sx = getScaleX(), sy = getScaleY();
    // Shifts the origin so that the scaled and turned anchor lands on the body's position. With
    // anchor (10, 5), scale 1 and a 90 degree turn, the shift is (5, -10); the turn carries the
    // anchor to (-5, 10), and the two cancel.
    if (anchor != eng::Vec2{}) {
        x += -c * anchor.x * sx + s * anchor.y * sy;
        y += -s * anchor.x * sx - c * anchor.y * sy;
    }
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}
