/*
 * Runs a fish from its random start to its end: escaped, caught or, for the electric kind,
 * shocking the player. Creation fixes the path, pictures and start point; entering the screen
 * starts the frame loop and the swim, both as actions on the fish itself. The touchable flag lets
 * one tap in at a time: a jolt gives it back, while the last tap and the shock leave it off. A
 * fish that gets away reports and removes itself; a tapped-out or shocked one reports to the
 * delegate and stays in its parent.
 */
#include "Items/RunningFish.h"

#include "Items/FishDelegate.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/MoveBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "particle/ParticleSystem.h"
#include "sprite/Animation.h"

using namespaceWK::WKVisibleRect;

namespace {

// One row of the table: the number of pictures in the swim loop, the taps needed to catch the
// fish, and its swim time in seconds at level 0.
struct Kind {
    int frames;
    int taps;
    double baseSeconds;
};
// Kinds 1 to 5; the electric kind 2 takes no taps.
constexpr Kind kKinds[] = {{5, 2, 8}, {5, 0, 6}, {7, 3, 5}, {4, 1, 9}, {4, 3, 5}};

// Distances in points: the sideways swim, the rise, and the push a tap gives.
constexpr float kCrossing = 1500;
constexpr float kRise = 620;
constexpr float kJolt = 80;
constexpr double kFrameSeconds = 0.2;

// Kinds count from 1 and the table from 0. There is no range check here: create has made one, and
// a direct caller of swimTimeOf must pass 1 to 5 itself.
const Kind& kindOf(int kind) { return kKinds[kind - 1]; }

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }

}  // namespace

RunningFish* RunningFish::create(int kind, int level) {
    if (kind < 1 || kind > 5) return nullptr;
    return eng::autoreleasedIfInit(new RunningFish(), [&](RunningFish* fish) { return fish->initWith(kind, level); });
}

float RunningFish::swimTimeOf(int kind, int level) {
    // Kind 3 at level 5 takes 5 - 0.2 * 5 = 4 seconds.
    return static_cast<float>(kindOf(kind).baseSeconds - 0.2 * level);
}

bool RunningFish::initWith(int fishKind, int fishLevel) {
    level = fishLevel;
    kind = fishKind;
    texturePrefix = "13fishing/fishing/animation_" + convertIntToString(kind);
    // Has to run before the picture is loaded, since it may replace the prefix, and before
    // startPoint, which reads the path.
    chooseKind();
    if (!initWithFile(texturePrefix + "_1.png")) return false;
    setTag(kind);
    if (path != kRising) setFlippedX(flipped);
    swimTime = swimTimeOf(kind, level);
    addTouchListener();
    if (kind == kElectricKind) {
        electricParticle = eng::ParticleSystem::create("13fishing/fishParticle.plist");
        if (electricParticle) {
            electricParticle->setPosition({getContentSize().width / 2, getContentSize().height / 2});
            addChild(electricParticle.get());
        }
    }
    setPosition(startPoint());
    return true;
}

// The random side bit mirrors the picture on either side path; kind 5 is drawn facing the other
// way from kinds 1, 2 and 4, so the same bit sends it the other way.
void RunningFish::chooseKind() {
    frameCount = kindOf(kind).frames;
    tapsLeft = kindOf(kind).taps;
    if (kind == 3) {
        path = kRising;
        return;
    }
    flipped = (eng::Random::instance().arc4random() & 1) != 0;
    if (kind == 5) path = flipped ? kFromLeft : kFromRight;
    else path = flipped ? kFromRight : kFromLeft;
    // Kind 4 comes in three looks, fish1 to fish3, which share its row of the table; kind and tag
    // stay 4.
    if (kind == 4)
        texturePrefix = "13fishing/fishing/fish" + convertIntToString(static_cast<int>(eng::Random::instance().arc4random() % 3) + 1);
}

eng::Vec2 RunningFish::startPoint() const {
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    const eng::Size visible = WKVisibleRect::getGlvisibleSize();
    if (path == kRising) {
        // d runs from -300 to 300, so the fish comes up within 300 points of the centre, starting
        // 200 below the visible area.
        const int d = -300 + eng::Random::instance().rand() % 601;
        return {WKVisibleRect::getCenterOfScene().x + static_cast<float>(d), origin.y - 200};
    }
    const std::uint32_t r = eng::Random::instance().arc4random();
    // The product wraps at 2^32, so j can be any value from 0 to 9 and not just 0 or 5: r = 3
    // gives 15 % 10 = 5, while r = 858993460 gives 4294967300 - 4294967296 = 4.
    const auto j = static_cast<float>(static_cast<std::uint32_t>(r * 5u) % 10u);
    const float x = path == kFromLeft ? origin.x - 200 : origin.x + visible.width + 200;
    return {x, origin.y + 150 + j};
}

void RunningFish::addTouchListener() {
    eng::TouchListener* listener = eng::TouchListener::create();
    // A tap that the fish accepts goes no further; one that onTouchBegan turns down passes on to
    // whatever lies below.
    listener->setSwallowTouches(true);
    listener->onBegan = [this](eng::Touch* touch, eng::TouchEvent* event) { return onTouchBegan(touch, event); };
    listener->onMoved = [](eng::Touch*, eng::TouchEvent*) {};
    listener->onEnded = [](eng::Touch*, eng::TouchEvent*) {};
    listener->onCancelled = [](eng::Touch*, eng::TouchEvent*) {};
    getEventDispatcher()->addListenerWithNode(listener, this);
}

void RunningFish::onEnter() {
    eng::Sprite::onEnter();
    runAction(eng::Animate::create(NumberedFrames::animation(texturePrefix + "_", 1, frameCount, ".png",
                                                             kFrameSeconds, eng::Animation::kLoopForever)));
    if (kind == kElectricKind)
        runAction(eng::Sequence::create({eng::Delay::create(0.5), eng::Call::create([] { playEffect("sound/electricity.mp3"); })}));
    swim();
}

void RunningFish::swim() {
    // The listeners go before the fade, so a fish that is already fading cannot be caught and
    // reported twice.
    if (path == kRising) {
        runAction(eng::Sequence::create({
            eng::Ease::create(eng::MoveBy::create(swimTime, {0, kRise}), eng::Easing::SineInOut),
            eng::Call::create([this] { removeTouchListeners(); }),
            eng::Ease::create(eng::FadeTo::fadeOut(0.2), eng::Easing::BounceInOut),
            eng::Call::create([this] { fadedAway(); }),
        }));
        return;
    }
    const float dx = path == kFromLeft ? kCrossing : -kCrossing;
    runAction(eng::Sequence::create({
        eng::Ease::create(eng::MoveBy::create(swimTime, {dx, 0}), eng::Easing::SineInOut),
        eng::Call::create([this] { swamAway(); }),
    }));
}

void RunningFish::swamAway() {
    removeTouchListeners();
    // An electric fish that swims off was rightly left alone, so it leaves without a report.
    if (delegate && kind != kElectricKind) delegate->onFishRunAway(this);
    // Comes last, because leaving the parent may release the fish.
    removeFromParent();
}

// No test for the electric kind is needed: the rising path belongs to kind 3 alone.
void RunningFish::fadedAway() {
    if (delegate) delegate->onFishRunAway(this);
    removeFromParent();
}

void RunningFish::removeTouchListeners() { getEventDispatcher()->removeListenersForNode(this); }

bool RunningFish::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!touchable || !UiHelper::isPointInNode(this, touch->getLocation())) return false;
    // Shut until the jolt ends, so quick taps within that 0.1 second do not count.
    touchable = false;
    if (kind == kElectricKind) {
        electrify();
        return true;
    }
    playEffect("sound/toyfall.mp3");
    // Kind 3 starts at 3: the first two taps bring it to 2 and then 1 with a jolt, and the third
    // finds 1 - 1 = 0 and catches it. A kind 4 fish is caught by its first tap.
    if (tapsLeft - 1 > 0) {
        --tapsLeft;
        jolt();
        return true;
    }
    // Ends the swim too, so swamAway or fadedAway cannot report a caught fish as escaped.
    stopAllActions();
    if (delegate) delegate->onClickDone(this);
    return true;
}

// The jolt runs beside the swim and the two moves add up: the fish swims on 80 points off its path.
void RunningFish::jolt() {
    // Pushes across the line of travel: sideways for a rising fish, upwards for one crossing the
    // lake.
    const eng::Vec2 by = path == kRising ? eng::Vec2{kJolt, 0} : eng::Vec2{0, kJolt};
    runAction(eng::Sequence::create({
        eng::Ease::create(eng::MoveBy::create(0.1, by), eng::Easing::ElasticIn, 0.1),
        eng::Call::create([this] { touchable = true; }),
    }));
}

// The shock: the fish grows and fades, then reports; it stays in the scene, invisible.
void RunningFish::electrify() {
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    sound->stopAlleffect();
    sound->playCommonEffect("sound/electricity.mp3");
    // Drops the swim with its closing call, and the 0.5 second sound delay if that is still
    // running.
    stopAllActions();
    if (electricParticle) {
        electricParticle->setDuration(3.0f);
        electricParticle->setTotalParticles(400);
        electricParticle->setGravity({0, 100});
        electricParticle->setAutoRemoveOnFinish(true);
    }
    // Two seconds of growing and 0.2 of fading, so the delegate hears of the shock 2.2 seconds
    // after the tap.
    runAction(eng::Sequence::create({
        eng::ScaleTo::create(2.0, 3.0f),
        eng::Ease::create(eng::FadeTo::fadeOut(0.2), eng::Easing::BounceIn),
        eng::Call::create([this] {
            if (delegate) delegate->onClickDone(this);
        }),
    }));
}
