/*
 * Runs the fishing rounds as a chain of timers and callbacks. showLevel puts up a banner and
 * starts the repeating putFish timer; a fish then reports back through onClickDone or
 * onFishRunAway, and a caught one flies to the icon before countCatch adds it. Reaching the target
 * leads through checkIsFinished to the next level or the winning panel, while a loss goes through
 * endPlay. These late callbacks share level, caughtCount, levelUpPending and playEnded, so the
 * order in which the flags change matters. The fish clock has to exist before the first fish is
 * made.
 */
#include "Scenes/CatchFishLayer.h"

#include <algorithm>

#include "Items/GameController.h"
#include "Items/GameFinishedLayer.h"
#include "Items/ReadyGoTip.h"
#include "Items/RunningFish.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Scenes/WaitingSteps.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/ActionManager.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/MoveTo.h"
#include "action/ProgressFromTo.h"
#include "action/RemoveSelf.h"
#include "action/Repeat.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "particle/ParticleSystem.h"
#include "scheduler/Scheduler.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

// Indexed by level - 1. percentFor divides by these numbers, so an entry must not be zero, which
// is what a left-out entry would become.
constexpr int kCatchTargets[CatchFishLayer::kLevels] = {10, 12, 15, 20, 22, 25, 30, 32, 35, 40};
// drawKind compares these with a draw from 1 to 10: weight 3 on level 3 is met by 1 and 2, a 20%
// chance, and weight 7 on level 10 by 1 to 6, which is 60%.
constexpr int kElectricWeights[CatchFishLayer::kLevels] = {0, 0, 3, 3, 4, 4, 5, 5, 6, 7};

constexpr int kBubbleZOrder = 1;
constexpr int kBoatZOrder = 1;
constexpr int kCornerZOrder = 2;
// The bar lies over its frame and the fish icon over both. Fish swim at 6, in front of the bar,
// the boat and the corners.
constexpr int kBarFrameZOrder = 3;
constexpr int kBarZOrder = 4;
constexpr int kIconZOrder = 5;
constexpr int kBurstZOrder = 10;
// The timer's key: schedulePutFish starts it under this name, and unschedule must use the same
// name to stop it.
constexpr char kPutFish[] = "putFish";

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }

}  // namespace

CatchFishLayer* CatchFishLayer::create() {
    return eng::autoreleasedIfInit(new CatchFishLayer(), [](CatchFishLayer* lake) { return lake->init(); });
}

eng::Scene* CatchFishLayer::scene() { return sceneWith(create()); }

// fishScheduler is still null if init stopped at a missing background, hence the test.
CatchFishLayer::~CatchFishLayer() {
    // The fish still hold the manager until they die; the clock goes first.
    if (fishScheduler) eng::Director::instance().getScheduler()->unscheduleUpdate(fishScheduler.get());
}

// Clamped because level stands at 11 after the last win; 11 reads as level 10, and 0 would read as
// level 1.
int CatchFishLayer::catchTarget(int level) { return kCatchTargets[std::clamp(level, 1, kLevels) - 1]; }
int CatchFishLayer::electricWeight(int level) { return kElectricWeights[std::clamp(level, 1, kLevels) - 1]; }

float CatchFishLayer::percentFor(int caught, int target) {
    // A double, so the sum is worked in doubles: 3 catches of 10 give 6 + 94 * 3 / 10 = 34.2,
    // where whole numbers would cut 28.2 to 28. With caught equal to target the result is 100.
    constexpr double base = 6.0;
    return static_cast<float>(base + (100 - base) * caught / target);
}

bool CatchFishLayer::init() {
    if (!initWithBgFileName("13fishing/bg1.jpg", true)) return false;
    addCorners();
    startFishClock();
    addFishAndBoad();
    addProgressTimer();
    fishInterval = 1.0f;
    showNextButton();
    return true;
}

void CatchFishLayer::addCorners() {
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    eng::Sprite* left = WaitingSteps::addPicture(this, "13fishing/bg_1.png", {0, 0}, origin, kCornerZOrder);
    eng::Sprite* right = WaitingSteps::addPicture(this, "13fishing/bg_2.png", {1, 0}, WKVisibleRect::getPointOfSceneRightBottom(),
                                    kCornerZOrder);
    for (eng::Sprite* corner : {left, right}) {
        if (!corner) continue;
        eng::ParticleSystem* bubbles = eng::ParticleSystem::create("13fishing/puzzle/bubbleWater.plist");
        if (!bubbles) continue;
        // The bubbles rise from the middle of the corner picture's foot, and their lower z keeps
        // them behind it.
        bubbles->setPosition({corner->getBoundingBox().midX(), 0});
        addChild(bubbles, kBubbleZOrder);
    }
}

// The clock is two links hung on the director's scheduler: the director ticks fishScheduler, which
// ticks fishActionManager. Pausing or unscheduling the first link therefore stops both the fish's
// timers and their actions, while the layer's own go on.
void CatchFishLayer::startFishClock() {
    fishScheduler = eng::Scheduler::create();
    fishActionManager = eng::ActionManager::create();
    eng::Director::instance().getScheduler()->scheduleUpdate(fishScheduler.get(), 0, false);
    fishScheduler->scheduleUpdate(fishActionManager.get(), 0, false);
}

void CatchFishLayer::addFishAndBoad() {
    boat = eng::Sprite::create("13fishing/puzzle/7_1.png");
    if (!boat) return;
    boat->setPosition(WKVisibleRect::getPosition(788, 600.5f, false, false, false));
    addChild(boat, kBoatZOrder);
    // The princess and the pole are children of the boat, placed from its middle, so they rock
    // with it.
    const eng::Vec2 centre{boat->getContentSize().width / 2, boat->getContentSize().height / 2};
    const std::string princess = "13fishing/model_" + convertIntToString(SingleTon<GameController>::getInstance()->getSelectModel()) + ".png";
    WaitingSteps::addPicture(boat, princess.c_str(), {0.5f, 0.5f}, centre + eng::Vec2{-38, 83.5f}, 0);
    WaitingSteps::addPicture(boat, "13fishing/pole.png", {0.5f, 0.5f}, centre + eng::Vec2{-231.5f, -18.5f}, 0);
    // The two turns are relative and must add up to zero; otherwise the boat would lean a little
    // further with each round.
    boat->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::Ease::create(eng::RotateBy::create(2.0, -8), eng::Easing::SineInOut),
        eng::Ease::create(eng::RotateBy::create(2.0, 8), eng::Easing::SineInOut),
    })));
}

void CatchFishLayer::addProgressTimer() {
    const eng::Vec2 corner = WKVisibleRect::getPointOfSceneLeftUp() + eng::Vec2{30, -20};
    eng::Sprite* icon = WaitingSteps::addPicture(this, "13fishing/fishing/icon_fish.png", {0, 1}, corner, kIconZOrder);
    // Without the icon picture an empty box at the corner stands in, so the bar and the point that
    // caught fish fly to still have a place.
    const eng::Rect box = icon ? icon->getBoundingBox() : eng::Rect{corner.x, corner.y, 0, 0};
    fishIconCentre = {box.midX(), box.midY()};
    const eng::Vec2 barPlace{box.midX() + 30, box.midY()};
    WaitingSteps::addPicture(this, "ui/10eat_barbecue/progress_bar_2.png", {0, 0.5f}, barPlace, kBarFrameZOrder);
    progressBar = eng::ProgressBar::create(eng::Sprite::create("ui/10eat_barbecue/progress_bar_1.png"));
    if (!progressBar) return;
    progressBar->setMidpoint({0, 1});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setAnchorPoint({0, 0.5f});
    progressBar->setPosition(barPlace);
    progressBar->setPercentage(basePercent);
    addChild(progressBar, kBarZOrder);
}

// The first level waits for the transition, so its banner and timers do not start while the screen
// is still coming in.
void CatchFishLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    showLevel(true);
}

// Takes the clock apart from the inside out. It is started in init alone, so the fish do not move
// again once the layer has left the scene.
void CatchFishLayer::onExit() {
    fishScheduler->unscheduleUpdate(fishActionManager.get());
    eng::Director::instance().getScheduler()->unscheduleUpdate(fishScheduler.get());
    GameLayerBase::onExit();
}

// The banner takes 2 s (0.5 in, 0.5 held, 1.0 fading), but the next step comes after 1.2 s from a
// timer of the layer, so play starts even when the banner picture is missing. The first level goes
// through the ready-go tip; later levels and restarts go straight to the fish.
void CatchFishLayer::showLevel(bool withReadyGo) {
    const std::string picture = "ui/5maze/level_" + convertIntToString(level) + ".png";
    if (eng::Sprite* banner = WaitingSteps::addPicture(this, picture.c_str(), {0.5f, 0.5f}, WKVisibleRect::getCenterOfScene(), kBannerZOrder)) {
        banner->setScale(0);
        banner->runAction(eng::Sequence::create({
            eng::Ease::create(eng::ScaleTo::create(0.5, 1.0f), eng::Easing::ElasticIn),
            eng::Delay::create(0.5),
            eng::Ease::create(eng::FadeTo::fadeOut(1.0), eng::Easing::SineOut),
            eng::RemoveSelf::create(),
        }));
    }
    if (withReadyGo) scheduleOnce([this](float) { showTiplayer(); }, "showTiplayer", 1.2);
    else schedulePutFish(1.2);
}

void CatchFishLayer::showTiplayer() {
    ReadyGoTip* tip = ReadyGoTip::create();
    // Without the tip there is no callback to wait for, so the fish are started here or the level
    // would stay empty.
    if (!tip) {
        schedulePutFish(fishInterval);
        return;
    }
    tip->setCallBack([this] { schedulePutFish(fishInterval); });
    tip->ShowInNode(this);
}

void CatchFishLayer::schedulePutFish(double delay) {
    schedule([this](float dt) { putFish(dt); }, kPutFish, fishInterval, kRepeatForever, delay);
}

// Levels 1 and 2 have no electric fish; at weight w its chance is (w - 1) / 10. Of the rest,
// kind 3 comes twice as often as each other kind.
int CatchFishLayer::drawKind() const {
    // On level 5 the weight is 4, so 1, 2 and 3 give an electric fish: 30%. The other 70% is split
    // in fifths, 28% for kind 3 and 14% for each other kind.
    eng::Random& random = eng::Random::instance();
    const auto r = static_cast<int>(random.arc4random() % 10) + 1;
    if (r < electricWeight(level)) return RunningFish::kElectricKind;
    const auto kind = static_cast<int>(random.arc4random() % 5) + 1;
    // An electric result here becomes kind 3, so the first draw alone sets the electric chance.
    return kind == RunningFish::kElectricKind ? 3 : kind;
}

void CatchFishLayer::putFish(float) {
    RunningFish* fish = RunningFish::create(drawKind(), level);
    if (!fish) return;
    // Set before the fish joins the scene, so that what it starts from then on runs on the fish
    // clock and stops with it.
    fish->setScheduler(fishScheduler.get());
    fish->setActionManager(fishActionManager.get());
    addChild(fish, kFishZOrder);
    fish->setDelegate(this);
    fishInPlay.emplace_back(fish);
}

// Compares addresses only, so a node that is not listed is simply ignored. This may drop the
// list's reference to the fish.
void CatchFishLayer::forget(eng::Node* fish) {
    fishInPlay.erase(std::remove_if(fishInPlay.begin(), fishInPlay.end(),
                                    [fish](const eng::RefPtr<RunningFish>& f) { return f.get() == fish; }),
                     fishInPlay.end());
}

void CatchFishLayer::onClickDone(eng::Node* node) {
    // Held before forget drops the list's reference, so the fish stays alive for the rest of this
    // method.
    eng::RefPtr<RunningFish> fish = eng::refCast<RunningFish>(node);
    // A tap of either sort breaks the row of escapes, since only escapes without a tap between
    // them lose the game.
    escapeCount = 0;
    forget(node);
    if (!fish) return;
    if (fish->getTag() != RunningFish::kElectricKind) {
        flyToIcon(fish.get());
        return;
    }
    endPlay();
    scheduleOnce([this](float) {
        fishInPlay.clear();
        showPanel(false);
    }, "gameOver", 0.3);
}

// The fish has already left fishInPlay, so clearLake does not cut its flight short; that is why a
// catch can still land during a level change. countCatch runs at the end of the 0.5 s flight,
// before the fish removes itself.
void CatchFishLayer::flyToIcon(RunningFish* fish) {
    fish->runAction(eng::Sequence::create({
        eng::Together::create({
            eng::MoveTo::create(0.5, fishIconCentre),
            eng::ScaleTo::create(0.5, 0.0f),
            eng::Repeat::create(eng::RotateBy::create(0.2, 360), 2),
        }),
        eng::Call::create([this] { countCatch(); }),
        eng::RemoveSelf::create(),
    }));
}

// A flight counts where it lands: after a panel is on its way it changes nothing, and while a
// level change is pending it waits for the next level.
void CatchFishLayer::countCatch() {
    if (playEnded) return;
    playEffect("sound/leveladd.mp3");
    if (levelUpPending) {
        ++carriedCatches;
        return;
    }
    ++caughtCount;
    const int target = catchTarget(level);
    if (progressBar) progressBar->setPercentage(percentFor(caughtCount, target));
    if (caughtCount < target) return;
    playEffect("sound/levelup.mp3");
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    sound->stopBackGroundMusic();
    sound->resumeBackGroundMusic();
    // Stops new fish first, then clears those in the lake, so nothing from the old level can be
    // tapped in the next.
    unschedule(kPutFish);
    clearLake();
    levelUpPending = true;
    // Reaching the last target closes the count at once, though the panel comes 0.3 s later.
    playEnded = level == kLevels;
    scheduleOnce([this](float) { checkIsFinished(); }, "checkIsFinished", 0.3);
}

void CatchFishLayer::checkIsFinished() {
    levelUpPending = false;
    // Two catches that landed during the wait open level 2 with a count of 2, and the bar goes
    // from 100 to 6 + 94 * 2 / 12, about 21.7.
    caughtCount = carriedCatches;
    carriedCatches = 0;
    // Becomes 11 after the last level and stays there behind the panel; onFinishRestartClicked
    // turns it back to 1.
    ++level;
    if (level > kLevels) {
        showPanel(true);
        return;
    }
    if (progressBar) progressBar->runAction(eng::ProgressFromTo::create(0.2, 100, percentFor(caughtCount, catchTarget(level))));
    showLevel(false);
}

void CatchFishLayer::onFishRunAway(eng::Node* fish) {
    // Done even when play has ended, so the list does not keep a fish that is gone.
    forget(fish);
    if (playEnded) return;
    // The first four escapes in a row return here; the fifth ends play.
    if (++escapeCount < kEscapesToLose) return;
    endPlay();
    scheduleOnce([this](float) { showPanel(false); }, "showFinishLayer", 1.0);
}

void CatchFishLayer::endPlay() {
    playEnded = true;
    unschedule(kPutFish);
    clearLake();
}

// An electric fish that swam off never reported and is still listed, off the scene: an action
// run on it would wait for good on the fish clock, and fish and clock would keep each other alive.
void CatchFishLayer::clearLake() {
    for (const eng::RefPtr<RunningFish>& fish : fishInPlay) {
        if (!fish->getParent()) continue;
        // A shrinking fish must not be tapped again, and its old swim must not pull against the
        // shrink.
        getEventDispatcher()->removeListenersForNode(fish.get());
        fish->stopAllActions();
        if (eng::ParticleSystem* burst = eng::ParticleSystem::create("13fishing/fishendPar.plist")) {
            burst->setPosition(fish->getPosition());
            burst->setAutoRemoveOnFinish(true);
            // The burst belongs to the layer, not to the fish, so it plays on after the fish has
            // removed itself.
            addChild(burst, kBurstZOrder);
        }
        fish->runAction(eng::Sequence::create({
            eng::Ease::create(eng::ScaleTo::create(0.3, 0.0f), eng::Easing::BounceOut),
            eng::RemoveSelf::create(),
        }));
    }
    fishInPlay.clear();
}

void CatchFishLayer::showPanel(bool win) {
    GameFinishedLayer* panel = GameFinishedLayer::createWith(-1, win);
    if (!panel) return;
    panel->setDelegate(this);
    panel->showInNode(this);
}

void CatchFishLayer::onPause() {
    GameLayerBase::onPause();
    // The fish clock hangs on the director's scheduler as a target of its own, so it has to be
    // paused separately from the layer.
    eng::Director::instance().getScheduler()->pauseTarget(fishScheduler.get());
}

void CatchFishLayer::onResume() {
    GameLayerBase::onResume();
    eng::Director::instance().getScheduler()->resumeTarget(fishScheduler.get());
}

void CatchFishLayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }
void CatchFishLayer::onFinishNextClicked(bool) { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }

// After a loss the same level is tried again; after the final win play starts over at level 1. The
// counters and flags are cleared before showLevel, because playEnded would make countCatch ignore
// new catches. basePercent has to match the base in percentFor, the bar's value at no catches.
void CatchFishLayer::onFinishRestartClicked() {
    if (level > kLevels) level = 1;
    escapeCount = 0;
    caughtCount = 0;
    carriedCatches = 0;
    levelUpPending = false;
    playEnded = false;
    if (progressBar) progressBar->runAction(eng::ProgressFromTo::create(0.3, progressBar->getPercentage(), basePercent));
    showLevel(false);
}
