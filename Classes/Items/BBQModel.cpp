/*
 * Builds a figure either as a tappable portrait or as an eater behind a plate, and runs its
 * eating. A bite, from a tap or from the timer, erases part of the food canvas, starts the chewing
 * pictures and then either updates the bar or goes through finishPlate, which counts the plate and
 * starts the refill. The amount eaten lives in two places: eatCount holds whole plates, the canvas
 * holds the share of the current one. The refill flags tell when that share can be read, the hold
 * flags when a paused figure may move again. Bites need beginEat first.
 */
#include "Items/BBQModel.h"

#include <cmath>
#include <string>

#include "Utils/NumberedFrames.h"
#include "Utils/Scribble/DaubSprite.h"
#include "Utils/Scribble/Scribble.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "base/Random.h"
#include "input/Touch.h"
#include "render/Renderer.h"
#include "sprite/Animation.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

namespace {
constexpr double kSelectGreySeconds = 0.2;
constexpr double kTapPauseSeconds = 0.35;
constexpr double kBlinkSeconds = 0.5;
constexpr double kAutoBiteSeconds = 1.0;
constexpr float kTapFinishShare = 0.8f;
constexpr float kBarPercentPerPlate = 9;
constexpr const char* kFoodPicture = "10eat_barbecue/barbecue_2.png";
const eng::Vec2 kPlatePosition{313, 555};

enum ZOrder { kFace = 1, kPlate = 2, kFood = 3, kBarFrame = 3, kBar = 4, kIcon = 5 };

// One interval of 2.0 to 2.9 s per schedule.
double blinkInterval() { return 2.0 + (eng::Random::instance().arc4random() % 10) * 0.1; }

// Shrinking, waiting and growing add up to 0.5 s. The canvas sequence in finishPlate also starts
// growing after 0.3 s, so plate and food come back together.
eng::IntervalAction* plateSwap() {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, 0), eng::Delay::create(0.1), eng::ScaleTo::create(0.2, 1)});
}
}  // namespace

BBQModel* BBQModel::createWithIndex(int index, bool eatMode) {
    return eng::autoreleasedIfInit(new BBQModel(), [&](BBQModel* model) { return model->initWithIndex(index, eatMode); });
}

// Defined here because the header only declares Scribble, and the unique_ptr needs the complete
// type to delete it.
BBQModel::~BBQModel() = default;

bool BBQModel::initWithIndex(int index, bool eatMode) {
    modelIndex = index;
    isEatMode = eatMode;
    if (!eng::Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    if (!isEatMode) return initSelectMode();
    initEatMode();
    return true;
}

bool BBQModel::initSelectMode() {
    setSwallowsTouches(true);
    setTouchEnabled(true);
    faceSprite = eng::Sprite::create("7select_barbecue/model_" + convertIntToString(modelIndex) + ".png");
    // A missing portrait is reported by the engine; the figure stays, empty and untappable.
    if (!faceSprite) return true;
    // The layer takes the portrait's size and the portrait sits on its lower left corner, so both
    // cover the same area.
    setContentSize(faceSprite->getContentSize());
    faceSprite->setAnchorPoint({0, 0});
    addChild(faceSprite, 0);
    return true;
}

std::string BBQModel::facePicture(const char* part) const {
    const std::string i = convertIntToString(modelIndex);
    return "10eat_barbecue/model/" + i + "/model_" + i + "_" + part + ".png";
}

// Missing pictures are reported by the engine; a figure without its food never starts eating.
void BBQModel::initEatMode() {
    // Touches are not switched on here as they are in select mode; beginEat does that, and only
    // when there is food.
    setSwallowsTouches(true);
    faceSprite = eng::Sprite::create(facePicture("common"));
    if (faceSprite) {
        setContentSize(faceSprite->getContentSize());
        faceSprite->setAnchorPoint({0, 0});
        addChild(faceSprite, kFace);
    }
    plateSprite = eng::Sprite::create("10eat_barbecue/barbecue_1.png");
    if (plateSprite) {
        plateSprite->setPosition(kPlatePosition);
        addChild(plateSprite, kPlate);
    }
    if (eng::Sprite* brush = eng::Sprite::create("ui/pen_brush_5.png")) {
        scribble = std::make_unique<Scribble>(brush);
        scribble->setBrushShader();
        scribble->setTargetSolid(true);
        scribble->setTargetAlphaTestValue(0);
        scribble->setBrushType(Scribble::kBrushErase);
        foodCanvas = DaubSprite::create(scribble.get(), kFoodPicture);
    }
    if (foodCanvas && plateSprite) {
        foodCanvas->setPosition(kPlatePosition);
        fillCanvas();
        addChild(foodCanvas, kFood);
    } else {
        // A null canvas is what beginEat, stopEat and getEatCount test for. As a canvas is kept
        // only together with a plate, the biting and refill code uses plateSprite without a check
        // of its own.
        foodCanvas = nullptr;
    }
    scheduleBlink();
    const std::string i = convertIntToString(modelIndex);
    eatAnimation = NumberedFrames::animation("10eat_barbecue/model/" + i + "/model_" + i + "_eat_", 1, 3, ".png", 0.1f);
    calculateRandomPos();
    addBar();
}

void BBQModel::addBar() {
    const eng::Size& size = getContentSize();
    const eng::Vec2 at{0.6f * size.width, size.height + 20};
    progressBar = eng::ProgressBar::create(eng::Sprite::create("ui/10eat_barbecue/progress_bar_1.png"));
    if (progressBar) {
        // The bar is anchored at its left edge and changes in width only.
        progressBar->setMidpoint({0, 1});
        progressBar->setBarChangeRate({1, 0});
        progressBar->setPercentage(0);
        progressBar->setPosition(at);
        addChild(progressBar, kBar);
    }
    eng::Sprite* frame = eng::Sprite::create("ui/10eat_barbecue/progress_bar_2.png");
    // The icon is placed from the frame's left edge, so without a frame there is no icon either.
    if (!frame) return;
    frame->setPosition(at);
    addChild(frame, kBarFrame);
    eng::Sprite* icon = eng::Sprite::create("ui/publish/model_" + convertIntToString(modelIndex) + ".png");
    if (!icon) return;
    const eng::Rect box = frame->getBoundingBox();
    icon->setPosition({box.minX() - 30, box.midY()});
    addChild(icon, kIcon);
}

void BBQModel::scheduleBlink() {
    // updateFace uses faceSprite unchecked, so the timer must not start without a face.
    if (faceSprite) schedule([this](float dt) { updateFace(dt); }, "updateFace", blinkInterval());
}

// Ten points on a line rising to the left at 12.7 degrees, in pairs 30 apart.
void BBQModel::calculateRandomPos() {
    // The step comes to about -59.4 across and 13.4 up, so the upper points run from (304, 64) to
    // about (66.6, 117.5), with the lower ones 30 beneath them.
    const double angle = 12.7 * M_PI / 180;
    const float dx = static_cast<float>(std::sin(-angle) * 270);
    const float dy = static_cast<float>(std::fabs(dx) * std::tan(angle));
    eng::Vec2 upper{304, 64}, lower{304, 34};
    allBitePoints.clear();
    for (int pair = 0; pair < 5; ++pair) {
        allBitePoints.push_back(upper);
        allBitePoints.push_back(lower);
        upper = {upper.x + dx, upper.y + dy};
        lower = {lower.x + dx, lower.y + dy};
    }
    remainingBitePoints = allBitePoints;
}

bool BBQModel::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    return isEatMode ? eatTouchBegan(touch->getLocation()) : selectTouchBegan(touch->getLocation());
}

bool BBQModel::selectTouchBegan(const eng::Vec2& location) {
    if (!faceSprite || !UiHelper::isPointInNode(this, location)) return false;
    faceSprite->setColor(eng::Color3B::gray());
    // Switched off at once, not after the grey delay, so a second tap cannot queue the callback
    // again.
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

void BBQModel::updateFace(float) {
    faceSprite->setTexture(facePicture("close_eye"));
    // The eyes reopen after 0.5 s, well before the next blink, which is at least 2 s after this
    // one.
    faceSprite->runAction(eng::Sequence::create({
        eng::Delay::create(kBlinkSeconds),
        eng::Call::create([this] { restoreNormalFace(); }),
    }));
}

void BBQModel::restoreNormalFace() {
    if (faceSprite) faceSprite->setTexture(facePicture("common"));
}

void BBQModel::chew() {
    if (!faceSprite) return;
    // Drops a bite still being chewed and also a pending end of a blink, which would otherwise put
    // the common face over the chewing pictures.
    faceSprite->stopAllActions();
    faceSprite->runAction(eng::Animate::create(eatAnimation.get()));
}

void BBQModel::beginEat(bool isAuto) {
    if (!foodCanvas) return;
    if (isAuto) {
        // An automatic figure does not blink while it eats; stopEat starts the blink timer again,
        // with a newly drawn interval.
        unschedule("updateFace");
        schedule([this](float dt) { updateautoEat(dt); }, "updateautoEat", kAutoBiteSeconds);
    }
    setTouchEnabled(true);
}

void BBQModel::stopEat(bool isAuto) {
    if (!foodCanvas) return;
    // Has to come before the actions are stopped: stopping them would drop the calls that refill
    // the canvas and release the hold, leaving the flags set.
    completeRefill();
    if (isAuto) {
        scheduleBlink();
        unschedule("updateautoEat");
    }
    for (eng::Node* node : {static_cast<eng::Node*>(faceSprite), static_cast<eng::Node*>(plateSprite),
                            static_cast<eng::Node*>(foodCanvas)})
        if (node) node->stopAllActions();
    setTouchEnabled(false);
}

float BBQModel::getEatCount() const {
    // Between finishPlate and resetPlate the canvas is empty and its share says nothing about a
    // new plate, so only whole plates count. Otherwise 3 plates and a share of 0.25 give 3.25.
    if (!foodCanvas || plateEmpty) return static_cast<float>(eatCount);
    return static_cast<float>(eatCount) + foodCanvas->easePercent();
}

eng::Vec2 BBQModel::getBarbequeCenter() const { return convertToWorldSpace(kPlatePosition); }

void BBQModel::updateautoEat(float) {
    // The list must not be empty here, or the modulo would divide by zero. finishPlate restores
    // all the points as soon as the last one is used.
    const std::size_t k = eng::Random::instance().arc4random() % remainingBitePoints.size();
    eng::Vec2 bite = plateSprite->convertToWorldSpace(remainingBitePoints[k]);
    if (getParent()) bite = getParent()->convertToNodeSpace(bite);
    foodCanvas->paint(bite, bite + eng::Vec2(1, 1));
    chew();
    remainingBitePoints.erase(remainingBitePoints.begin() + static_cast<std::ptrdiff_t>(k));
    // Rounding down drops a share below 1, so 2 plates and 0.45 stay 2; the plate itself is
    // counted in finishPlate.
    eatCount = static_cast<int>(std::floor(static_cast<float>(eatCount) + foodCanvas->easePercent()));
    if (remainingBitePoints.empty()) {
        // The last point ends the plate whatever share has been erased, unlike a tapped figure,
        // which goes by the share alone.
        finishPlate(true);
        return;
    }
    showProgress(static_cast<float>(eatCount) + foodCanvas->easePercent());
}

bool BBQModel::eatTouchBegan(const eng::Vec2& location) {
    if (!UiHelper::isPointInNode(this, location)) return false;
    // While the plate is being swapped the tap is taken but does nothing, so no bite lands on a
    // canvas that is being refilled.
    if (plateSprite->getNumberOfRunningActions() > 0) return true;
    foodCanvas->paint(location, location + eng::Vec2(1, 1));
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/eating.mp3");
    eatCount = static_cast<int>(std::floor(static_cast<float>(eatCount) + foodCanvas->easePercent()));
    pause();
    chew();
    // Runs although the figure is paused: actions started after a pause are not frozen.
    runAction(eng::Sequence::create({
        eng::Delay::create(kTapPauseSeconds),
        eng::Call::create([this] { restoreNormalFace(); }),
        eng::Call::create([this] { resumeUnlessHeld(); }),
    }));
    // With 2 plates done, a share of 0.85 ends the plate and the bar shows 3 plates, 27 percent; a
    // share of 0.5 shows 2.5 plates, 22.5 percent.
    if (foodCanvas->easePercent() > kTapFinishShare) finishPlate(false);
    else showProgress(static_cast<float>(eatCount) + foodCanvas->easePercent());
    return true;
}

// The automatic figure waits for the new plate; a tapped one is held by its bite pause alone.
void BBQModel::finishPlate(bool isAuto) {
    ++eatCount;
    if (isAuto) {
        // The flag keeps the bite timer frozen until the new food is there. The refill runs on the
        // plate and the canvas, not on the paused figure, so it can reach the call that lifts the
        // hold.
        heldByRefill = true;
        pause();
        remainingBitePoints = allBitePoints;
    }
    foodCanvas->cleanupEverything();
    refillRunning = true;
    plateEmpty = true;
    plateSprite->runAction(plateSwap());
    // The canvas is scaled to nothing before resetPlate fills it, so the new food stays hidden
    // until it grows with the plate.
    foodCanvas->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0, 0),
        eng::Call::create([this] { resetPlate(); }),
        eng::Delay::create(0.3),
        eng::ScaleTo::create(0.2, 1),
        eng::Call::create([this] { resumeAfterPlateReset(); }),
    }));
    showProgress(static_cast<float>(eatCount));
}

void BBQModel::resetPlate() {
    foodCanvas->changeTarget(kFoodPicture, true);
    fillCanvas();
    // Cleared only after the canvas is filled, because from here on getEatCount adds the canvas's
    // share again.
    plateEmpty = false;
}

// Drawn at once, so the eaten share reads the whole food before the next frame.
void BBQModel::fillCanvas() {
    foodCanvas->show();
    eng::Renderer::getInstance().execute();
}

void BBQModel::resumeAfterPlateReset() {
    refillRunning = false;
    // After a tapped plate there is nothing to release: the sequence started in eatTouchBegan
    // resumes the figure by itself.
    if (!heldByRefill) return;
    heldByRefill = false;
    resumeUnlessHeld();
}

// Jumps to the end state of a running refill: food filled unless resetPlate has already run, both
// sprites at full scale, hold lifted. Does nothing when no refill is running.
void BBQModel::completeRefill() {
    if (!refillRunning) return;
    if (plateEmpty) resetPlate();
    plateSprite->stopAllActions();
    foodCanvas->stopAllActions();
    plateSprite->setScale(1);
    foodCanvas->setScale(1);
    resumeAfterPlateReset();
}

void BBQModel::pauseByScene() {
    heldByScene = true;
    pause();
}

void BBQModel::resumeByScene() {
    heldByScene = false;
    resumeUnlessHeld();
}

// The two holds are separate so that neither ends the other: if the scene pauses during an
// automatic refill, the end of the refill clears its own flag and the figure still waits for
// resumeByScene.
void BBQModel::resumeUnlessHeld() {
    if (!heldByScene && !heldByRefill) resume();
}

void BBQModel::showProgress(float plates) {
    eng::log("the eatcount percent is %.2f", plates * 9.0);
    if (progressBar) progressBar->setPercentage(plates * kBarPercentPerPlate);
}
