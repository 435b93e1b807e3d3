/*
 * Draws a creature's heading and speed once and then moves it in a straight line, frame by frame,
 * with its light spot. The subclass supplies only the slope; this code decides the side, tests
 * whether the creature is still in view and takes it down when it is not.
 */
#include "Items/CreatureComp.h"

#include <cmath>

#include "Utils/WKVisibleRect.h"
#include "base/Random.h"
#include "director/Director.h"
#include "node/Node.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr double kPi = 3.141592653589793;
}  // namespace

CreatureComp::CreatureComp(const char* name, eng::Node* glow, eng::Node* hole, float baseSpeed)
    : eng::Component(name), lightGlow(glow), lightHole(hole) {
    eng::Random& random = eng::Random::instance();
    angle = static_cast<float>(random.arc4random() % 180);
    speed = static_cast<float>(baseSpeed + 10 * (random.arc4random() % 6));
}

bool CreatureComp::walk(float dt) {
    eng::Node* owner = getOwner();
    if (!owner) return false;
    const float side = angle > 90 ? 1.0f : -1.0f;
    const float dx = speed * dt * side;
    // Never upward, whichever side is taken. A crab at 60 degrees with speed 80 and dt 0.1 gets dx
    // = -8 and dy = -|2 x -8 x 0.5| = -8.
    const auto dy = static_cast<float>(-std::fabs(2 * dx * downwardShare(angle / 180.0 * kPi)));
    const eng::Vec2 step(dx, dy);
    owner->setPosition(owner->getPosition() + step);
    for (eng::Node* light : {lightGlow.get(), lightHole.get()})
        if (light) light->setPosition(light->getPosition() + step);
    eng::Director& director = eng::Director::instance();
    const eng::Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    const eng::Rect box = owner->getBoundingBox();
    if (box.intersects(visible) || WKVisibleRect::JudgeContain(visible, box)) return true;
    // Gone for good, in this frame; the component ends with its owner.
    owner->unscheduleUpdate();
    for (eng::Node* light : {lightGlow.get(), lightHole.get()})
        if (light) light->removeFromParent();
    // Last, because the component may end together with its owner; no member may be used after
    // this.
    owner->removeFromParent();
    return false;
}
