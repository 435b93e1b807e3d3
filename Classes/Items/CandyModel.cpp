/*
 * Shows a figure with a lollipop that blinks on a timer and takes a bite on each accepted tap. A
 * tap pauses the layer, plays the eating pictures on the face and starts a wait on the layer
 * itself; when it ends, the common face returns, the lollipop shrinks and regrows, and taps and
 * blinking resume.
 */
#include "Items/CandyModel.h"

#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "input/Touch.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {
constexpr double kEatPause = 0.35;
}  // namespace

CandyModel* CandyModel::createWithIndex(int index) {
    return eng::autoreleasedIfInit(new CandyModel(), [index](CandyModel* model) { return model->initWithIndex(index); });
}

std::string CandyModel::picture(const char* suffix) const {
    const std::string n = convertIntToString(modelIndex);
    return "10eat_barbecue/model/" + n + "/model_" + n + suffix;
}

bool CandyModel::initWithIndex(int index) {
    modelIndex = index;
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setSwallowsTouches(true);
    faceSprite = eng::Sprite::create(picture("_common.png"));
    // An empty sprite stands in for a missing picture, so the other methods can use the face and
    // the lollipop without null checks.
    if (!faceSprite) faceSprite = eng::Sprite::create();
    setContentSize(faceSprite->getContentSize());
    faceSprite->setAnchorPoint({0, 0});
    faceSprite->setPosition({0, 0});
    addChild(faceSprite, 1);
    lollipopSprite = eng::Sprite::create("17candy_table/model_lollipop.png");
    if (!lollipopSprite) lollipopSprite = eng::Sprite::create();
    lollipopSprite->setPosition({396, 567});
    addChild(lollipopSprite, 3);
    blinkInterval = 2.0 + static_cast<int>(eng::Random::instance().arc4random() % 10) * 0.1;
    schedule([this](float dt) { updateFace(dt); }, "updateFace", blinkInterval);
    eng::Animation* eating = eng::Animation::create();
    for (const char* bite : {"_eat_1.png", "_eat_2.png", "_eat_3.png"}) eating->addSpriteFrameWithFile(picture(bite));
    // Three pictures of 0.1 s take 0.3 s, which fits into the 0.35 s pause before the common face
    // returns.
    eating->setDelayPerUnit(0.1f);
    eatAnimate = eng::Animate::create(eating);
    return true;
}

void CandyModel::updateFace(float) {
    faceSprite->setTexture(picture("_close_eye.png"));
    faceSprite->runAction(eng::Sequence::create({
        eng::Delay::create(0.5),
        eng::Call::create([this] { restoreNormalFace(); }),
    }));
}

void CandyModel::restoreNormalFace() { faceSprite->setTexture(picture("_common.png")); }

// The pause holds the blink timer and the taps only; the wait started after it runs.
bool CandyModel::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!UiHelper::isPointInNode(this, touch->getLocation())) return false;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/eating.mp3");
    pause();
    // The same eatAnimate object serves every bite, so an earlier run has to be off the face
    // first. This also drops a blink's pending reopening; candyTouchDone restores the face
    // instead.
    faceSprite->stopAllActions();
    if (eatAnimate) faceSprite->runAction(eatAnimate.get());
    runAction(eng::Sequence::create({
        eng::Delay::create(kEatPause),
        eng::Call::create([this] { candyTouchDone(); }),
        eng::Call::create([this] { resume(); }),
    }));
    return true;
}

void CandyModel::candyTouchDone() {
    restoreNormalFace();
    // Runs on the lollipop, 0.2 s down to nothing and 0.3 s back to full size, so the figure
    // resumes without waiting for it.
    lollipopSprite->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(0.2, 0.0f), eng::Easing::BounceOut),
        eng::Ease::create(eng::ScaleTo::create(0.3, 1.0f), eng::Easing::ElasticIn, 0.2),
    }));
}
