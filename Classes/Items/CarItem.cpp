/*
 * Builds a car from one body picture and two wheel pictures and runs it either in place or along a
 * distance. Both ways of running go through turnWheels, which fills the two wheel speed actions
 * that updateSpeed later lowers, so updateSpeed must not run before it. While a physics body is
 * set, the node's transform is worked out from that body, and drawing copies the result back into
 * the node's position.
 */
#include "Items/CarItem.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>

#include "action/Animate.h"
#include "action/MoveBy.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/Speed.h"
#include "base/Autoreleased.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {
constexpr const char* kUpdateSpeedKey = "updateSpeed";
constexpr int kBodyFrames = 4;
// Seconds for one full turn at speed 1, so two turns a second.
constexpr float kWheelTurn = 0.5f;
}  // namespace

CarItem* CarItem::createWithString(const std::string& folder, const std::string& wheelFile) {
    return eng::autoreleasedIfInit(new CarItem(), [&](CarItem* car) { return car->initWithString(folder, wheelFile); });
}

bool CarItem::initWithString(const std::string& folderName, const std::string& wheelFile) {
    if (!ColorLayer::init()) return false;
    // Kept because animateBody builds the paths of its frames from it later.
    folder = folderName;
    body = eng::Sprite::create(folder + "/car_1.png");
    wheel1 = eng::Sprite::create(wheelFile);
    wheel2 = eng::Sprite::create(wheelFile);
    if (!body || !wheel1 || !wheel2) return false;
    setContentSize(body->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    body->setAnchorPoint({0, 0});
    body->setPosition({0, 0});
    addChild(body, 2);
    // The title's car has its wheels in other places.
    bool home = folder.find("1home") != std::string::npos;
    wheel1->setPosition(home ? eng::Vec2{66.5f, 63} : eng::Vec2{71.5f, 73.5f});
    wheel2->setPosition(home ? eng::Vec2{332, 43} : eng::Vec2{336.5f, 56.5f});
    addChild(wheel1, 1);
    addChild(wheel2, 1);
    return true;
}

// Adds an endless loop without stopping an earlier one, so callers first stop the body's actions
// or check that none is running.
void CarItem::animateBody(float delayPerFrame) {
    eng::Animation* animation = eng::Animation::create();
    char picture[512];
    for (int i = 1; i <= kBodyFrames; ++i) {
        std::snprintf(picture, sizeof picture, "%s/car_%d.png", folder.c_str(), i);
        animation->addSpriteFrameWithFile(picture);
    }
    animation->setDelayPerUnit(delayPerFrame);
    body->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void CarItem::turnWheels() {
    eng::Sprite* wheels[] = {wheel1, wheel2};
    // The speeds are held by reference so that updateSpeed can still change them after the actions
    // were handed to the wheels.
    eng::RefPtr<eng::Speed>* speeds[] = {&wheelSpeed1, &wheelSpeed2};
    for (int i = 0; i < 2; ++i) {
        // The old turning would add to the new one.
        if (*speeds[i]) wheels[i]->stopAction(speeds[i]->get());
        *speeds[i] = eng::Speed::create(eng::RepeatForever::create(eng::RotateBy::create(kWheelTurn, 360)), 1.0f);
        wheels[i]->runAction(speeds[i]->get());
    }
}

void CarItem::rollingStatic() {
    // A slowdown left from an earlier drive would go on lowering the fresh wheel speed.
    unschedule(kUpdateSpeedKey);
    body->stopAllActions();
    animateBody(0.5f);
    turnWheels();
}

void CarItem::moveWithAnimation(float duration, eng::Vec2 delta) {
    if (body->getNumberOfRunningActions() == 0) animateBody(0.8f);
    turnWheels();
    runAction(eng::MoveBy::create(duration, delta));
    // The first tenth of the drive keeps full wheel speed: with a duration of 3 s the slowing
    // starts after 0.3 s. The timer has no end of its own; updateSpeed unschedules it.
    schedule([this](float dt) { updateSpeed(dt); }, kUpdateSpeedKey, 1.0 / 60, kRepeatForever, duration * 0.1);
}

// Takes 0.1 off per call, from 1.0 through standstill to about -1.0, which is some 20 calls or a
// third of a second. The wheels then keep that backward speed.
void CarItem::updateSpeed(float) {
    double next = static_cast<double>(wheelSpeed1->getSpeed()) - 0.1;
    if (next < -1.0) {
        unschedule(kUpdateSpeedKey);
        return;
    }
    wheelSpeed1->setSpeed(static_cast<float>(next));
    wheelSpeed2->setSpeed(static_cast<float>(next));
}

// Needs a physics body; both callers check for one first. The body's position marks the anchor
// point, while the transform needs the node's lower left corner, so the scaled and rotated anchor
// offset is taken off. With a body at (10, 5) metres, no rotation, scale 1 and an anchor of (100,
// 50) points, 320 - 100 and 160 - 50 give (220, 110).
eng::AffineTransform CarItem::syncPhysicsTransform() const {
    b2Vec2 position = physicsBody->GetPosition();
    float x = position.x * kPointsPerMeter;
    float y = position.y * kPointsPerMeter;
    eng::Vec2 anchor = getAnchorPointInPoints();
    if (isIgnoreAnchorPointForPosition()) {
        x += anchor.x;
        y += anchor.y;
    }
    float angle = physicsBody->GetAngle();
    float c = std::cos(angle), s = std::sin(angle);
    float sx = getScaleX(), sy = getScaleY();
    if (anchor.x != 0 || anchor.y != 0) {
        x += -c * anchor.x * sx + s * anchor.y * sy;
        y += -s * anchor.x * sx - c * anchor.y * sy;
    }
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

eng::AffineTransform CarItem::nodeToParentTransform() const {
    return physicsBody ? syncPhysicsTransform() : ColorLayer::nodeToParentTransform();
}

void CarItem::draw(eng::Renderer& renderer, const eng::AffineTransform& world) {
    if (physicsBody) {
        eng::AffineTransform transform = syncPhysicsTransform();
        setPosition({transform.tx, transform.ty});
    }
    ColorLayer::draw(renderer, world);
}
