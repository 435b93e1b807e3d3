/*
 * Runs the cutting game: the knife is dragged along a line over each food in turn, and every
 * accepted cut pushes a piece aside. The positions and knife angles come from a plist, read anew
 * for each food into cutType. addCurrentTypeThins slides the food in and sends the knife to its
 * line, enableKnifeOrHint opens it to touch, and the touch methods measure the drag until
 * acceptCut goes on to the next line or food. currentType and cutIndex hold the progress, and the
 * knife takes touches only between its arrival and the accepted cut. After the last food finish
 * sends the knife away and schedules the bursts.
 */
#include "Scenes/BBQCutLayer.h"

#include <algorithm>
#include <cmath>

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/MoveItem.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/RotateTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "base/Random.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr double kPi = 3.141592653589793;
// Added to the knife's rotation to get the blade's angle from the vertical.
constexpr double kBladeDegrees = 20.2;
constexpr const char* kFolder = "8prepare_barbecue/cut/";
constexpr const char* kBurstKey = "addFinishParticle";

// Both ends included: -500 and 300 give a remainder by 801, so 0 to 800 is added to -500.
int randomBetween(int lo, int hi) { return lo + eng::Random::instance().rand() % (hi - lo + 1); }

float visibleWidth() { return WKVisibleRect::getGlvisibleSize().width; }

// Moves by one visible width, so whatever was parked that far to the right ends exactly at its
// place.
eng::IntervalAction* slideLeft(double duration, eng::Easing curve, double rate) {
    return eng::Ease::create(eng::MoveBy::create(duration, {-visibleWidth(), 0}), curve, rate);
}

}  // namespace

BBQCutLayer* BBQCutLayer::create() {
    return eng::autoreleasedIfInit(new BBQCutLayer(), [](BBQCutLayer* layer) { return layer->init(); });
}

eng::Scene* BBQCutLayer::scene() { return sceneWith(create()); }

bool BBQCutLayer::init() {
    if (!initWithBgFileName("8prepare_barbecue/bg.jpg", true)) return false;
    // The type and the list of names must be set before loadCurrentType, which looks up the plist
    // entries by them.
    currentType = 0;
    foodTypes = {"broccoli", "meat", "potato"};
    thingsLayer = eng::Layer::create();
    addChild(thingsLayer, 10);
    // Parked one width to the right; the slide in addCurrentTypeThins brings it to x = 0.
    thingsLayer->setPosition({visibleWidth(), 0});
    loadCurrentType();
    addthingsonDish();
    showNextButton();
    return true;
}

// The blade's slope as x per y, the form bladeStep and handStroke expect. A rotation of 24.8 makes
// 45 degrees and a factor of 1.
float BBQCutLayer::bladeFactor(float rotation) {
    return static_cast<float>(std::tan((rotation + kBladeDegrees) * kPi / 180));
}

// Bends a finger's move onto the blade's line: the larger part is kept and the other derived from
// it. With a = 0.5, a move of (4, 2) becomes (4, 8) and one of (1, 6) becomes (3, 6). Equal parts
// go by y.
eng::Vec2 BBQCutLayer::bladeStep(eng::Vec2 delta, float a) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) return {delta.x, delta.x / a};
    return {a * delta.y, delta.y};
}

// The way piece k slides off after its cut, shorter for later cuts. At rotation 24.8 the blade
// angle is 45 degrees, so piece 0 moves by (-60, 60) and piece 1 by (-40, 40).
eng::Vec2 BBQCutLayer::pieceShift(int k, float rotation) {
    const double blade = std::fabs(rotation + kBladeDegrees);
    const double across = (60.0 - 20 * k) / std::tan((90 - blade) * kPi / 180);
    return {static_cast<float>(20 * k - 60), static_cast<float>(across)};
}

eng::Vec2 BBQCutLayer::handStroke(float a) { return {-50, -50 / a}; }

// Fills current with the data of the food at currentType. A fault in a later food still returns
// false after current was filled, so go by the result and not by the content.
bool BBQCutLayer::readList(CutType& current) {
    if (!eng::FileUtils::instance().exists(kCutLineList)) {
        ENG_REPORT(false, "%s: Shape-file not found", kCutLineList);
        return false;
    }
    const eng::PlistValue list = eng::PlistReader::readFile(kCutLineList);
    if (list.asDict().empty()) {
        ENG_REPORT(false, "%s: plist file empty or not existing", kCutLineList);
        return false;
    }
    // Every food is checked now, so a fault in the last one cannot strand the player mid-step.
    for (int food = 0; food < kFoodCount; ++food) {
        CutType data;
        std::string fault;
        if (!CutType::read(list, foodTypes[food], data, fault)) {
            ENG_REPORT(false, "%s: missing or unusable \"%s\"", kCutLineList, fault.c_str());
            return false;
        }
        if (food == currentType) current = std::move(data);
    }
    return true;
}

void BBQCutLayer::loadCurrentType() {
    // Cleared first, so a failed read leaves nothing of the previous food behind.
    cutType = CutType();
    listUsable = readList(cutType);
}

void BBQCutLayer::addthingsonDish() {
    if (eng::Sprite* board = UiHelper::AddSprite("8prepare_barbecue/cut/flutto.png", this, 1, -1))
        board->setPosition(WKVisibleRect::getCenterOfScene());
    if (eng::Sprite* dish = UiHelper::AddSprite("8prepare_barbecue/wash/dish.png", this, 1, -1)) {
        dish->setAnchorPoint({0.5f, 1});
        dish->setPosition({WKVisibleRect::getOriginalPoint().x + 30, WKVisibleRect::getPointOfSceneLeftUp().y - 20});
    }
}

void BBQCutLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    // Without usable data no knife is made, and the later steps that need one do not start.
    if (!listUsable) return;
    knife = MoveItem::create("8prepare_barbecue/cut/knife.png", "knife");
    if (!knife) return;
    knife->setPosition(WKVisibleRect::getCenterOfScene() + eng::Vec2(visibleWidth(), 0));
    knife->setTouchDelegate(this);
    // Stays closed to touch until enableKnifeOrHint, as a drag during the slide would stop its
    // actions.
    knife->setTouchEnable(false);
    addChild(knife, 11);
    knife->runAction(eng::Sequence::create({eng::Delay::create(0.2), slideLeft(0.5, eng::Easing::RateIn, 0.5)}));
    addCurrentTypeThins();
}

void BBQCutLayer::addCurrentTypeThins() {
    // Tested first, because foodTypes has no entry for this index.
    if (currentType >= kFoodCount) {
        finish();
        return;
    }
    if (!listUsable || !knife) return;
    thingsLayer->removeAllChildren();
    // The old line went with the layer's children, so its pointer must not outlive them.
    lineSprite = nullptr;
    const std::string food = kFolder + foodTypes[currentType];
    // Entry 0 is the point that goes to the scene's centre, the others are the pieces. With entry
    // 0 at (500, 300) and the centre at (512, 384), everything moves by (12, 84).
    const eng::Vec2 offset = WKVisibleRect::getCenterOfScene() - cutType.piecePoints[0];
    for (std::size_t i = 1; i < cutType.piecePoints.size(); ++i) {
        // The index names the picture and becomes the tag by which acceptCut finds the piece.
        const int tag = static_cast<int>(i);
        eng::Sprite* piece = eng::Sprite::create(food + "_" + convertIntToString(tag) + ".png");
        if (!piece) continue;
        piece->setPosition(cutType.piecePoints[i] + offset);
        thingsLayer->addChild(piece, 0, tag);
    }
    lineSprite = eng::Sprite::create(food + "_line.png");
    // Without the line there is nothing to cut along; the engine has named the picture.
    if (!lineSprite) return;
    lineSprite->setPosition(cutType.linePoint + offset);
    thingsLayer->addChild(lineSprite, 4);
    cutIndex = 0;
    currentRotation = cutType.knifeStates[0].rotation;
    thingsLayer->runAction(slideLeft(0.5, eng::Easing::RateIn, 0.5));
    // The 1.5 seconds outlast the knife's first slide, which ends at 0.7, so the two moves do not
    // overlap. The instant turn to 0 then clears the angle of the last cut.
    knife->runAction(eng::Sequence::create({
        eng::Delay::create(1.5),
        eng::RotateTo::create(0, 0),
        eng::Together::create({eng::RotateTo::create(0.1, currentRotation),
                               eng::MoveTo::create(0.2, knifeTarget(0))}),
        eng::Call::create([this] { enableKnifeOrHint(); }),
    }));
}

// In thingsLayer's space as it is now: the knife arrives as the food does.
eng::Vec2 BBQCutLayer::knifeTarget(int state) const {
    // The plist gives the knife's place relative to the lower left corner of the line's box. The
    // knife is a child of this layer and not of thingsLayer, so the sum fits once thingsLayer
    // stands at x = 0.
    return cutType.knifeStates[state].position + lineSprite->getBoundingBox().origin;
}

void BBQCutLayer::moveKnifeToLine(float delay) {
    knife->runAction(eng::Sequence::create({
        eng::Delay::create(delay),
        eng::Together::create({eng::RotateTo::create(0.1, currentRotation),
                               eng::MoveTo::create(0.2, knifeTarget(cutIndex))}),
        eng::Call::create([this] { enableKnifeOrHint(); }),
    }));
}

void BBQCutLayer::enableKnifeOrHint() {
    // Just the first food shows the hand, before each of its cuts; later foods open the knife at
    // once.
    if (currentType != 0) {
        knife->setTouchEnable(true);
        return;
    }
    eng::Sprite* hand = eng::Sprite::create("8prepare_barbecue/wash/hand.png");
    if (hand) {
        hand->setAnchorPoint({0.5f, 1});
        hand->setPosition(knife->getPosition());
        addChild(hand, 12);
    }
    showHandTip(hand);
}

void BBQCutLayer::showHandTip(eng::Sprite* hand) {
    // The moves d, -2d and d add up to zero, so the knife is back on its line when it wakes, 1.3
    // seconds later.
    const eng::Vec2 d = handStroke(bladeFactor(currentRotation));
    // Makes new actions on each call, so knife and hand run separate ones.
    auto stroke = [d] {
        return std::vector<eng::IntervalAction*>{eng::MoveBy::create(0.3, d), eng::Delay::create(0.1),
                                                 eng::MoveBy::create(0.5, d * -2), eng::Delay::create(0.1),
                                                 eng::MoveBy::create(0.3, d)};
    };
    // The knife wakes at the end of its own stroke, so a missing hand picture costs only the hint.
    std::vector<eng::IntervalAction*> knifeSteps = stroke();
    knifeSteps.push_back(eng::Call::create([this] { knife->setTouchEnable(true); }));
    knife->runAction(eng::Sequence::create(knifeSteps));
    if (!hand) return;
    std::vector<eng::IntervalAction*> handSteps = stroke();
    handSteps.push_back(eng::RemoveSelf::create());
    hand->runAction(eng::Sequence::create(handSteps));
}

void BBQCutLayer::touchItembegan(MoveItem* item) {
    // Stops any move still running on the knife, which would pull against the finger.
    item->stopAllActions();
    dragStart = item->getPosition();
    maxDragDistance = 0;
}

void BBQCutLayer::touchItemMove(MoveItem* item, eng::Touch* touch) {
    const eng::Vec2 step = bladeStep(touch->getDelta(), bladeFactor(currentRotation));
    const eng::Vec2 next = item->getPosition() + step;
    // A step that would leave the movable area is dropped whole, so the knife waits at its last
    // place.
    if (!WKVisibleRect::getMovableRect().containsPoint(next)) return;
    item->setPosition(next);
    const eng::Vec2 away = next - dragStart;
    // The farthest straight distance from the start of the drag, not the length of the path:
    // moving back does not lessen it, and small strokes to and fro do not add up.
    maxDragDistance = std::max(maxDragDistance, std::hypot(away.x, away.y));
}

void BBQCutLayer::touchItemEnd(MoveItem*) {
    // A short drag leaves the knife where it was let go, and the next one measures again from
    // there.
    if (maxDragDistance <= kCutDistance) return;
    acceptCut();
}

void BBQCutLayer::acceptCut() {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/cut.mp3");
    // Piece tags start at 1 and cuts at 0. The shift needs the angle of the cut just made, so it
    // is taken before currentRotation moves on.
    if (eng::Node* piece = thingsLayer->getChildByTag(cutIndex + 1))
        piece->runAction(eng::MoveBy::create(0.3, pieceShift(cutIndex, currentRotation)));
    knife->setTouchEnable(false);
    ++cutIndex;
    if (cutIndex < kCutsPerFood) {
        currentRotation = cutType.knifeStates[cutIndex].rotation;
        moveKnifeToLine(0.3f);
        return;
    }
    // Waits out the 0.3 second in which the last piece moves, then takes the food off to the left.
    thingsLayer->runAction(eng::Sequence::create({
        eng::Delay::create(0.3),
        slideLeft(0.3, eng::Easing::RateOut, 0.5),
        eng::Call::create([this] { advanceToNextFood(); }),
    }));
}

void BBQCutLayer::advanceToNextFood() {
    ++currentType;
    // Past the last food there is nothing to read; addCurrentTypeThins below then turns to finish.
    if (currentType < kFoodCount) loadCurrentType();
    thingsLayer->removeAllChildren();
    lineSprite = nullptr;
    // Back to the right-hand side, from where the next food slides in.
    thingsLayer->setPosition({visibleWidth(), 0});
    addCurrentTypeThins();
}

void BBQCutLayer::finish() {
    if (!knife) return;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/complete.mp3");
    knife->runAction(eng::Sequence::create({
        slideLeft(0.5, eng::Easing::BounceInOut, 0),
        eng::Call::create([this] { knife = nullptr; }),
        eng::RemoveSelf::create(),
    }));
    schedule([this](float dt) { addFinishParticle(dt); }, kBurstKey, 0.6, 4, 0.5);
}

void BBQCutLayer::addFinishParticle(float) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create("8prepare_barbecue/cut/cutFinished.plist");
    // Both draws come before the null check, so the random sequence moves on alike whether or not
    // the burst loads.
    const int x = randomBetween(-500, 300);
    const int y = randomBetween(-300, 500);
    if (!burst) return;
    burst->setPosition(WKVisibleRect::getCenterOfScene() + eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 20);
}

void BBQCutLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoBBQStri();
}
