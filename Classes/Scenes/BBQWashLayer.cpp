/*
 * Runs a washing step in which a vegetable and a bottle are dragged to a pot and circling the
 * finger there then cleans the vegetable. init places the pieces with touch off, and a hand
 * demonstration switches it on once the transition ends. Touches reach the layer as
 * MoveItemDelegate calls, and the item's tag separates dragging from stirring. The vegetable and
 * the water may go in in either order; each sets its flag and calls checkNeedShowHand, which
 * builds the stir area when both are in. From then on stir feeds angle changes to
 * runAnimationDegree, and checkCount swaps the vegetable's picture as the moves add up.
 */
#include "Scenes/BBQWashLayer.h"

#include <cmath>
#include <string>

#include "Scenes/CookSteps.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/EllipseAngular.h"
#include "Utils/MoveItem.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/FadeTo.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/Repeat.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Speed.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "sprite/Animation.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr const char* kWash = "8prepare_barbecue/wash/";
constexpr const char* kHand = "8prepare_barbecue/wash/hand.png";
constexpr double kPi = 3.141592653589793;
constexpr int kPieceZ = 2;
constexpr int kDraggedZ = 5;

std::string washPicture(const std::string& name) { return kWash + name; }

// Two shrink-and-grow beats of 0.4 s each, so a call adds 0.8 s to the hand's sequence.
void addPulses(std::vector<eng::IntervalAction*>& steps) {
    for (int i = 0; i < 2; ++i) {
        steps.push_back(eng::ScaleTo::create(0.2, 0.8f));
        steps.push_back(eng::ScaleTo::create(0.2, 1.0f));
    }
}

// The position is also stored as the start location, which bottleReturned later reads to take the
// bottle home. Returns null when the item cannot be made, and init checks for that.
MoveItem* makePiece(const char* picture, const char* name, int tag, eng::Vec2 at, MoveItemDelegate* owner) {
    MoveItem* item = MoveItem::create(washPicture(picture), name);
    if (!item) return nullptr;
    item->setTag(tag);
    item->setTouchDelegate(owner);
    item->setPosition(at);
    item->setStartLocation(at);
    return item;
}

}  // namespace

BBQWashLayer* BBQWashLayer::create() {
    return eng::autoreleasedIfInit(new BBQWashLayer(), [](BBQWashLayer* layer) { return layer->init(); });
}

eng::Scene* BBQWashLayer::scene() { return sceneWith(create()); }

// Without one of its four pieces the step has nothing to play: only Home and Next stay (the
// engine has named the missing picture).
bool BBQWashLayer::init() {
    if (!initWithBgFileName("8prepare_barbecue/bg.jpg", true)) return false;
    showNextButton();
    const eng::Vec2 dishAt = WKVisibleRect::getPosition(199.5f, 309.5f);
    if (eng::Sprite* dish = UiHelper::AddSprite("8prepare_barbecue/wash/dish.png", this, 1, -1)) dish->setPosition(dishAt);
    MoveItem* vegetable = makePiece("vegetable.png", "vege", kVegetableTag, dishAt, this);
    MoveItem* bottle = makePiece("bottle_1.png", "bottle", kBottleTag, WKVisibleRect::getPosition(549.5f, 357.5f), this);
    eng::Sprite* pot = eng::Sprite::create(washPicture("pot.png"));
    eng::Sprite* water = eng::Sprite::create(washPicture("water_1.png"));
    // The fields are filled only after this check, so they are either all set or all null. That is
    // why onTransitionFinished can test potSprite alone before showHandTip uses the vegetable and
    // the bottle too.
    if (!vegetable || !bottle || !pot || !water) return true;
    vegetableItem = vegetable;
    bottleItem = bottle;
    potSprite = pot;
    waterSprite = water;
    for (MoveItem* piece : {vegetableItem, bottleItem}) {
        addChild(piece, kPieceZ);
        // Touch stays off until the demonstration's last call, so a piece cannot be dragged away
        // while the hand is pointing at it.
        piece->setTouchEnable(false);
    }
    potSprite->setPosition(WKVisibleRect::getPosition(724.5f, 395));
    addChild(potSprite, 1);
    waterSprite->setPosition(potSprite->getPosition());
    // The water is in place from the start but invisible; pourWater fades it in.
    waterSprite->setOpacity(0);
    addChild(waterSprite, 2);
    return true;
}

void BBQWashLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    if (potSprite) showHandTip();
}

// The hand visits the vegetable, the pot, the bottle and the pot again, pulsing over each piece.
// The steps add up to 4.4 s, after which both pieces wake and the hand removes itself. The targets
// are read when the sequence is built, which works because the pieces cannot move before it ends.
void BBQWashLayer::showHandTip() {
    const eng::Vec2 pot = potSprite->getPosition();
    std::vector<eng::IntervalAction*> steps{eng::MoveTo::create(0.5, vegetableItem->getPosition()), eng::Delay::create(0.2)};
    addPulses(steps);
    steps.insert(steps.end(), {eng::MoveTo::create(0.5, pot), eng::Delay::create(0.4),
                               eng::MoveTo::create(0.5, bottleItem->getPosition())});
    addPulses(steps);
    steps.insert(steps.end(), {eng::Delay::create(0.2), eng::MoveTo::create(0.5, pot), eng::Call::create([this] {
                                   bottleItem->setTouchEnable(true);
                                   vegetableItem->setTouchEnable(true);
                               })});
    eng::Sprite* hand = eng::Sprite::create(kHand);
    // Without the hand picture the pieces still wake when the demonstration would have ended.
    if (!hand) hand = eng::Sprite::create();
    steps.push_back(eng::RemoveSelf::create());
    hand->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(hand, 5);
    hand->runAction(eng::Sequence::create(steps));
}

void BBQWashLayer::touchItembegan(MoveItem* item) {
    if (item->getTag() == kStirAreaTag) {
        SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect("sound/stir.mp3");
        return;
    }
    // Lifts the piece above the pot and the water while it is dragged.
    item->setLocalZOrder(kDraggedZ);
}

void BBQWashLayer::touchItemMove(MoveItem* item, eng::Touch* touch) {
    if (item->getTag() == kStirAreaTag) stir(touch);
    else dragPiece(item, touch);
}

void BBQWashLayer::dragPiece(MoveItem* item, eng::Touch* touch) {
    const eng::Vec2 next = item->getPosition() + touch->getDelta();
    // A step that would leave the movable area is dropped whole, so the piece waits at its last
    // allowed position instead of sliding along the edge.
    if (WKVisibleRect::getMovableRect().containsPoint(next)) item->setPosition(next);
}

// Only the finger's deltas move the invisible hand; its turn around the pot is the stir.
void BBQWashLayer::stir(eng::Touch* touch) {
    const eng::Vec2 old = stirHand->getPosition();
    const eng::Vec2 next = old + touch->getDelta();
    // The measuring point must stay inside the pot's box as well as the movable area. A rejected
    // move changes neither the hand nor the count.
    if (!WKVisibleRect::getMovableRect().containsPoint(next) || !potSprite->getBoundingBox().containsPoint(next)) return;
    const eng::Vec2 pot = potSprite->getPosition();
    const float a0 = std::atan2(old.y - pot.y, old.x - pot.x);
    stirHand->setPosition(next);
    const float a1 = std::atan2(next.y - pot.y, next.x - pot.x);
    // Signed turn in radians around the pot's centre. Going from 3.1 to -3.1 gives -6.2 although
    // the real turn is tiny; the check below then reuses the previous change, which keeps the
    // direction and pace.
    angleChange = static_cast<float>(double(a1) - double(a0));
    // Crossing the line left of the pot, atan2 wraps by nearly a full turn.
    if (std::fabs(angleChange) > 2.0f) angleChange = lastAngleChange;
    lastAngleChange = angleChange;
    eng::log("the degree is %.4f", angleChange);
    runAnimationDegree(angleChange);
}

void BBQWashLayer::runAnimationDegree(float change) {
    // A change of 0.1 gives a turn of about 3.14, subtracted from both rotations so that the
    // vegetable and the water go round together. The same change sets the water's frames to half
    // speed, since 0.1 / 0.2 is 0.5.
    const double turn = double(change * 10.0f) * kPi;
    vegetableItem->setRotation(static_cast<float>(vegetableItem->getRotation() - turn));
    waterSpeed->setSpeed(std::fabs(change) / 0.2f);
    waterSprite->setRotation(static_cast<float>(waterSprite->getRotation() - turn));
    // Counts accepted moves, not angle: a slow circle made of many small moves adds more than a
    // fast one made of few.
    ++stirCount;
    checkCount();
}

void BBQWashLayer::checkCount() {
    // Integer division makes bands of a hundred moves: 0 to 99 changes nothing, 100 to 199 shows
    // the second picture and 200 to 299 the third. Move 300 shows the last one and jumps the count
    // to 400, whose quotient 4 falls to default, as do all later ones.
    switch (stirCount / 100) {
    case 1:
        vegetableItem->setTexture(washPicture("vegetable_3_2.png"));
        break;
    case 2:
        vegetableItem->setTexture(washPicture("vegetable_3_3.png"));
        break;
    case 3: {
        // Past every band: the clean-up shows once.
        stirCount = 400;
        vegetableItem->setTexture(washPicture("vegetable_3_4.png"));
        CookSteps::celebrate(this, potSprite->getPosition(), 10);
        break;
    }
    default:
        break;
    }
}

void BBQWashLayer::touchItemEnd(MoveItem* item) {
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    if (item->getTag() == kStirAreaTag) {
        // Freezes the water's frames when the finger lifts; the next stirring move sets a speed
        // again.
        if (waterSpeed) waterSpeed->setSpeed(0);
        return;
    }
    dropPiece(item);
}

void BBQWashLayer::dropPiece(MoveItem* item) {
    // Touch goes off before either path starts moving the piece, so it cannot be caught in
    // mid-flight. Overlapping boxes are enough for a hit; the piece need not be centred on the
    // pot.
    item->setTouchEnable(false);
    if (!item->getBoundingBox().intersects(potSprite->getBoundingBox())) {
        CookSteps::sendBack(item, kPieceZ);
        return;
    }
    if (item->getTag() == kVegetableTag) {
        SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/addIngredient.mp3");
        item->runAction(eng::Sequence::create({
            eng::MoveTo::create(0.3, potSprite->getPosition()),
            eng::Call::create([this] { vegetableInPot(); }),
        }));
        return;
    }
    pourWater();
}

void BBQWashLayer::vegetableInPot() {
    vegetableItem->setLocalZOrder(3);
    vegetableItem->setTexture(washPicture("vegetable_3_1.png"));
    isVegetableIn = true;
    checkNeedShowHand();
}

// The bottle takes 0.3 s to reach the pot and shows three frames of 0.15 s, 0.75 s together. The
// water's delay is the same length, so it appears as the pouring ends, and bottleReturned follows
// its 0.5 s fade.
void BBQWashLayer::pourWater() {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/pourwater.mp3");
    bottleItem->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, potSprite->getPosition() + eng::Vec2(-150, 50)),
        eng::Animate::create(NumberedFrames::animation(washPicture("bottle_"), 2, 4, ".png", 0.15f)),
    }));
    waterSprite->setLocalZOrder(3);
    waterSprite->runAction(eng::Sequence::create({
        eng::Delay::create(0.75),
        eng::FadeTo::create(0.5, 200),
        eng::Call::create([this] { bottleReturned(); }),
    }));
}

void BBQWashLayer::bottleReturned() {
    bottleItem->setTexture(washPicture("bottle_1.png"));
    // Set before the bottle travels back, so a vegetable landing during those 0.3 s already starts
    // the stirring stage. The bottle's own check then finds the stir area and returns.
    isWaterIn = true;
    bottleItem->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, bottleItem->getStartLocation()),
        eng::Call::create([this] { checkNeedShowHand(); }),
    }));
}

// Called after each ingredient, and does its work only when both are in and no stir area exists
// yet. The area is an invisible item that only receives touches: it stays on the pot while stir
// moves stirHand.
void BBQWashLayer::checkNeedShowHand() {
    if (!isVegetableIn || !isWaterIn || getChildByTag(kStirAreaTag)) return;
    const eng::Vec2 pot = potSprite->getPosition();
    MoveItem* area = MoveItem::create(washPicture("water_1.png"), "water");
    if (!area) return;
    area->setTouchDelegate(this);
    area->setTag(kStirAreaTag);
    area->setPosition(pot);
    area->setOpacity(0);
    addChild(area, 5);
    area->setTouchEnable(false);

    stirHand = eng::Sprite::create(kHand);
    // The hand is also the point whose turn is measured, so an empty one stands in for the picture.
    if (!stirHand) stirHand = eng::Sprite::create();
    stirHand->setPosition(pot);
    addChild(stirHand, 5);
    // The hand circles the pot twice and fades, but stays a child because stir goes on measuring
    // with it. Only then does the area accept touches, by which time stirHand and waterSpeed are
    // both set.
    stirHand->runAction(eng::Sequence::create({
        eng::Repeat::create(EllipseAngular::create(1.0f, 120, 80, pot), 2),
        eng::FadeTo::fadeOut(0.1),
        eng::Call::create([area] { area->setTouchEnable(true); }),
    }));

    eng::Animation* frames = NumberedFrames::animation(washPicture("water_"), 1, 4, ".png", 0.1f);
    // The loop starts at speed 0, so the water stands still until runAnimationDegree gives it a
    // pace.
    waterSpeed = eng::Speed::create(eng::RepeatForever::create(eng::Animate::create(frames)), 0);
    waterSprite->runAction(waterSpeed);
}

void BBQWashLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoBBQCut();
}
