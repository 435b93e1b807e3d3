/*
 * Builds a panel of cut wires and turns one finger's press, drag and lift into a join. The press
 * finds a half and records it in touchState, the drag moves a spark, and the lift compares its
 * position with the opposite half. A join sets the wire's flag at once, but is counted when its
 * animation ends, and the third count starts the finale. The halves remove themselves after a join
 * while their pointers stay set, so they must be reached through getHalf, which checks the flag.
 */
#include "Items/PlugBoxItem.h"

#include <string>

#include "Scenes/SceneWith.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "input/Touch.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr const char* kPlug = "cleaning/plug/";
constexpr int kHandZ = 50;
constexpr int kBurstZ = 20;
constexpr int kSparkZ = 10;

// Both ends are included: for 100 and 350 the remainder runs from 0 to 250. hi must not be below
// lo, as hi = lo - 1 would make the divisor zero.
int randomBetween(int lo, int hi) { return lo + eng::Random::instance().rand() % (hi - lo + 1); }

// The position is in the parent's coordinates. On a missing file nothing is added and the null is
// passed on, which addallWires relies on for its check of the wires.
eng::Sprite* addPicture(eng::Node* parent, const std::string& name, eng::Vec2 at, int z) {
    eng::Sprite* sprite = eng::Sprite::create(kPlug + name + ".png");
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

eng::IntervalAction* pulse() {
    return eng::Sequence::create({eng::ScaleTo::create(0.3, 0.8f), eng::ScaleTo::create(0.3, 1.0f)});
}

}  // namespace

PlugBoxItem* PlugBoxItem::create() {
    return eng::autoreleasedIfInit(new PlugBoxItem(), [](PlugBoxItem* box) { return box->init(); });
}

eng::Scene* PlugBoxItem::scene() { return sceneWith(create()); }

// Without one of its pictures the box cannot be played; the engine has named the missing file.
bool PlugBoxItem::init() {
    if (!initWithColor(eng::Color4B{0, 0, 0, 150})) return false;
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Makes the position refer to the anchor point, so that the middle anchor set below puts the
    // box's middle on the scene's centre.
    setIgnoreAnchorPointForPosition(false);
    addallWires();
    // addallWires sets banner as its last step, so null here means that the panel, a whole wire or
    // a half did not load. The four plug pictures are not part of that check.
    if (!banner) return false;
    setAnchorPoint({0.5f, 0.5f});
    setPosition(WKVisibleRect::getCenterOfScene());
    return true;
}

void PlugBoxItem::addallWires() {
    eng::Sprite* panel = eng::Sprite::create("ui/wire_banner.png");
    if (!panel) return;
    panel->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(panel, 1);
    // Each plug is two pictures, one at z 1 and one at z 10 or 11. The wires lie between them at z
    // 2 to 4, so their ends look plugged in.
    addPicture(panel, "plug_left_1", {64.5f, 263}, 11);
    addPicture(panel, "plug_left_2", {64.5f, 263}, 1);
    wire1Left = addPicture(panel, "wire_1_left", {149, 353.5f}, 4);
    wire2Left = addPicture(panel, "wire_2_left", {220.5f, 203.5f}, 3);
    wire3Left = addPicture(panel, "wire_3_left", {194, 222}, 2);
    addPicture(panel, "plug_right_1", {677, 270}, 10);
    addPicture(panel, "plug_right_2", {677, 270}, 1);
    wire1Right = addPicture(panel, "wire_1_right", {535.5f, 249}, 4);
    wire2Right = addPicture(panel, "wire_2_right", {565.5f, 337}, 3);
    wire3Right = addPicture(panel, "wire_3_right", {535, 287}, 2);
    wire1 = addPicture(panel, "wire_1", {375.5f, 268}, 4);
    wire2 = addPicture(panel, "wire_2", {376, 278.5f}, 3);
    wire3 = addPicture(panel, "wire_3", {366.5f, 273}, 2);
    // No wire is joined yet, so a null from getHalf can mean only a picture that failed to load.
    for (int k = 1; k <= 3; ++k)
        if (!getWire(k) || !getHalf(k, 1) || !getHalf(k, 2)) return;
    // The whole wires lie invisible over their halves until joinWire fades them in.
    for (eng::Sprite* wire : {wire1, wire2, wire3}) wire->setOpacity(0);
    // Scale 0 hides the panel until onEnter makes it grow.
    panel->setScale(0);
    banner = panel;
}

eng::Sprite* PlugBoxItem::getWire(int k) const {
    eng::Sprite* const wires[] = {wire1, wire2, wire3};
    return k >= 1 && k <= 3 ? wires[k - 1] : nullptr;
}

eng::Sprite* PlugBoxItem::getHalf(int k, int side) const {
    // A joined wire's halves are about to be removed or already gone, so the flag is tested before
    // their pointers are handed out. Any side other than 1 counts as right.
    if (k < 1 || k > 3 || isJoined(k)) return nullptr;
    eng::Sprite* const lefts[] = {wire1Left, wire2Left, wire3Left};
    eng::Sprite* const rights[] = {wire1Right, wire2Right, wire3Right};
    return side == 1 ? lefts[k - 1] : rights[k - 1];
}

bool PlugBoxItem::isJoined(int k) const {
    const bool joined[] = {wire1Joined, wire2Joined, wire3Joined};
    // The range test comes first, so an out-of-range k gives false without reading the array.
    return k >= 1 && k <= 3 && joined[k - 1];
}

void PlugBoxItem::onEnter() {
    eng::ColorLayer::onEnter();
    // The panel waits 0.1 s, overshoots to 1.1 and settles at 1.0, so the hands appear 0.4 s after
    // entry, when the wires are at full size.
    banner->runAction(eng::Sequence::create({eng::Delay::create(0.1), eng::ScaleTo::create(0.2, 1.1f),
                                             eng::ScaleTo::create(0.1, 1.0f), eng::Call::create([this] { showAllHands(); })}));
}

void PlugBoxItem::showAllHands() {
    struct Hand {
        const char* name;
        float rotation;
        eng::Vec2 at;
    };
    // The boxes are in the panel's coordinates, which is why the hands are placed with them
    // unconverted and added to the panel.
    const eng::Rect w1 = wire1Left->getBoundingBox(), w2 = wire2Left->getBoundingBox(), w3 = wire3Left->getBoundingBox();
    const Hand hands[] = {{"hand1", -150, {w1.maxX(), w1.maxY()}},
                          {"hand2", -30, {w2.maxX() - 20, w2.minY() - 30}},
                          {"hand3", -150, {w3.maxX() - 20, w3.midY() + 50}}};
    for (const Hand& h : hands) {
        eng::Sprite* hand = eng::Sprite::create("8prepare_barbecue/wash/hand.png");
        if (!hand) continue;
        hand->setName(h.name);
        hand->setRotation(h.rotation);
        hand->setPosition(h.at);
        banner->addChild(hand, kHandZ);
        hand->runAction(eng::RepeatForever::create(pulse()));
    }
}

void PlugBoxItem::removeHands() {
    for (const char* name : {"hand1", "hand2", "hand3"})
        if (eng::Node* hand = banner->getChildByName(name)) hand->removeFromParent();
}

eng::IntervalAction* PlugBoxItem::shakeAction() {
    // The turns of 2, -4 and 2 degrees add up to zero, so a full 0.12 s cycle ends at the angle it
    // began with and repeating it does not drift.
    return eng::Sequence::create({eng::RotateBy::create(0.03, 2), eng::RotateBy::create(0.06, -4), eng::RotateBy::create(0.03, 2)});
}

// Every touch is claimed, so nothing under the box reacts; only the first finger plays.
bool PlugBoxItem::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (activeTouch != kNoTouch) return true;
    activeTouch = touch->getId();
    // State from the previous touch is cleared here, because endTouch leaves touchState as it was.
    // -1 means that no half was hit.
    touchState = -1;
    spark = nullptr;
    const eng::Vec2 at = touch->getLocation();
    // Wires are tried from 1 to 3, the same order as their z from front to back, so where halves
    // overlap the front wire wins. Joined wires are skipped.
    for (int k = 1; k <= 3; ++k) {
        eng::Sprite* left = getHalf(k, 1);
        if (!left) continue;
        eng::Sprite* right = getHalf(k, 2);
        const bool onLeft = UiHelper::isPointInNode(left, at);
        if (!onLeft && !UiHelper::isPointInNode(right, at)) continue;
        // Packs wire and side into one number: the right half of wire 2 gives 22, which endTouch
        // splits into 22 / 10 = 2 and 22 % 10 = 2.
        touchState = 10 * k + (onLeft ? 1 : 2);
        spark = eng::ParticleSystem::create(std::string(kPlug) + std::to_string(k) + "_lighting.plist");
        if (spark) {
            // The spark is a child of the box, not of the panel, so the touch is converted to the
            // box's space.
            spark->setPosition(convertToNodeSpace(at));
            addChild(spark, kSparkZ);
        }
        removeHands();
        // Each half gets its own action object, since a running action drives a single target.
        for (eng::Sprite* half : {left, right}) half->runAction(eng::RepeatForever::create(shakeAction()));
        SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect("sound/wirecut.mp3");
        break;
    }
    return true;
}

void PlugBoxItem::onTouchMoved(eng::Touch* touch, eng::TouchEvent*) {
    // The spark is null when no half was hit or its particle file did not load. In the second case
    // the wire can still be joined, as endTouch goes by touchState.
    if (touch->getId() != activeTouch || !spark) return;
    spark->setPosition(spark->getPosition() + touch->getDelta());
}

void PlugBoxItem::onTouchEnded(eng::Touch* touch, eng::TouchEvent*) { endTouch(touch, true); }

// A cancelled touch ends like a lift that joins nothing, so no shake or loop outlives the finger.
void PlugBoxItem::onTouchCancelled(eng::Touch* touch, eng::TouchEvent*) { endTouch(touch, false); }

void PlugBoxItem::endTouch(eng::Touch* touch, bool mayJoin) {
    if (touch->getId() != activeTouch) return;
    // Freed before the early return below, so a touch that hit no half also lets the next finger
    // play.
    activeTouch = kNoTouch;
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    if (spark) {
        spark->removeFromParent();
        spark = nullptr;
    }
    if (touchState == -1) return;
    const int k = touchState / 10;
    const int side = touchState % 10;
    // Both halves still exist: the wire was unjoined when the touch began, and only this touch
    // could have joined it.
    eng::Sprite* left = getHalf(k, 1);
    eng::Sprite* right = getHalf(k, 2);
    left->stopAllActions();
    right->stopAllActions();
    // The halves' boxes are in the panel's space, so the lift point is converted to it. A drag
    // from the left half must end in the right half's box, and the other way round.
    const eng::Vec2 at = banner->convertToNodeSpace(touch->getLocation());
    if (mayJoin && (side == 1 ? right : left)->getBoundingBox().containsPoint(at)) joinWire(k);
}

void PlugBoxItem::joinWire(int k) {
    // Both pointers are fetched before the flag is set, because getHalf returns null from then on.
    eng::Sprite* left = getHalf(k, 1);
    eng::Sprite* right = getHalf(k, 2);
    (k == 1 ? wire1Joined : k == 2 ? wire2Joined : wire3Joined) = true;
    for (eng::Sprite* half : {left, right})
        half->runAction(eng::Sequence::create(
            {eng::Ease::create(eng::FadeTo::fadeOut(0.2), eng::Easing::BounceIn), eng::RemoveSelf::create()}));
    const float pop = k == 1 ? 1.01f : 1.1f;
    // The 0.2 s wait lets the halves fade out first. The join is counted after 0.2 + 0.2 + 0.1 +
    // 0.05 = 0.55 s, once the whole wire has settled.
    getWire(k)->runAction(eng::Sequence::create({eng::Delay::create(0.2), eng::Ease::create(eng::FadeTo::fadeIn(0.2), eng::Easing::BounceOut),
                                                 eng::ScaleTo::create(0.1, pop), eng::ScaleTo::create(0.05, 1.0f),
                                                 eng::Call::create([this] { checkFinished(); })}));
}

void PlugBoxItem::checkFinished() {
    // Keeps the count at 3 and the finale from starting twice.
    if (joinedCount >= 3) return;
    if (++joinedCount < 3) return;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/good.mp3");
    addBurst(100, 350, 100, 400);
    // The later bursts first come after 0.6 s and 1.2 s, within the 3 s the panel stays before it
    // shrinks.
    schedule([this](float dt) { addParticle2(dt); }, "addParticle2", 0.6, 1, 0.6);
    schedule([this](float dt) { addParticle3(dt); }, "addParticle3", 0.6, 1, 1.2);
    banner->runAction(eng::Sequence::create({eng::Delay::create(3.0), eng::Ease::create(eng::ScaleTo::create(0.5, 0), eng::Easing::ElasticIn, 0.3),
                                             eng::Call::create([this] {
                                                 if (finishCallBack) finishCallBack();
                                                 // Removal comes last because it may destroy the box,
                                                 // and with it the callback.
                                                 removeFromParent();
                                             })}));
}

void PlugBoxItem::addBurst(int xFrom, int xTo, int yFrom, int yTo) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create("11gold_coast/starblink.plist");
    if (!burst) return;
    const int x = randomBetween(xFrom, xTo);
    // The ranges are in the panel's coordinates, as the burst becomes its child, at a z above the
    // plugs and below the hands.
    burst->setPosition({static_cast<float>(x), static_cast<float>(randomBetween(yFrom, yTo))});
    burst->setAutoRemoveOnFinish(true);
    banner->addChild(burst, kBurstZ);
}

void PlugBoxItem::addParticle2(float) { addBurst(400, 700, 200, 400); }
void PlugBoxItem::addParticle3(float) { addBurst(300, 500, 300, 500); }
