/*
 * Runs a timed eating contest between two figures and hands the outcome to an overlay or a panel.
 * init places the figures; once the transition ends, the hand, ready and go sequences start side
 * by side, each keeping its own time. The go sequence carries control on: it hides the hand and
 * calls addTimer, which starts both eaters and a one-second schedule of updateTimer. When timeLeft
 * reaches zero the eaters stop, the schedule ends and showResult compares the two eat counts.
 * Sprite pointers are nulled as the sprites leave, because onPause and onResume walk them.
 */
#include "Scenes/BBQEatGamelayer.h"

#include "Items/BBQModel.h"
#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "Items/GameFinishedLayer.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"
#include "text/BitmapLabel.h"

using namespaceWK::WKVisibleRect;

namespace {
// All four lie below kTableZOrder (50), so the table covers the figures' lower parts and the
// result overlay at 60 covers the table.
constexpr int kFigureZOrder = 1;
constexpr int kTimerZOrder = 10;
constexpr int kHandZOrder = 20;
constexpr int kReadyGoZOrder = 21;

// The sprite waits exactly one visible height above the centre, so a MoveBy of minus that height
// lands it in the middle. Null when the picture cannot be made; both callers check for it.
eng::Sprite* spriteAbove(eng::Node* parent, const char* picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(WKVisibleRect::getCenterOfScene() + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height));
    parent->addChild(sprite, kReadyGoZOrder);
    return sprite;
}

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }
}  // namespace

BBQEatGamelayer* BBQEatGamelayer::create() {
    return eng::autoreleasedIfInit(new BBQEatGamelayer(), [](BBQEatGamelayer* contest) { return contest->init(); });
}

eng::Scene* BBQEatGamelayer::scene() { return sceneWith(create()); }

bool BBQEatGamelayer::init() {
    if (!initWithBgFileName("10eat_barbecue/bg_2.jpg", true)) return false;
    timeLeft = kContestSeconds;
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    if (eng::Sprite* table = eng::Sprite::create("10eat_barbecue/bg_1.png")) {
        table->setAnchorPoint({0.5f, 0});
        table->setPosition({centre.x, WKVisibleRect::getOriginalPoint().y});
        addChild(table, kTableZOrder);
    }
    // The space between the two figures, which a narrow screen makes negative.
    const float gap = static_cast<float>((static_cast<double>(WKVisibleRect::getGlvisibleSize().width) - 1048) / 1.618);
    const int chosen = SingleTon<GameController>::getInstance()->getSelectModel();
    // The player is anchored by her right edge and the opponent by her left, so gap is the
    // distance between them. At a width of 1024 it is (1024 - 1048) / 1.618, about -15, and the
    // two overlap by that much.
    playerModel = addFigure(chosen, {1, 0.5f}, centre.x - gap / 2);
    const auto persons = static_cast<std::uint32_t>(SingleTon<DataContainer>::getInstance()->getAllPerson().size());
    // k counts from 0 while figure indexes count from 1, hence the + 1. With princess 3 chosen, a
    // draw of k = 2 is thrown away and drawn again, so she never meets herself. The loop relies on
    // a list of at least two persons.
    std::uint32_t k = eng::Random::instance().arc4random() % persons;
    while (static_cast<int>(k) + 1 == chosen) k = eng::Random::instance().arc4random() % persons;
    opponentModel = addFigure(static_cast<int>(k) + 1, {0, 0.5f}, centre.x + gap / 2);
    // The rest of the class uses both figures without a null check, so the contest must not come
    // up with either one absent.
    if (!playerModel || !opponentModel) return false;
    showNextButton();
    return true;
}

// The drop below the centre is 0.35 of the figure's width, not of its height. A null result makes
// init fail.
BBQModel* BBQEatGamelayer::addFigure(int index, eng::Vec2 anchor, float x) {
    BBQModel* figure = BBQModel::createWithIndex(index, true);
    if (!figure) return nullptr;
    figure->setAnchorPoint(anchor);
    figure->setPosition({x, WKVisibleRect::getCenterOfScene().y - 0.35f * figure->getContentSize().width});
    addChild(figure, kFigureZOrder);
    return figure;
}

void BBQEatGamelayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    showHintHand();
    dropReady();
    dropGo();
}

void BBQEatGamelayer::showHintHand() {
    hintHand = eng::Sprite::create("8prepare_barbecue/wash/hand.png");
    if (!hintHand) return;
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    // Anchored at its top middle, the hand touches the target with its upper edge instead of
    // covering it.
    hintHand->setAnchorPoint({0.5f, 1});
    hintHand->setPosition(centre);
    addChild(hintHand, kHandZOrder);
    // One round takes 2.4 s and repeats until hideEatHint stops it.
    hintHand->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(0.3, playerModel->getBarbequeCenter()),
        eng::Blink::create(1.0, 3),
        eng::Delay::create(0.3),
        eng::MoveTo::create(0.3, centre),
        eng::Delay::create(0.5),
    })));
}

void BBQEatGamelayer::dropReady() {
    readySprite = spriteAbove(this, "ui/publish/ready.png");
    if (!readySprite) return;
    const float height = WKVisibleRect::getGlvisibleSize().height;
    // Measured from the centre, the picture starts one height up, falls to 100 below, springs back
    // to 0 and finally leaves one height down.
    readySprite->runAction(eng::Sequence::create({
        eng::Delay::create(0.2),
        eng::MoveBy::create(0.3, {0, -100 - height}),
        eng::MoveBy::create(0.1, {0, 100}),
        eng::Call::create([] { playEffect("sound/ready.mp3"); }),
        eng::Delay::create(1.0),
        eng::MoveBy::create(0.2, {0, -height}),
        eng::Call::create([this] {
            readySprite->removeFromParent();
            readySprite = nullptr;
        }),
    }));
}

// The contest starts when "go" has shrunk away, 3.6 s after the entrance.
void BBQEatGamelayer::dropGo() {
    goSprite = spriteAbove(this, "ui/publish/go.png");
    if (!goSprite) {
        // Without the go picture the layer itself waits the same 3.6 s, so the contest still
        // starts on time.
        runAction(eng::Sequence::create({eng::Delay::create(3.6), eng::Call::create([this] {
                                             hideEatHint();
                                             addTimer();
                                         })}));
        return;
    }
    // The steps add up to 1.8 + 0.3 + 0.5 + 0.5 + 0.5 = 3.6 s. Pausing goSprite therefore also
    // holds back the start of the contest.
    goSprite->runAction(eng::Sequence::create({
        eng::Delay::create(1.8),
        eng::MoveBy::create(0.3, {0, -WKVisibleRect::getGlvisibleSize().height}),
        eng::Call::create([] { playEffect("sound/go.mp3"); }),
        eng::Delay::create(0.5),
        eng::Delay::create(0.5),
        eng::Ease::create(eng::ScaleTo::create(0.5, 0.0f), eng::Easing::ElasticOut, 0.3),
        eng::Call::create([this] { hideEatHint(); }),
        eng::Call::create([this] { addTimer(); }),
        eng::Call::create([this] {
            goSprite->removeFromParent();
            goSprite = nullptr;
        }),
    }));
}

void BBQEatGamelayer::hideEatHint() {
    if (!hintHand) return;
    // The endless round must end first, or it would go on moving the hand while it shrinks. The
    // countdown does not wait for these 0.2 s.
    hintHand->stopAllActions();
    hintHand->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.2, 0.0f),
        eng::Call::create([this] {
            hintHand->removeFromParent();
            hintHand = nullptr;
        }),
    }));
}

// The opponent's bite timer is made before the countdown's, and timers of one frame run in the
// order they were made: on the last second she bites before the counts are compared.
void BBQEatGamelayer::addTimer() {
    // The text is fixed, so it has to be changed together with kContestSeconds; the label is first
    // rewritten a second later, by updateTimer.
    timerLabel = eng::BitmapLabel::create("00:30", "10eat_barbecue/impact_60.fnt");
    if (timerLabel) {
        // Midway between the player's right edge and the opponent's left edge, which also holds
        // when they overlap.
        const float x = (playerModel->getBoundingBox().maxX() + opponentModel->getBoundingBox().minX()) / 2;
        timerLabel->setPosition({x, WKVisibleRect::getCenterOfScene().y + 130});
        addChild(timerLabel, kTimerZOrder);
    }
    playerModel->beginEat(false);
    opponentModel->beginEat(true);
    schedule([this](float dt) { updateTimer(dt); }, "updateTimer", 1.0);
    bubbleParticle = eng::ParticleSystem::create("10eat_barbecue/bubbleParticle.plist");
    if (bubbleParticle) addChild(bubbleParticle);
}

void BBQEatGamelayer::updateTimer(float) {
    --timeLeft;
    // Tens and units are converted apart to keep two digits: 9 gives 0 and 9, shown as "00:09".
    // This form fits only times under a minute.
    if (timerLabel) timerLabel->setString("00:" + convertIntToString(timeLeft / 10) + convertIntToString(timeLeft % 10));
    if (timeLeft != 0) return;
    if (bubbleParticle) bubbleParticle->removeFromParent();
    bubbleParticle = nullptr;
    playerModel->stopEat(false);
    opponentModel->stopEat(true);
    // Without this the schedule would go on and count below zero.
    unschedule("updateTimer");
    showResult();
}

// A draw is a loss.
void BBQEatGamelayer::showResult() {
    if (playerModel->getEatCount() > opponentModel->getEatCount()) {
        // An overlay that cannot be made still ends the method here, so a winner is never shown
        // the losing panel.
        if (ShellBeachSucceed* succeed = ShellBeachSucceed::create()) addChild(succeed, kSucceedZOrder);
        return;
    }
    GameFinishedLayer* panel = GameFinishedLayer::createWith(-1, false);
    if (!panel) return;
    // The panel's buttons come back through the three onFinish methods at the end.
    panel->setDelegate(this);
    panel->showInNode(this);
}

void BBQEatGamelayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoSelectBBQ();
}

void BBQEatGamelayer::onPause() {
    GameLayerBase::onPause();
    // Null entries are pictures that never loaded or have already left. Once go and the hand are
    // gone, only the two figures are left to pause.
    for (eng::Sprite* sprite : {goSprite, readySprite, hintHand})
        if (sprite) sprite->pause();
    playerModel->pauseByScene();
    opponentModel->pauseByScene();
}

void BBQEatGamelayer::onResume() {
    GameLayerBase::onResume();
    for (eng::Sprite* sprite : {goSprite, readySprite, hintHand})
        if (sprite) sprite->resume();
    opponentModel->resumeByScene();
    playerModel->resumeByScene();
}

void BBQEatGamelayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }
// The win flag is ignored: either way Next leads back to the selection.
void BBQEatGamelayer::onFinishNextClicked(bool) { SingleTon<SceneManager>::getInstance()->gotoSelectBBQ(); }
// Restart goes through the scene manager; nothing here resets timeLeft or the figures for a second
// round.
void BBQEatGamelayer::onFinishRestartClicked() { SingleTon<SceneManager>::getInstance()->gotoBBQEatGame(); }
