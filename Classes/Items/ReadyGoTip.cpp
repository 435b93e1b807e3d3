/*
 * Runs a countdown as two parallel sequences, one on each picture, both started by ShowInNode. The
 * second waits exactly as long as the first lasts, and its end runs the callback and removes the
 * overlay.
 */
#include "Items/ReadyGoTip.h"

#include "Items/ReadyGoSteps.h"
#include "Scenes/GameLayerBase.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

ReadyGoTip* ReadyGoTip::create() {
    return eng::autoreleasedIfInit(new ReadyGoTip(), [](ReadyGoTip* tip) { return tip->init(); });
}

bool ReadyGoTip::init() {
    if (!eng::ColorLayer::init()) return false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    readySprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/ready.png");
    goSprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/go.png");
    return true;
}

void ReadyGoTip::ShowInNode(eng::Node* node) {
    node->addChild(this, kPopupZOrder);
    // "Ready" lands at 0.3 s, rests until 1.3 s and is gone at 1.5 s. Its first step makes the
    // layer transparent, which leaves the pictures visible.
    readySprite->runAction(eng::Sequence::create({
        eng::Call::create([this] { setOpacity(0); }),
        ReadyGoSteps::fall(0.3),
        // Unlike the prompt's countdown, "ready" sounds once the picture has arrived.
        eng::Call::create(&ReadyGoSteps::playReadySound),
        eng::Delay::create(1.0),
        ReadyGoSteps::fall(0.2),
        eng::Call::create([this] { ReadyGoSteps::removePicture(readySprite); }),
    }));
    // The wait of 1.5 s equals 0.3 + 1.0 + 0.2 above. "Go" then lands at 1.8 s, rests until 2.3 s
    // and has shrunk away at 2.8 s.
    goSprite->runAction(ReadyGoSteps::goSteps(1.5, [this] { finishAndRemove(); }));
}

void ReadyGoTip::finishAndRemove() { ReadyGoSteps::finishAndRemove(this, callBack); }

void ReadyGoTip::onPauseGame(eng::Ref* sender) {
    // After 1.5 s of running, readySprite is null and is skipped.
    ReadyGoSteps::pause({readySprite, goSprite});
    BaseAdColorLayer::onPauseGame(sender);
}

void ReadyGoTip::onResumeGame(eng::Ref* sender) {
    ReadyGoSteps::resume({readySprite, goSprite});
    BaseAdColorLayer::onResumeGame(sender);
}

bool ReadyGoTip::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }
