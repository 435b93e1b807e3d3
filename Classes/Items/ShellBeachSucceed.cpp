/*
 * Plays the good-job overlay: init parks the picture one visible height above the centre, and
 * entering the screen drops it, starts the sound and launches the balloons. Each balloon carries
 * two independent actions, a delayed rise that ends in its removal and a sway that runs beside it.
 * The picture's drop is relative, so it relies on the place init gave it.
 */
#include "Items/ShellBeachSucceed.h"

#include <cstdio>

#include "Items/OverlayPicture.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/RemoveSelf.h"
#include "action/Repeat.h"
#include "action/RotateBy.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr int kGoodJobZOrder = 12;
constexpr unsigned kBalloonColours = 17;
// As a modulus this gives x from 0 to 1024, both ends included.
constexpr unsigned kDesignWidthSpots = 1025;

// rand() / 2^31: [0, 1).
double randomFraction() { return eng::Random::instance().rand() / 2147483648.0; }

}  // namespace

ShellBeachSucceed* ShellBeachSucceed::create() {
    return eng::autoreleasedIfInit(new ShellBeachSucceed(), [](ShellBeachSucceed* overlay) { return overlay->init(); });
}

bool ShellBeachSucceed::init() {
    if (!eng::LayoutWidget::init()) return false;
    goodJob = overlayPicture("ui/publish/good_job.png");
    goodJob->setPosition(WKVisibleRect::getCenterOfScene() + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height));
    addChild(goodJob, kGoodJobZOrder);
    return true;
}

void ShellBeachSucceed::onEnter() {
    eng::LayoutWidget::onEnter();
    createQiqiu();
    float height = WKVisibleRect::getGlvisibleSize().height;
    // Falls 100 points too far and bounces back. At a height of 768 it moves down 868 and up 100,
    // a net 768, which is just the offset set in init.
    goodJob->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.3, {0, -(height + 100)}),
        eng::MoveBy::create(0.1, {0, 100}),
    }));
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/complete.mp3");
}

void ShellBeachSucceed::createQiqiu() {
    for (int i = 0; i < kBalloonCount; ++i) addBalloon(i);
}

// The random draws come in a fixed order: colour, x, rise delay, sway pace.
void ShellBeachSucceed::addBalloon(int index) {
    eng::Random& random = eng::Random::instance();
    char file[32];
    // The number runs from 0 to 16, so the longest name has 19 characters and fits the buffer.
    std::snprintf(file, sizeof file, "qiuqiu/qiqiu_%u.png", random.arc4random() % kBalloonColours);
    eng::Sprite* balloon = overlayPicture(file);
    balloon->setRotation(10);
    WKVisibleRect::setPosition(balloon, static_cast<float>(random.arc4random() % kDesignWidthSpots), -100);
    addChild(balloon, kBalloonZOrder);

    // The spread of delays grows with the index: balloon 0 leaves after 0.1 second, balloon 99
    // after anything from 0.1 to about 79.3.
    balloon->runAction(eng::Sequence::create({
        eng::Delay::create(0.1 + 0.8 * randomFraction() * index),
        eng::MoveBy::create(4.0, {0, 900}),
        eng::RemoveSelf::create(),
    }));
    // One turn lasts 0.3 to 0.8 seconds. The turns of +10 and -10 cancel out, so the balloon comes
    // back to its tilt of 10 after each round.
    double pace = 0.3 + 0.5 * randomFraction();
    balloon->runAction(eng::Sequence::create({
        eng::Delay::create(0.1),
        eng::Repeat::create(eng::Sequence::create({eng::RotateBy::create(pace, 10), eng::RotateBy::create(pace, -10)}), 20),
    }));
}
