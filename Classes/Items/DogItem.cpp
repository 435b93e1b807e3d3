/*
 * Shows the dog's standing picture and, on request, plays a run in which frames, bark and movement
 * start together. The actions run on the picture and not on the layer, so the layer's position and
 * content size do not follow the dog.
 */
#include "Items/DogItem.h"

#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/MoveBy.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

namespace {
// Matches the five frames of 0.2 s each, so the legs stop when the movement does.
constexpr double kRunSeconds = 1.0;
}  // namespace

DogItem* DogItem::create() {
    return eng::autoreleasedIfInit(new DogItem(), [](DogItem* dog) { return dog->init(); });
}

bool DogItem::init() {
    if (!eng::Layer::init()) return false;
    dogSprite = eng::Sprite::create("3choose_person/dog_1.png");
    if (!dogSprite) return false;
    dogSprite->setAnchorPoint({0, 0});
    dogSprite->setPosition({0, 0});
    addChild(dogSprite);
    setContentSize(dogSprite->getContentSize());
    return true;
}

void DogItem::doRunning(const eng::Vec2& delta) {
    eng::Animation* run = NumberedFrames::animation("3choose_person/dog_", 1, 5, ".png", 0.2f);
    dogSprite->runAction(eng::Together::create({
        eng::Animate::create(run),
        eng::Call::create([] { SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/dog.mp3"); }),
        eng::MoveBy::create(kRunSeconds, delta),
    }));
}
