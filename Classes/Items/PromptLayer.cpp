/*
 * Shows a card by running independent action sequences on up to three pictures that start above
 * the visible area. The sequences are tied together by their delays alone, so changing one
 * duration means adjusting the others. Initialisation adds the pictures, ShowInNode starts their
 * movement, and the last sequence to end runs the callback and removes the overlay. Pausing has to
 * reach each picture, because the actions run on them and not on the overlay.
 */
#include "Items/PromptLayer.h"

#include "Items/ReadyGoSteps.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

PromptLayer* PromptLayer::createWithFile(const std::string& file, bool withReadyGo) {
    return eng::autoreleasedIfInit(new PromptLayer(),
                                   [&](PromptLayer* layer) { return layer->initWithFile(file, withReadyGo); });
}

bool PromptLayer::initWithFile(const std::string& file, bool readyGo) {
    if (!initWithColor(eng::Color4B{0, 0, 0, 200})) return false;
    withReadyGo = readyGo;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    promptSprite = ReadyGoSteps::addPictureAbove(this, file.c_str());
    // Without the countdown both pointers stay null, and pausing and resuming skip them.
    if (withReadyGo) {
        readySprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/ready.png");
        goSprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/go.png");
    }
    return true;
}

void PromptLayer::ShowInNode(eng::Node* node) {
    node->addChild(this, kPopupZOrder);
    if (withReadyGo)
        runCardWithCountdown();
    else
        runCardAlone();
}

void PromptLayer::runCardWithCountdown() {
    float height = WKVisibleRect::getGlvisibleSize().height;
    // The card overshoots and springs back: with a visible height of 768 it moves -868, then +100,
    // which is the -768 that brings it to the centre. It rests from 0.5 s to 2.5 s and has left at
    // 2.7 s.
    promptSprite->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.3, {0, -(height + 100)}),
        eng::MoveBy::create(0.2, {0, 100}),
        eng::Delay::create(2.0),
        ReadyGoSteps::fall(0.2),
        eng::Call::create([this] { ReadyGoSteps::removePicture(promptSprite); }),
    }));
    // The 2.5 s delay makes "ready" enter as the card starts to leave. It arrives at 2.8 s, rests
    // until 3.8 s and has fallen out at 4.0 s.
    readySprite->runAction(eng::Sequence::create({
        eng::Delay::create(2.5),
        // The veil goes; the pictures keep their own opacity.
        eng::Call::create([this] { setOpacity(0); }),
        eng::Call::create(&ReadyGoSteps::playReadySound),
        ReadyGoSteps::fall(0.3),
        eng::Delay::create(1.0),
        ReadyGoSteps::fall(0.2),
        eng::Call::create([this] { ReadyGoSteps::removePicture(readySprite); }),
    }));
    // The wait of 4.0 s is the length of the "ready" sequence: 2.5 + 0.3 + 1.0 + 0.2.
    goSprite->runAction(ReadyGoSteps::goSteps(4.0, [this] { finishAndRemove(); }));
}

// The card does not slide out: it goes with the overlay.
void PromptLayer::runCardAlone() {
    promptSprite->runAction(eng::Sequence::create({
        ReadyGoSteps::fall(0.6),
        eng::Delay::create(2.0),
        eng::Call::create([this] { finishAndRemove(); }),
    }));
}

void PromptLayer::finishAndRemove() { ReadyGoSteps::finishAndRemove(this, callBack); }

void PromptLayer::onPauseGame(eng::Ref* sender) {
    // The list may hold null for a picture that has left or was not made.
    ReadyGoSteps::pause({promptSprite, readySprite, goSprite});
    BaseAdColorLayer::onPauseGame(sender);
}

void PromptLayer::onResumeGame(eng::Ref* sender) {
    ReadyGoSteps::resume({promptSprite, readySprite, goSprite});
    BaseAdColorLayer::onResumeGame(sender);
}

// Claiming the touch is what makes the swallowing set at initialisation take effect.
bool PromptLayer::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }
