/*
 * Walks a monster back and forth between the screen's side edges at a speed that wanders at
 * random. Each update either takes a step or, at an edge, counts frames until the turn, and then
 * sets the position again through the body sprite. The walking animation and the step share one
 * speed factor, so the legs match the pace. The owner has to be a b2BodySprite, as the casts do
 * not check it.
 */
#include "Items/MonsterComp.h"

#include "Utils/NumberedFrames.h"
#include "Utils/WKVisibleRect.h"
#include "Utils/b2BodySprite.h"
#include "action/Animate.h"
#include "action/Speed.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "sprite/Animation.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kRightward = 1;
}  // namespace

MonsterComp* MonsterComp::create(int kind) {
    return eng::autoreleasedIfInit(new MonsterComp(kind), [](MonsterComp*) { return true; });
}

// The starting speed is 50 to 149; direction is 0 for left or 1 for right.
MonsterComp::MonsterComp(int kind)
    : eng::Component("MonsterComp"),
      monsterKind(kind),
      walkSpeed(static_cast<float>(eng::Random::instance().arc4random() % 100 + 50)),
      direction(static_cast<int>(eng::Random::instance().arc4random() & 1)) {}

void MonsterComp::onAttach() {
    eng::Animation* walking = NumberedFrames::animation("5maze/dinosaur_" + std::to_string(monsterKind) + "_", 1, 4,
                                                        ".png", 0.5f, eng::Animation::kLoopForever);
    // Speed 0 holds the animation still until the first update sets a pace.
    speedAction = eng::Speed::create(eng::Animate::create(walking), 0);
    auto* owner = eng::refCast<eng::Sprite>(getOwner());
    if (!owner) return;
    owner->runAction(speedAction);
    owner->setFlippedX(direction != 0);
}

float MonsterComp::clampedWalkSpeed(float speed, float step) {
    speed += step;
    if (speed <= kMinWalkSpeed) return kMinWalkSpeed;
    // Written as a negation so that a NaN also ends up at the maximum.
    if (!(speed <= kMaxWalkSpeed)) return kMaxWalkSpeed;
    return speed;
}

void MonsterComp::update(float dt) {
    if (!getOwner()) return;
    if (!stopped) {
        if (atEdge(dt)) stopped = true;
        else walk();
        // Gives -30 to 30 in steps of 10. The cast to int comes before the subtraction, because an
        // unsigned 0 - 3 would wrap to a huge number.
        const auto step = static_cast<float>(static_cast<int>(eng::Random::instance().arc4random() % 7) - 3) * 10;
        walkSpeed = clampedWalkSpeed(walkSpeed, step);
        speedAction->setSpeed(walkSpeed / 100);
    }
    if (stopped) waitAndTurn();
    placeBody();
}

// Walking right looks ahead by this frame's walk; walking left it does not.
bool MonsterComp::atEdge(float dt) const {
    const eng::Rect box = getOwner()->getBoundingBox();
    const float ahead = static_cast<float>(direction) * walkSpeed * dt;
    return box.minX() + ahead < WKVisibleRect::getOriginalPoint().x ||
           box.maxX() + ahead > WKVisibleRect::getPointOfSceneRightUp().x;
}

// A step per frame, at the speed the previous frame set.
void MonsterComp::walk() {
    auto* owner = static_cast<b2BodySprite*>(getOwner());
    const float sign = direction == kRightward ? 1.0f : -1.0f;
    const eng::Vec2 at = owner->getPosition();
    // At walkSpeed 100 the factor is 1 and the step half a point per frame, whatever dt is.
    owner->setPositionWithBool({at.x + sign * 0.5f * speedAction->getSpeed(), at.y}, true);
}

void MonsterComp::waitAndTurn() {
    // The frame that reaches the edge already counts, and the turn comes on the first frame past
    // kTurnWaitFrames.
    if (++stopCounter <= kTurnWaitFrames) return;
    auto* owner = static_cast<eng::Sprite*>(getOwner());
    // A flipped picture faces right, so the flip tells which way the monster was going.
    direction = owner->isFlippedX() ? 0 : kRightward;
    owner->setFlippedX(direction == kRightward);
    stopCounter = 0;
    stopped = false;
}

void MonsterComp::placeBody() {
    auto* owner = static_cast<b2BodySprite*>(getOwner());
    owner->setPositionWithBool(owner->getPosition(), true);
}
