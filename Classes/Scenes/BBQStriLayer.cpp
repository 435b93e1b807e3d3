/*
 * Lets the player drag ingredients into a pot and then stir them until the stew has changed twice.
 * init fills three parallel vectors, and an ingredient's tag is its index in them. Items stay put
 * until canTouch is set at the end of the opening demonstration. An accepted drop runs
 * dropIngredient and then placeIngredientInPot, which counts it; the full count brings in the
 * brush, whose moves over the pot drive checkBrushCount to the celebration. Layout points go
 * through layoutPoint, so drumstickHome must be set before the first is used.
 */
#include "Scenes/BBQStriLayer.h"

#include "Scenes/CookSteps.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/MoveItem.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "node/Layer.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr const char* kBoiled = "8prepare_barbecue/boiled/";
// The drumstick's design point: every layout point hangs on it.
constexpr eng::Vec2 kDrumstickDesign{198.5f, 597};
constexpr eng::Vec2 kPotDesign{703.5f, 456.5f};
constexpr eng::Vec2 kBrushDesign{438.5f, 519};
// Pieces lie over the resting pictures and the pot (0 and 1) and under the demonstration hand (3)
// and the pot's contents (4). A piece being dragged is raised to 10.
constexpr int kPieceZ = 2;

struct Ingredient {
    const char* name;
    eng::Vec2 start;
    eng::Vec2 inPot;
};
// The order fixes the tags, and the drumstick must stay first: init builds index 0 by hand and
// addallThings starts at 1. The name is also the stem of the picture files, so "garlic" needs
// garlic_1.png, garlic_2.png and animation_1/garlic.png.
constexpr Ingredient kIngredients[] = {
    {"drumstick", {198.5f, 597}, {686, 496.5f}}, {"garlic", {330, 328.5f}, {752.5f, 432.5f}},
    {"lemon", {226.5f, 395.5f}, {800.5f, 395}},  {"oil", {85, 267.5f}, {807, 442}},
    {"pepper", {354, 427.5f}, {849, 479}},       {"salt", {89, 412.5f}, {747, 381.5f}},
    {"shallot", {229.5f, 250.5f}, {673, 393}},   {"soy", {403.5f, 244}, {861, 433}},
};

std::string boiled(const std::string& name) { return kBoiled + name; }

}  // namespace

BBQStriLayer* BBQStriLayer::create() {
    return eng::autoreleasedIfInit(new BBQStriLayer(), [](BBQStriLayer* layer) { return layer->init(); });
}

eng::Scene* BBQStriLayer::scene() { return sceneWith(create()); }

// Keeps a point's offset from the drumstick. The pot's design point lies 703.5 - 198.5 = 505 to
// the right and 140.5 below, so it is placed at drumstickHome + (505, -140.5).
eng::Vec2 BBQStriLayer::layoutPoint(eng::Vec2 design) const {
    return design - kDrumstickDesign + drumstickHome;
}

// Without the drumstick or the pot there is no arrangement: only Home and Next stay (the engine
// has named the missing picture).
bool BBQStriLayer::init() {
    if (!initWithBgFileName("8prepare_barbecue/bg.jpg", true)) return false;
    for (const Ingredient& i : kIngredients) {
        ingredientNames.emplace_back(i.name);
        startPoints.push_back(i.start);
        potPoints.push_back(i.inPot);
    }
    // Shown before the pictures are tried, so the step can be left even when the arrangement is
    // missing, and also before the stirring is done.
    showNextButton();
    eng::Sprite* drumstickRest = eng::Sprite::create(boiled("drumstick_2.png"));
    MoveItem* drumstick = MoveItem::create(boiled("drumstick_1.png"), "drumstick");
    eng::Sprite* pot = eng::Sprite::create(boiled("pot.png"));
    // All three are checked before any is added, so nothing half-built appears. potSprite then
    // stays null, which onTransitionFinished takes as the sign to do nothing.
    if (!drumstickRest || !drumstick || !pot) return true;
    const eng::Size rest = drumstickRest->getContentSize();
    // Adding half the picture's size turns margins into a centre: the left edge sits 20 plus the
    // design offset from the screen's left, the top edge 60 below its top.
    const eng::Vec2 drumstickAt{
        WKVisibleRect::getOriginalPoint().x + 20 + WKVisibleRect::getDesignOffset().x + rest.width / 2,
        WKVisibleRect::getPointOfSceneLeftUp().y - 60 - rest.height / 2};
    drumstickRest->setPosition(drumstickAt);
    addChild(drumstickRest, 0);
    // Kept apart from the drumstick itself, which leaves for the pot.
    drumstickHome = drumstickAt;
    drumstickItem = drumstick;
    drumstickItem->setPosition(drumstickAt);
    drumstickItem->setStartLocation(drumstickAt);
    drumstickItem->setTouchDelegate(this);
    // The last argument is the tag: 0, the drumstick's index in the vectors.
    addChild(drumstickItem, kPieceZ, 0);
    addallThings();
    potSprite = pot;
    potSprite->setPosition(layoutPoint(kPotDesign));
    addChild(potSprite, 1);
    potLayer = eng::Layer::create();
    potLayer->setContentSize(potSprite->getContentSize());
    // The layer's origin is the pot's lower-left corner, so the stew picture added later at (0, 0)
    // lines up with the pot.
    potLayer->setPosition(potSprite->getBoundingBox().origin);
    addChild(potLayer, 4);
    return true;
}

void BBQStriLayer::addallThings() {
    for (int tag = 1; tag < static_cast<int>(ingredientNames.size()); ++tag) {
        MoveItem* item = MoveItem::create(boiled(ingredientNames[tag] + "_1.png"), ingredientNames[tag]);
        eng::Sprite* rest = eng::Sprite::create(boiled(ingredientNames[tag] + "_2.png"));
        if (!item || !rest) continue;
        const eng::Vec2 at = layoutPoint(startPoints[tag]);
        item->setPosition(at);
        item->setStartLocation(at);
        item->setTouchDelegate(this);
        addChild(item, kPieceZ);
        rest->setPosition(at);
        addChild(rest, 1);
        item->setTag(tag);
    }
}

void BBQStriLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    if (!potSprite) return;
    const eng::Vec2 pot = potSprite->getPosition();
    // Each call builds new actions, because the hand and the drumstick each need their own set to
    // make the same 0.8 s trip together.
    auto trip = [&] {
        return std::vector<eng::IntervalAction*>{eng::MoveTo::create(0.3, pot), eng::Delay::create(0.2),
                                                 eng::MoveTo::create(0.3, drumstickItem->getStartLocation())};
    };
    if (eng::Sprite* hand = eng::Sprite::create("8prepare_barbecue/wash/hand.png")) {
        hand->setPosition(drumstickItem->getPosition());
        addChild(hand, 3);
        std::vector<eng::IntervalAction*> steps = trip();
        steps.push_back(eng::RemoveSelf::create());
        hand->runAction(eng::Sequence::create(steps));
    }
    std::vector<eng::IntervalAction*> steps = trip();
    // Touch is opened by the drumstick's sequence, not the hand's, so a missing hand picture does
    // not lock the step.
    steps.push_back(eng::Call::create([this] { canTouch = true; }));
    drumstickItem->runAction(eng::Sequence::create(steps));
}

bool BBQStriLayer::isBrush(const MoveItem* item) const {
    // Ingredient tags run from 0 to 7 and the vector holds 8 points, so kBrushTag has to be
    // greater than 8.
    return item->getTag() > static_cast<int>(potPoints.size());
}

void BBQStriLayer::touchItembegan(MoveItem* item) {
    if (!canTouch) return;
    if (isBrush(item)) SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect("sound/stir.mp3");
    item->setLocalZOrder(10);
}

void BBQStriLayer::touchItemMove(MoveItem* item, eng::Touch* touch) {
    if (!canTouch) return;
    const eng::Vec2 next = item->getPosition() + touch->getDelta();
    // A move that would leave the movable area is dropped whole, not clamped: the item waits where
    // it is until a later move lands inside.
    if (WKVisibleRect::getMovableRect().containsPoint(next)) item->setPosition(next);
    if (!isBrush(item)) return;
    // The brush's tip is its lower-right corner.
    const eng::Rect box = item->getBoundingBox();
    if (!potSprite->getBoundingBox().containsPoint({box.maxX(), box.minY()})) return;
    // Counts move events with the tip inside the pot's box, not the distance stirred.
    ++brushCount;
    checkBrushCount();
}

void BBQStriLayer::touchItemEnd(MoveItem* item) {
    // Comes before the checks so that the stirring loop ends on release whatever was held.
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    if (!canTouch || isBrush(item)) return;
    dropIngredient(item);
}

eng::Vec2 BBQStriLayer::inPotLayer(eng::Vec2 layerPoint) const {
    // The two layers have different origins, so the point travels through world space.
    return potLayer->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

void BBQStriLayer::dropIngredient(MoveItem* item) {
    // Switched off first, so the piece cannot be grabbed again while it flies to the pot or back.
    item->setTouchEnable(false);
    const eng::Rect pot = potSprite->getBoundingBox();
    // Touching the pot's box with any part is enough; the drop need not be centred.
    if (!item->getBoundingBox().intersects(pot) && !pot.containsPoint(item->getPosition())) {
        CookSteps::sendBack(item, kPieceZ);
        return;
    }
    if (eng::Sprite* inPot = eng::Sprite::create(boiled("animation_1/" + item->getName() + ".png"))) {
        // The pot's picture waits unseen at scale 0 until the piece has arrived. The name it is
        // added under is how placeIngredientInPot finds it.
        inPot->setScale(0);
        inPot->setPosition(inPotLayer(item->getPosition()));
        potLayer->addChild(inPot, 0, item->getName());
    }
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/addIngredient.mp3");
    // The callback must run before RemoveSelf, since it still reads the piece's tag and name.
    item->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, layoutPoint(potPoints[item->getTag()])),
        eng::ScaleTo::create(0.2, 0),
        eng::Call::create([this, item] { placeIngredientInPot(item); }),
        eng::RemoveSelf::create(),
    }));
}

void BBQStriLayer::placeIngredientInPot(MoveItem* item) {
    eng::log("the tag is %d", item->getTag());
    if (eng::Node* inPot = potLayer->getChildByName(item->getName())) {
        // The picture was created where the piece was dropped; it moves to its final place before
        // it grows and becomes visible.
        inPot->setPosition(inPotLayer(layoutPoint(potPoints[item->getTag()])));
        inPot->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2, 1.1f), eng::ScaleTo::create(0.1, 1.0f)}));
    }
    // The piece is about to be removed, so the pointer must not outlive it. layoutPoint is
    // unaffected because it uses drumstickHome.
    if (item == drumstickItem) drumstickItem = nullptr;
    // Counted even when the pot's picture could not be made, so the brush still comes.
    ++placedCount;
    checkNeedShowSpoon();
}

void BBQStriLayer::checkNeedShowSpoon() {
    // The count rises by one per placed piece, so equality with 8 holds a single time and one
    // brush is made.
    if (placedCount != static_cast<int>(potPoints.size())) return;
    MoveItem* brush = MoveItem::create(boiled("brush.png"), "brush");
    if (!brush) return;
    const float width = WKVisibleRect::getGlvisibleSize().width;
    brush->setTouchEnable(false);
    brush->setTouchDelegate(this);
    brush->setTag(kBrushTag);
    // Starts one screen width left of its place and slides in by the same width. Touch stays off
    // until it arrives, so a drag cannot disturb the slide.
    brush->setPosition(layoutPoint(kBrushDesign) - eng::Vec2(width, 0));
    addChild(brush, 20);
    brush->runAction(eng::Sequence::create({
        eng::Ease::create(eng::MoveBy::create(0.5, {width, 0}), eng::Easing::RateIn, 1.0),
        eng::Call::create([brush] { brush->setTouchEnable(true); }),
    }));
}

// Each stage jumps the count a band ahead, so it shows once.
void BBQStriLayer::checkBrushCount() {
    // Integer division gives bands of 150. The 150th counted move jumps the count to 300 (band 2);
    // another 150 moves bring it to 450 (band 3), which jumps to 600, past both checks. The whole
    // stirring thus takes 300 counted moves.
    if (brushCount / 150 == 1) {
        brushCount += 150;
        // The separate ingredient pictures give way to one stew picture, whose name the second
        // stage looks up.
        potLayer->removeAllChildren();
        if (eng::Sprite* stew = eng::Sprite::create(boiled("animation_2.png"))) {
            stew->setAnchorPoint({0, 0});
            stew->setPosition({0, 0});
            potLayer->addChild(stew, 0, "animation");
        }
    }
    if (brushCount / 150 == 3) {
        brushCount += 150;
        // Without the stew picture only the change of texture is skipped; the celebration still
        // follows.
        if (auto* stew = eng::refCast<eng::Sprite>(potLayer->getChildByName("animation")))
            stew->setTexture(boiled("animation_3.png"));
        CookSteps::celebrate(this, potSprite->getPosition(), 21);
    }
}

void BBQStriLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoSelectBBQ();
}
