/*
 * Cooks a piece of food on two sides, counting ticks for each, and lets touches turn or serve it.
 * scheduleSide() runs cook() for the side being cooked; it advances the picture, puts up a mark
 * when the side is ready and reports burning if the mark is ignored too long. A touch answers the
 * mark or turns the food early. burningCallBack gets true when served and false when burnt, and
 * startUpdate() has to be called to begin.
 */
#include "Items/BBQItem.h"

#include "Utils/UiHelper.h"
#include "action/Call.h"
#include "action/CameraOrbit.h"
#include "action/Ease.h"
#include "action/MirrorX.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"

// Food 2 at stage 3 is "9barbecue/2_3.png".
std::string bbqFoodPicture(int n, int stage) {
    return "9barbecue/" + convertIntToString(n) + "_" + convertIntToString(stage) + ".png";
}

// A side bundles its counter, tick method, schedule key and mark, so cook() and the touch code
// work for either one; the keys differ so that one side can be stopped alone.
const BBQItem::Side BBQItem::kSideOne{&BBQItem::sideOneTicks, &BBQItem::updateStep1, "updateStep1", kTurnMarkName,
                                      "9barbecue/turn.png"};
const BBQItem::Side BBQItem::kSideTwo{&BBQItem::sideTwoTicks, &BBQItem::updateStep2, "updateStep2", kDoneMarkName,
                                      "cleaning/icon/select.png"};

BBQItem* BBQItem::createWithIndex(int n) {
    return eng::autoreleasedIfInit(new BBQItem(), [n](BBQItem* item) { return item->initWithIndex(n); });
}

bool BBQItem::initWithIndex(int n) {
    if (!initWithFile(bbqFoodPicture(n, 0))) return false;
    // Higher indexes cook slower: food 0 changes stage after 100 ticks, food 2 after 200.
    ticksPerStage = n * 50 + 100;
    foodIndex = n;
    touchListener = eng::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onBegan = [this](eng::Touch* touch, eng::TouchEvent* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addListenerWithNode(touchListener.get(), this);
    return true;
}

void BBQItem::startUpdate() { scheduleSide(kSideOne); }

void BBQItem::stopUpdate() {
    // cook() checks this flag too, so a tick that still arrives does nothing.
    stopped = true;
    if (touchListener) getEventDispatcher()->removeListener(touchListener.get());
    unschedule(kSideTwo.key);
    unschedule(kSideOne.key);
}

void BBQItem::scheduleSide(const Side& side) {
    schedule([this, update = side.update](float dt) { (this->*update)(dt); }, side.key);
}

void BBQItem::updateStep1(float) { cook(kSideOne); }

void BBQItem::updateStep2(float) { cook(kSideTwo); }

void BBQItem::cook(const Side& side) {
    if (stopped) return;
    int& ticks = this->*side.ticks;
    ++ticks;
    showStage(ticks / ticksPerStage);
    // With 100 ticks per stage the mark appears at tick 301 and the side burns at 400. The name
    // check keeps the mark from being added again on each tick between.
    if (ticks > 3 * ticksPerStage && ticks < 4 * ticksPerStage && !getChildByName(side.markName)) {
        addPulsingMark(side);
    }
    if (ticks >= 4 * ticksPerStage) {
        unschedule(side.key);
        if (burningCallBack) burningCallBack(this, false);
    }
}

// A stage lasts T frames and the sides share the pictures: change the texture only when it differs.
void BBQItem::showStage(int stage) {
    if (stage == shownStage) return;
    shownStage = stage;
    setTexture(bbqFoodPicture(foodIndex, stage));
}

void BBQItem::addPulsingMark(const Side& side) {
    eng::Sprite* mark = eng::Sprite::create(side.markPicture);
    if (!mark) return;
    const eng::Size& size = getContentSize();
    mark->setPosition({static_cast<float>(size.width / 2.0), static_cast<float>(size.height / 2.0)});
    mark->setName(side.markName);
    addChild(mark);
    mark->stopAllActions();
    mark->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.2, 0.8f), eng::ScaleTo::create(0.2, 1.0f)})));
}

bool BBQItem::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!UiHelper::isPointInNode(this, touch->getLocation())) return false;
    if (getChildByName(kDoneMarkName)) {
        serve();
    } else if (eng::Node* turnMark = getChildByName(kTurnMarkName)) {
        turnMark->removeFromParent();
        unschedule(kSideOne.key);
        flipAction1();
        scheduleSide(kSideTwo);
    } else {
        // Turned without a mark: each side keeps its own count and goes on from there.
        const Side& from = isFlippedX() ? kSideTwo : kSideOne;
        const Side& to = isFlippedX() ? kSideOne : kSideTwo;
        unschedule(from.key);
        flipAction1();
        scheduleSide(to);
    }
    return true;
}

void BBQItem::serve() {
    // Stops side two first, so the food can't burn while the mark shrinks. The mark must exist,
    // which the touch handler checks. A second touch in that time restarts the shrinking, so the
    // callback waits for the new run.
    unschedule(kSideTwo.key);
    eng::Node* mark = getChildByName(kDoneMarkName);
    mark->stopAllActions();
    mark->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(0.2, 0.0f), eng::Easing::BounceOut),
        eng::Call::create([this] {
            if (burningCallBack) burningCallBack(this, true);
        }),
        eng::RemoveSelf::create(),
    }));
}

void BBQItem::flipAction1() { runAction(turnOver(*this)); }

eng::Sequence* BBQItem::turnOver(const eng::Sprite& sprite) {
    // The picture is mirrored between two quarter turns, while it is edge-on and the change can't
    // be seen. The new direction is fixed when the sequence is built, from the sprite's state at
    // that moment.
    return eng::Sequence::create({
        eng::CameraOrbit::create(0.35, 1, 0, 0, 90, 0, 0),
        eng::MirrorX::create(!sprite.isFlippedX()),
        eng::CameraOrbit::create(0.35, 1, 0, -90, 90, 0, 0),
    });
}
