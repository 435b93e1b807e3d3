/*
 * Runs the syrup game as three streams that meet in increaseBlood(), which takes a heart away, and
 * stopUpdate(), which ends a round. Spawned bowls join bowlList and ride on conveyorActionManager,
 * machine taps drop pours that checkSprite() matches against that list on landing, and a
 * one-second tick drains the bar. init() builds the clocks, track and thresholds that
 * startConveyor() and the bowls rely on, so it must come first. Kinds travel as node tags from 1
 * to kKinds. After a round, timeUp and hearts decide what late pours and bowls may still do.
 */
#include "Scenes/MakeCandyLayer.h"

#include <algorithm>
#include <cmath>

#include "Items/BowlComp.h"
#include "Items/GameFinishedLayer.h"
#include "Items/PromptLayer.h"
#include "Items/ReadyGoTip.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/ActionManager.h"
#include "action/Animate.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/ProgressFromTo.h"
#include "action/RemoveSelf.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "director/Director.h"
#include "particle/ParticleSystem.h"
#include "scheduler/Scheduler.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kHudZOrder = 15;
constexpr int kBarZOrder = 16;
constexpr int kSucceedZOrder = 101;
// Heights above the track's position. A pour hangs by its top edge from the machine's foot at
// 307.5 and stops at 269, so it drops 38.5; bowls ride with their position at 29.5.
constexpr float kMachineLift = 307.5f;
constexpr float kPourFall = 269;
constexpr float kBowlLift = 29.5f;
// A bowl takes a pour only left of this much short of its right edge.
constexpr float kTakingMargin = 50;
// The filling settles at the bowl's centre.
constexpr float kFillingX = 114;
// Percent of the bar taken by each one-second tick, a thirtieth of the whole.
constexpr double kStep = 10.0 / 3;

const std::string kSyrup = "16making_candy/syrup_";

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }

// Asked for every count from kHearts down to 0, as increaseBlood() draws the picture for one heart
// fewer before it counts down.
std::string heartsPicture(int hearts) { return "ui/16making_candy/star_" + convertIntToString(hearts) + ".png"; }
}  // namespace

MakeCandyLayer* MakeCandyLayer::create() {
    return eng::autoreleasedIfInit(new MakeCandyLayer(), [](MakeCandyLayer* layer) { return layer->init(); });
}

eng::Scene* MakeCandyLayer::scene() { return sceneWith(create()); }

// A bowl still riding holds the conveyor's action manager, which holds the bowl: break the pair.
MakeCandyLayer::~MakeCandyLayer() {
    // Null when init() gave up on the background, before the clocks were made.
    if (conveyorActionManager) conveyorActionManager->removeAllActions();
}

bool MakeCandyLayer::init() {
    if (!initWithBgFileName("16making_candy/bg.jpg", true)) return false;
    conveyorScheduler = eng::Scheduler::create();
    conveyorActionManager = eng::ActionManager::create();
    trackSprite = eng::Sprite::create("16making_candy/track.jpg");
    // An empty sprite stands in for a missing picture, since the machines, the bowls and the pour
    // target all take their heights from the track without a check.
    if (!trackSprite) trackSprite = eng::Sprite::create();
    eng::Sprite* bg = getBackground();
    trackSprite->setPosition(bg ? bg->convertToWorldSpace({512, 216}) : WKVisibleRect::getPosition(512, 216));
    trackSprite->setScale(WKVisibleRect::getRealDesignScale());
    addChild(trackSprite, 0);
    // The clocks are chained: the director's scheduler drives conveyorScheduler, which drives the
    // action manager. Pausing the first link therefore stops both the spawning and the rides.
    eng::Director::instance().getScheduler()->scheduleUpdate(conveyorScheduler.get(), 0, false);
    conveyorScheduler->scheduleUpdate(conveyorActionManager.get(), 0, false);
    pourTargetY = trackSprite->getPositionY() + kPourFall;
    addBloodAndTimer();
    addAllMachine();
    showNextButton();
    if (eng::Sprite* front = eng::Sprite::create("16making_candy/bg2.png")) {
        front->setAnchorPoint({0.5f, 0});
        front->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getOriginalPoint().y});
        addChild(front, kForegroundZOrder);
    }
    return true;
}

void MakeCandyLayer::addBloodAndTimer() {
    const eng::Vec2 corner = WKVisibleRect::getPointOfSceneLeftUp() + eng::Vec2(15, -15);
    if (eng::Sprite* frame = eng::Sprite::create("ui/16making_candy/star.png")) {
        frame->setAnchorPoint({0, 1});
        frame->setPosition(corner);
        addChild(frame, kHudZOrder);
    }
    heartsSprite = eng::Sprite::create(heartsPicture(kHearts));
    if (!heartsSprite) heartsSprite = eng::Sprite::create();
    heartsSprite->setAnchorPoint({0, 1});
    heartsSprite->setPosition(corner);
    addChild(heartsSprite, kHudZOrder);
    const eng::Vec2 barPlace{WKVisibleRect::getCenterOfScene().x + 70, WKVisibleRect::getPointOfSceneLeftUp().y - 44};
    if (eng::Sprite* frame = eng::Sprite::create("ui/9barbecue/progress_bar_2.png")) {
        frame->setPosition(barPlace);
        addChild(frame, kHudZOrder);
    }
    timerBar = eng::ProgressBar::create(eng::Sprite::create("ui/9barbecue/progress_bar_1.png"));
    if (!timerBar) timerBar = eng::ProgressBar::create(eng::Sprite::create());
    // With these two settings the bar changes in width only and shrinks towards its left end.
    timerBar->setMidpoint({0, 1});
    timerBar->setBarChangeRate({1, 0});
    timerBar->setPosition(barPlace);
    timerBar->setPercentage(100);
    addChild(timerBar, kBarZOrder);
}

// Five machines 935 wide together, a golden 1.618 gaps of margin at each end. Entry t-1 of the
// thresholds is machine t's right edge plus one gap.
void MakeCandyLayer::addAllMachine() {
    const float width = WKVisibleRect::getGlvisibleSize().width;
    // The divisor 7.236 is the four gaps between machines plus two margins of 1.618 gaps. On a
    // width of 1024 the gap is 89 / 7.236, about 12.3, and each margin about 19.9, so 935 + 49.2 +
    // 39.8 fills the 1024.
    const float gap = static_cast<float>((static_cast<double>(width) - 935) / 7.236);
    float x = WKVisibleRect::getOriginalPoint().x + std::fabs(1.618f * gap);
    machineGap = std::fabs(gap);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string picture = kSyrup + convertIntToString(kind) + "_1.png";
        eng::PushButton* machine = UiHelper::getButton(picture, picture);
        if (!machine) {
            // A missing machine still gets an entry and takes no room. addCandyBowl() indexes the
            // list by kind without a check, so it must hold kKinds entries in order.
            bowlThresholds.push_back(x);
            continue;
        }
        machine->setAnchorPoint({0.5f, 0});
        machine->setHandler(eng::PushButton::Event::ReleasedInside,
                            [this](eng::Ref* sender, eng::PushButton::Event event) { onCandyMachineClicked(sender, event); });
        const float machineWidth = machine->getContentSize().width;
        machine->setPosition({x + machineWidth / 2, trackSprite->getPositionY() + kMachineLift});
        x += machineWidth + machineGap;
        // With the left edge at 0, a margin of 19.9, a first machine 180 wide and a gap of 12.3,
        // the first entry is 212.2, which is also where the second machine begins.
        bowlThresholds.push_back(x);
        machine->setTag(kind);
        addChild(machine, 0);
    }
}

void MakeCandyLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    PromptLayer* prompt = PromptLayer::createWithFile("16making_candy/popup.png", true);
    if (!prompt) return;
    // Nothing is spawned and no time runs until the prompt calls back.
    prompt->setCallBack([this] { startConveyor(); });
    prompt->ShowInNode(this);
}

// The first bowl comes one spawn interval, the first tick one second after this.
void MakeCandyLayer::startConveyor() {
    // Spawning is on the conveyor's clock, so it freezes with the rides, while the tick is on the
    // layer's own. stopUpdate() cancels both by these same names.
    conveyorScheduler->schedule([this](float dt) { addCandyBowl(dt); }, this, "addCandyBowl", kSpawnSeconds,
                                eng::Scheduler::kRepeatForever, 0, false);
    schedule([this](float dt) { updateTimer(dt); }, "updateTimer", 1.0);
}

void MakeCandyLayer::addCandyBowl(float) {
    // The remainder is 0 to 4, so kinds run from 1 to 5; a draw of 12 gives 2 and then kind 3.
    const int kind = static_cast<int>(eng::Random::instance().arc4random() % kKinds) + 1;
    eng::Sprite* bowl = eng::Sprite::create(kSyrup + convertIntToString(kind) + "_2.png");
    if (!bowl) return;
    const float width = bowl->getContentSize().width;
    // Starts with its right edge on the screen's left edge. On a width of 1024 a bowl 228 wide
    // goes from -114 to 1138, just out of sight, at 156.5 a second.
    bowl->setPosition({WKVisibleRect::getOriginalPoint().x - width / 2, trackSprite->getPositionY() + kBowlLift});
    // Must come before runAction() below, or the ride would be registered with the default action
    // manager and would not freeze with the conveyor.
    bowl->setActionManager(conveyorActionManager.get());
    bowl->setTag(kind);
    addChild(bowl, kBowlZOrder);
    // The watch runs on the main clock: it goes on while the conveyor is frozen.
    BowlComp* watch = BowlComp::create(bowlThresholds[static_cast<std::size_t>(kind - 1)]);
    watch->setCallBack([this] { increaseBlood(); });
    bowl->addComponent(watch);
    bowl->scheduleUpdate();
    // Appending keeps the list oldest first, the order in which bowlTaking() and
    // disarmNearestOfKind() search it.
    bowlList.emplace_back(bowl);
    bowl->runAction(eng::Sequence::create({
        eng::MoveBy::create(kRideSeconds, {WKVisibleRect::getGlvisibleSize().width + width, 0}),
        eng::Call::create([this, bowl] { removeBowl(bowl); }),
    }));
}

void MakeCandyLayer::removeBowl(eng::Sprite* bowl) {
    // The caller is an action running on this bowl. The extra reference keeps the bowl alive while
    // the list and the parent let go of it.
    eng::RefPtr<eng::Sprite> keep(bowl);
    std::erase_if(bowlList, [bowl](const eng::RefPtr<eng::Sprite>& held) { return held.get() == bowl; });
    bowl->removeFromParent();
}

std::vector<eng::Sprite*> MakeCandyLayer::getBowls() const {
    std::vector<eng::Sprite*> bowls;
    for (const auto& bowl : bowlList) bowls.push_back(bowl.get());
    return bowls;
}

void MakeCandyLayer::onCandyMachineClicked(eng::Ref* sender, eng::PushButton::Event) {
    auto* machine = static_cast<eng::Node*>(sender);
    const int kind = machine->getTag();
    playEffect("sound/jelly_pour.mp3");
    eng::Sprite* pour = eng::Sprite::create(kSyrup + convertIntToString(kind) + "_animation_1.png");
    if (!pour) return;
    pour->setTag(kind);
    pour->setAnchorPoint({0.5f, 1});
    const float x = machine->getBoundingBox().midX();
    pour->setPosition({x, machine->getPositionY()});
    addChild(pour, kPourZOrder);
    // Five frames of 0.05 s match the fall of 0.25 s, and the delay adds as much again. A pour is
    // thus judged 0.5 s after the tap, by where the bowls are then; a bowl doing 156.5 a second
    // has moved on by about 78.
    pour->runAction(eng::Sequence::create({
        eng::Together::create({runAnimate(kind), eng::MoveTo::create(0.25, {x, pourTargetY})}),
        eng::Delay::create(0.25),
        eng::Call::create([this, pour] { onPourFinished(pour); }),
    }));
}

eng::Animate* MakeCandyLayer::runAnimate(int kind) {
    return eng::Animate::create(
        NumberedFrames::animation(kSyrup + convertIntToString(kind) + "_animation_", 1, 5, ".png", 0.05f));
}

void MakeCandyLayer::onPourFinished(eng::Sprite* pour) {
    // Once time is up a pour is not matched to a bowl and just fades. After the last heart is lost
    // timeUp is still false, so pours are matched as before, but increaseBlood() then ignores
    // them.
    if (timeUp)
        fadeOutPour(pour);
    else
        checkSprite(pour);
}

// A pour that lands on nothing sinks behind the bowls and fades; it costs a heart while the game runs.
void MakeCandyLayer::fadeOutPour(eng::Sprite* pour) {
    pour->setLocalZOrder(kFadingPourZOrder);
    pour->runAction(eng::Sequence::create({
        eng::Ease::create(eng::FadeTo::create(0.3, 0), eng::Easing::ExponentialIn),
        eng::Call::create([this] { increaseBlood(); }),
        eng::RemoveSelf::create(),
    }));
}

eng::Sprite* MakeCandyLayer::bowlTaking(float x) const {
    for (const auto& bowl : bowlList) {
        const eng::Rect box = bowl->getBoundingBox();
        // Both ends are excluded. A bowl spanning 300 to 528 takes a pour above 300 and below 478;
        // if two windows overlap, the older bowl wins.
        if (x > box.minX() && x < box.maxX() - kTakingMargin) return bowl.get();
    }
    return nullptr;
}

void MakeCandyLayer::checkSprite(eng::Sprite* pour) {
    // Pours and bowls are both children of the layer, so their boxes can be compared directly.
    const float m = pour->getBoundingBox().midX();
    eng::Sprite* bowl = bowlTaking(m);
    if (!bowl) {
        disarmNearestOfKind(pour->getTag(), m);
        fadeOutPour(pour);
        return;
    }
    eng::Sprite* filling = eng::Sprite::createWithTexture(pour->getTexture());
    filling->setAnchorPoint({0.5f, 1});
    // Turns the pour's place into the bowl's own coordinates, so that the syrup does not jump when
    // it changes parent. This and the tag must be read before the pour is removed below, as it may
    // not outlive that.
    filling->setPosition(bowl->convertToNodeSpace(pour->getParent()->convertToWorldSpace(pour->getPosition())));
    filling->setTag(pour->getTag());
    pour->removeFromParent();
    bowl->addChild(filling);
    // A move of zero length: the filling snaps sideways to the bowl's centre and keeps its height.
    eng::IntervalAction* settle =
        eng::Ease::create(eng::MoveTo::create(0, {kFillingX, filling->getPositionY()}), eng::Easing::ExponentialOut);
    if (bowl->getTag() == filling->getTag()) {
        filling->runAction(settle);
        return;
    }
    // The wrong kind blinks first, then costs the heart, and only then settles in the bowl.
    filling->runAction(eng::Sequence::create({
        eng::Blink::create(0.3, 2),
        eng::Call::create([this] { increaseBlood(); }),
        settle,
    }));
}

// A pour just before or after a bowl of its kind spares that bowl the miss as well.
void MakeCandyLayer::disarmNearestOfKind(int kind, float x) {
    for (const auto& bowl : bowlList) {
        const eng::Rect box = bowl->getBoundingBox();
        // The reach is 200 before the bowl and 150 after it: for a box from 300 to 528, x must lie
        // between 100 and 678. The oldest bowl that fits is spared, even if a later one is closer,
        // and the search ends there.
        if (bowl->getTag() != kind || x <= box.minX() - 200 || x >= box.maxX() + 150) continue;
        if (auto* watch = static_cast<BowlComp*>(bowl->getComponent("BowlComp"))) watch->setNeedIncrease(false);
        return;
    }
}

void MakeCandyLayer::increaseBlood() {
    // Bowls, fading pours and blinking fillings can all still report a miss after the round has
    // ended. This keeps the count from going below zero and the losing panel from being shown
    // twice.
    if (hearts < 1 || timeUp) return;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("6shell_beach/bloodParticles.plist")) {
        // The centre of the heart about to go, within the hearts picture: 272.5 for the third,
        // 155.5 for the second and 38.5 for the first. It needs the count from before the
        // decrement.
        const float x = static_cast<float>((hearts - 1) * 117 + 38.5);
        burst->setPosition(heartsSprite->convertToWorldSpace({x, 36}));
        burst->setAutoRemoveOnFinish(true);
        addChild(burst, kBarZOrder, "particles");
    }
    heartsSprite->setTexture(heartsPicture(hearts - 1));
    --hearts;
    playEffect("sound/heartbroken.mp3");
    if (hearts > 0) return;
    stopUpdate();
    GameFinishedLayer* panel = GameFinishedLayer::createWith(-1, false);
    if (!panel) return;
    panel->setDelegate(this);
    panel->showInNode(this);
}

// The bar keeps single precision: the 29th step leaves 3.33332, short of a step, and empties it.
void MakeCandyLayer::updateTimer(float) {
    float left = static_cast<float>(static_cast<double>(timerBar->getPercentage()) - kStep);
    if (!(static_cast<double>(left) >= kStep)) left = 0;
    timerBar->setPercentage(left);
    if (left != 0) return;
    // From here increaseBlood() does nothing, so whatever is still moving cannot turn the finished
    // round into a loss.
    timeUp = true;
    stopUpdate();
    if (ShellBeachSucceed* succeed = ShellBeachSucceed::create()) addChild(succeed, kSucceedZOrder);
}

// Pours still falling finish and are judged as usual.
void MakeCandyLayer::stopUpdate() {
    unschedule("updateTimer");
    conveyorScheduler->unschedule("addCandyBowl", this);
    // Walks a copy of the list, so bowlList itself is not being iterated while bowls are handled.
    for (eng::Sprite* bowl : getBowls()) {
        // Ends the bowl's watch, so being swept past its machine costs no heart.
        bowl->unscheduleUpdate();
        // This drops the ride together with its closing removeBowl() call, so the new sequence has
        // to end with one of its own.
        bowl->stopAllActions();
        bowl->runAction(eng::Sequence::create({
            eng::Ease::create(eng::MoveBy::create(2.0, {1500, 0}), eng::Easing::ElasticOut, 1.2),
            eng::Call::create([this, bowl] { removeBowl(bowl); }),
        }));
    }
}

void MakeCandyLayer::onFinishRestartClicked() {
    // Only what a round changes is reset; track, machines and thresholds stay. The spawning and
    // the tick were cancelled by stopUpdate() and start afresh when the countdown calls back.
    timeUp = false;
    heartsSprite->setTexture(heartsPicture(kHearts));
    hearts = kHearts;
    // The refill takes 0.2 s and is over before the first tick, which comes a full second after
    // startConveyor().
    timerBar->runAction(eng::ProgressFromTo::create(0.2, timerBar->getPercentage(), 100));
    ReadyGoTip* countdown = ReadyGoTip::create();
    if (!countdown) return;
    countdown->setCallBack([this] { startConveyor(); });
    countdown->ShowInNode(this);
}

void MakeCandyLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoCandyPlayLayer();
}

void MakeCandyLayer::onFinishNextClicked(bool) { SingleTon<SceneManager>::getInstance()->gotoCandyPlayLayer(); }
void MakeCandyLayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }

void MakeCandyLayer::onPause() {
    GameLayerBase::onPause();
    // Stops the first link of the clock chain. The bowls keep their actions and go on from the
    // same place after onResume().
    eng::Director::instance().getScheduler()->pauseTarget(conveyorScheduler.get());
}

void MakeCandyLayer::onResume() {
    GameLayerBase::onResume();
    eng::Director::instance().getScheduler()->resumeTarget(conveyorScheduler.get());
}

void MakeCandyLayer::onExit() {
    // Undoes the registrations of init(), inner link first. The director's scheduler outlives the
    // layer and was given a plain pointer to the conveyor's scheduler, which the layer holds.
    conveyorScheduler->unscheduleUpdate(conveyorActionManager.get());
    eng::Director::instance().getScheduler()->unscheduleUpdate(conveyorScheduler.get());
    GameLayerBase::onExit();
}
