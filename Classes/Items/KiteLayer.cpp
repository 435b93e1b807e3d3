/*
 * Stacks the pinwheel from three pictures and turns the blades with one endless rotation whose
 * speed is the only thing that changes. onEnter starts that rotation at speed 0; a tap raises the
 * speed and starts a repeating timer, and updateSpeed lowers it until it reaches 0 and stops the
 * timer. isSlowing tells whether the timer runs.
 */
#include "Items/KiteLayer.h"

#include <algorithm>

#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/Speed.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "input/Touch.h"
#include "sprite/Sprite.h"

namespace {
constexpr double kSlowDownSeconds = 0.5;
// Where the blades turn on the stick's picture.
constexpr eng::Vec2 kHub{116, 161.5f};
}  // namespace

KiteLayer* KiteLayer::create() {
    return eng::autoreleasedIfInit(new KiteLayer(), [](KiteLayer* kite) { return kite->init(); });
}

bool KiteLayer::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setSwallowsTouches(true);
    eng::Sprite* stick = eng::Sprite::create("17candy_table/winnower_1.png");
    // An empty sprite stands in for a missing stick or blades picture, so the later steps have a
    // node to work on; the back picture is simply left out.
    if (!stick) stick = eng::Sprite::create();
    const eng::Size size = stick->getContentSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    stick->setPosition({size.width / 2, size.height / 2});
    addChild(stick, 3);
    bladesSprite = eng::Sprite::create("17candy_table/winnower_2.png");
    if (!bladesSprite) bladesSprite = eng::Sprite::create();
    bladesSprite->setPosition(kHub);
    addChild(bladesSprite, 2);
    if (eng::Sprite* back = eng::Sprite::create("17candy_table/winnower_3.png")) {
        back->setPosition(stick->getPosition());
        addChild(back, 1);
    }
    return true;
}

void KiteLayer::onEnter() {
    eng::Layer::onEnter();
    // The inner action makes one turn in 1 s, so the speed factor reads directly as turns a
    // second.
    spinAction = eng::Speed::create(eng::RepeatForever::create(eng::RotateBy::create(1.0, 360)), 0);
    bladesSprite->runAction(spinAction.get());
}

float KiteLayer::getRate() const { return spinAction ? spinAction->getSpeed() : 0; }

bool KiteLayer::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!UiHelper::isPointInNode(this, touch->getLocation())) return false;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/winnower2.mp3");
    if (!spinAction) return true;
    const float rate = spinAction->getSpeed();
    // The exact comparison works because updateSpeed stores a plain 0 at the end. A later tap at
    // 4.8 would give 5.3 and is held at 5.
    if (rate == 0)
        spinAction->setSpeed(static_cast<float>(eng::Random::instance().arc4random() % 5 + 1));
    else
        spinAction->setSpeed(std::min(rate + 0.5f, kTopRate));
    // A tap while the blades slow down leaves the running timer alone.
    if (!isSlowing) {
        schedule([this](float dt) { updateSpeed(dt); }, "updateSpeed", kSlowDownSeconds);
        isSlowing = true;
    }
    return true;
}

// In single precision: from 1 the blades stop after 10 steps, from 3 after 31.
void KiteLayer::updateSpeed(float) {
    auto rate = static_cast<float>(static_cast<double>(spinAction->getSpeed()) - 0.1);
    // A rate that rounding leaves just above 0 takes one more step. The flag is cleared along with
    // the timer, so that the next tap can schedule it again.
    if (!(rate > 0)) {
        rate = 0;
        unschedule("updateSpeed");
        isSlowing = false;
    }
    spinAction->setSpeed(rate);
}
