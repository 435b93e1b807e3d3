/*
 * Plays the banner that precedes a level as three separate timelines, one on each picture, started
 * together by ShowinNode. They are kept in step only by their opening delays, so a changed
 * duration in one means adjusting the next. The "go" timeline is the last and ends the banner
 * through finishAndRemove.
 */
#include "Items/MazeTipLayer.h"

#include <string>

#include "Items/ReadyGoSteps.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/UiHelper.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

MazeTipLayer* MazeTipLayer::createWithLevel(int level) {
    return eng::autoreleasedIfInit(new MazeTipLayer(), [level](MazeTipLayer* tip) { return tip->initWithLevel(level); });
}

bool MazeTipLayer::initWithLevel(int level) {
    if (!initWithColor(eng::Color4B{0, 0, 0, 0})) return false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    std::string levelFile = "ui/5maze/level_" + convertIntToString(level) + ".png";
    levelSprite = ReadyGoSteps::addPictureAbove(this, levelFile.c_str());
    goSprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/go.png");
    readySprite = ReadyGoSteps::addPictureAbove(this, "ui/publish/ready.png");
    return true;
}

// The level picture takes 0.6 + 1.0 + 0.4 = 2.0 s, which is the opening delay of "ready". That one
// ends at 2.0 + 0.3 + 1.0 + 0.2 = 3.5 s, the first value given to goSteps.
void MazeTipLayer::ShowinNode(eng::Node* node) {
    node->addChild(this, kPopupZOrder);
    // The level picture stays, out of sight, until the banner goes.
    levelSprite->runAction(eng::Sequence::create({
        ReadyGoSteps::fall(0.6),
        eng::Delay::create(1.0),
        ReadyGoSteps::fall(0.4),
    }));
    readySprite->runAction(eng::Sequence::create({
        eng::Delay::create(2.0),
        eng::Call::create(&ReadyGoSteps::playReadySound),
        ReadyGoSteps::fall(0.3),
        eng::Delay::create(1.0),
        ReadyGoSteps::fall(0.2),
        eng::Call::create([this] { ReadyGoSteps::removePicture(readySprite); }),
    }));
    goSprite->runAction(ReadyGoSteps::goSteps(3.5, 0.5, 1.0, [this] { finishAndRemove(); }));
}

void MazeTipLayer::finishAndRemove() { ReadyGoSteps::finishAndRemove(this, callBack); }

// The timelines run on the pictures and not on the layer, so each picture is paused by itself.
void MazeTipLayer::onPauseGame(eng::Ref* sender) {
    ReadyGoSteps::pause({levelSprite, readySprite, goSprite});
    BaseAdColorLayer::onPauseGame(sender);
}

void MazeTipLayer::onResumeGame(eng::Ref* sender) {
    ReadyGoSteps::resume({levelSprite, readySprite, goSprite});
    BaseAdColorLayer::onResumeGame(sender);
}

// Claiming the touch is what lets the layer swallow it.
bool MazeTipLayer::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }
