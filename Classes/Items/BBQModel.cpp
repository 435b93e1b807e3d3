#include "Items/BBQModel.h"

#include <string>

#include "Utils/UiHelper.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "input/Touch.h"
#include "sprite/Sprite.h"

namespace {
constexpr double kSelectGreySeconds = 0.2;
}  // namespace

BBQModel* BBQModel::createWithIndex(int index, bool eatMode) {
    return eng::autoreleasedIfInit(new BBQModel(), [&](BBQModel* model) { return model->initWithIndex(index, eatMode); });
}

bool BBQModel::initWithIndex(int index, bool eatMode) {
    modelIndex = index;
    isEatMode = eatMode;
    if (!eng::Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    return initSelectMode();
}

bool BBQModel::initSelectMode() {
    setSwallowsTouches(true);
    setTouchEnabled(true);
    faceSprite = eng::Sprite::create("7select_barbecue/model_" + convertIntToString(modelIndex) + ".png");
    // A missing portrait is reported by the engine; the figure stays, empty and untappable.
    if (!faceSprite) return true;
    setContentSize(faceSprite->getContentSize());
    faceSprite->setAnchorPoint({0, 0});
    addChild(faceSprite, 0);
    return true;
}

bool BBQModel::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    return selectTouchBegan(touch->getLocation());
}

bool BBQModel::selectTouchBegan(const eng::Vec2& location) {
    if (!faceSprite || !UiHelper::isPointInNode(this, location)) return false;
    faceSprite->setColor(eng::Color3B::gray());
    setTouchEnabled(false);
    faceSprite->runAction(eng::Sequence::create({
        eng::Delay::create(kSelectGreySeconds),
        eng::Call::create([this] { portraitClicked(); }),
    }));
    return true;
}

void BBQModel::portraitClicked() {
    faceSprite->setColor(eng::Color3B::white());
    if (clickCallBack) clickCallBack();
}
