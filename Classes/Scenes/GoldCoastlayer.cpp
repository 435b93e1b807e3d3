/*
 * Builds a surfing level and runs it from the opening dialogs to the result panel. init sets up
 * the world, the two sea tiles and a private clock; onTransitionFinished then starts a chain of
 * callbacks through picker, prompt, banner and launch to startGame, which starts the timers and
 * the tilt input. Play ends in restartTheGame on a loss or gameFinished on a win, and both use
 * stopPlay to freeze the surf actions until the panel is due. Either may be entered from inside
 * the world step, so they queue actions and leave the bodies alone.
 */
#include "Scenes/GoldCoastlayer.h"

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Items/CoastSelectModel.h"
#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "Items/GameFinishedLayer.h"
#include "Items/MazeTipLayer.h"
#include "Items/OverlayPicture.h"
#include "Items/PromptLayer.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "Utils/b2BodySprite.h"
#include "action/ActionManager.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/MoveBy.h"
#include "action/RepeatForever.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "platform/UserDefaults.h"
#include "scheduler/Scheduler.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kSeaZOrder = 1;
constexpr int kBoardZOrder = 3;
constexpr int kObjectsZOrder = 5;
constexpr int kHeartsZOrder = 15;
constexpr int kHeartParticlesZOrder = 16;
constexpr int kPickerZOrder = 96;
constexpr const char* kModel = "model";
constexpr const char* kFirstTimeKey = "firsttimeGoldCoast";
}  // namespace

GoldCoastlayer* GoldCoastlayer::create(int level) {
    return eng::autoreleasedIfInit(new GoldCoastlayer(), [level](GoldCoastlayer* layer) { return layer->init(level); });
}

eng::Scene* GoldCoastlayer::scene(int level) { return sceneWith(create(level)); }

GoldCoastlayer::~GoldCoastlayer() {
    // The children go with the base class, after this body has run, so the tiles' raw pointer to
    // the action manager is cleared before the manager is released.
    if (seaTileA) seaTileA->setActionManager(nullptr);
    if (seaTileB) seaTileB->setActionManager(nullptr);
    eng::Scheduler::unscheduleEverywhere(surfScheduler.get());
    if (surfActionManager) surfActionManager->removeAllActions();
    world.reset();
    surfScheduler.reset();
    surfActionManager.reset();
}

bool GoldCoastlayer::init(int level) {
    if (!initWithBgFileName("11gold_coast/gold_coast1.jpg", true)) return false;
    surfScheduler = eng::Scheduler::create();
    surfActionManager = eng::ActionManager::create();
    currentLevel = level;
    initPhysic();
    eng::Sprite* background = getBackground();
    float scale = background ? background->getScale() : 1;
    eng::Vec2 at = background ? background->getPosition() : WKVisibleRect::getCenterOfScene();
    // Half of what is left of the visible height after taking off 300: a height of 768 gives 234.
    // The spawner derives its vertical ranges from this.
    bandHeight = (WKVisibleRect::getGlvisibleSize().height - 300) / 2;
    tileWidth = scale * (background ? background->getContentSize().width : WKVisibleRect::getDesignSize().width);
    tileWrapX = WKVisibleRect::getDesignSize().width * -0.5f * scale;
    // Kept hidden rather than removed: the base layer still points at it.
    if (background) background->setVisible(false);
    // A missing tile is reported by the engine and leaves a blank sprite: the run still plays.
    seaTileA = overlayPicture("11gold_coast/gold_coast1.jpg");
    seaTileB = overlayPicture("11gold_coast/gold_coast2.jpg");
    for (eng::Sprite* tile : {seaTileA, seaTileB}) {
        tile->setScale(scale);
        tile->setActionManager(surfActionManager.get());
        addChild(tile, kSeaZOrder);
    }
    seaTileA->setPosition(at);
    seaTileB->setPosition(at + eng::Vec2(tileWidth, 0));
    // The director's scheduler drives surfScheduler, which in turn drives surfActionManager. A
    // time scale set on surfScheduler therefore changes the speed of the actions run by that
    // manager, and pausing it stops them.
    eng::Director::instance().getScheduler()->scheduleUpdate(surfScheduler.get(), 0, false);
    surfScheduler->scheduleUpdate(surfActionManager.get(), 0, false);
    objectsLayer = eng::Layer::create();
    addChild(objectsLayer, kObjectsZOrder);
    listTheRoles();
    showNextButton();
    addBlood();
    // Draws one or two bubbles for the level, capped by the riders still to be rescued, so
    // listTheRoles has to run first. With no candidates the count is zero and no bubble is
    // spawned.
    bubblesLeft = std::min(int(eng::Random::instance().arc4random() & 1) + 1, int(rescueCandidates.size()));
    scheduleUpdate();
    return true;
}

void GoldCoastlayer::initPhysic() {
    // With zero gravity nothing falls, which also leaves a body's gravity scale free to carry a
    // number in placeObject.
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(true);
    world->SetContactListener(this);
    world->SetContinuousPhysics(true);
}

void GoldCoastlayer::update(float dt) { world->Step(dt, 8, 1); }

void GoldCoastlayer::onExit() {
    surfScheduler->unscheduleUpdate(surfActionManager.get());
    eng::Director::instance().getScheduler()->unscheduleUpdate(surfScheduler.get());
    GameLayerBase::onExit();
}

// ---- Start of a level

void GoldCoastlayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    // The flag turns true once level 5 has been won, so the picker appears only on later visits to
    // level 1. If the picker cannot be made, the level goes straight on to the tip.
    if (eng::UserDefaults::instance().getBool(kFirstTimeKey, false) && currentLevel == 1) {
        CoastSelectModel* picker = CoastSelectModel::create();
        if (picker) {
            picker->setDelegate(this);
            addChild(picker, kPickerZOrder);
            return;
        }
    }
    showTip();
}

void GoldCoastlayer::onSelectMode() { showTip(); }

void GoldCoastlayer::showTip() {
    if (currentLevel != 1) {
        showLevel();
        return;
    }
    // A dialog that cannot be created is skipped, here and in showLevel, so the chain still
    // reaches addboad.
    PromptLayer* prompt = PromptLayer::createWithFile("11gold_coast/beach_popup.png", false);
    if (!prompt) {
        showLevel();
        return;
    }
    prompt->setCallBack([this] { showLevel(); });
    prompt->ShowInNode(this);
}

void GoldCoastlayer::showLevel() {
    MazeTipLayer* banner = MazeTipLayer::createWithLevel(currentLevel);
    if (!banner) {
        addboad();
        return;
    }
    banner->setCallBack([this] { addboad(); });
    banner->ShowinNode(this);
}

void GoldCoastlayer::addboad() {
    ship = b2BodySprite::create("11gold_coast/ship_1.png");
    if (!ship) return;
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    // Starts far enough left that the 1000 pixel launch ends 100 pixels plus half a board left of
    // the centre. With a centre x of 512 and a board 200 wide, it goes from -688 to 312.
    eng::Vec2 start = eng::Vec2(centre.x - 100 - 1000, centre.y) + eng::Vec2(ship->getContentSize().width / -2.0f, 0);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(start.x / kPtmRatio, start.y / kPtmRatio);
    def.userData.pointer = reinterpret_cast<uintptr_t>(kModel);
    def.bullet = true;
    def.allowSleep = false;
    b2Body* body = world->CreateBody(&def);
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, "ship_1");
    ship->setB2Body(body);
    ship->setPTMRatio(kPtmRatio);
    ship->setPosition(start);
    surfSpray = eng::ParticleSystem::create("11gold_coast/surfingParticle.plist");
    if (surfSpray) {
        surfSpray->setPosition(start + eng::Vec2(20, -25));
        addChild(surfSpray, kBoardZOrder);
    }
    std::string rider = SingleTon<DataContainer>::getInstance()->getCoastModelImageName(
        SingleTon<GameController>::getInstance()->getCoastModel());
    if (eng::Sprite* figure = eng::Sprite::create(rider)) {
        figure->setAnchorPoint({0, 0});
        figure->setPosition({0, 0});
        ship->addChild(figure);
    }
    addChild(ship, kBoardZOrder);
    ship->runAction(eng::Sequence::create({
        eng::Ease::create(eng::MoveBy::create(1.5, {1000, 0}), eng::Easing::RateIn, 1.5),
        eng::Call::create([this] { startGame(); }),
    }));
}

void GoldCoastlayer::startGame() {
    surfScheduler->schedule([this](float dt) { _updateBG(dt); }, this, "_updateBG", 0, eng::Scheduler::kRepeatForever,
                            0, false);
    schedule([this](float dt) { _updateBoad(dt); }, "_updateBoad");
    schedule([this](float dt) { _createObs(dt); }, "_createObs", 1.5);
    // Leaves room for about twenty spawns at 1.5 seconds each before the finish line appears. Time
    // spent paused after a hit does not count towards the 30.5 seconds.
    scheduleOnce([this](float dt) { addendLine(dt); }, "addendLine", 30.5);
    // The same 300 pixels a second as in driftAcross, so objects seem fixed to the water. Changing
    // one means changing the other.
    for (eng::Sprite* tile : {seaTileA, seaTileB})
        tile->runAction(eng::RepeatForever::create(eng::MoveBy::create(5, {-1500, 0})));
    setAccelerometerInterval(0.1);
    setAccelerometerEnabled(true);
}

// ---- Sea and tilt

void GoldCoastlayer::_updateBG(float) {
    // A tile past the left limit is placed relative to the other one, not moved by a fixed
    // distance, so no gap builds up between them.
    if (seaTileA->getPositionX() < tileWrapX) seaTileA->setPosition(seaTileB->getPosition() + eng::Vec2(tileWidth, 0));
    if (seaTileB->getPositionX() < tileWrapX) seaTileB->setPosition(seaTileA->getPosition() + eng::Vec2(tileWidth, 0));
    _updateAcceleration();
}

void GoldCoastlayer::onAcceleration(const eng::Acceleration& reading) {
    storedTilt.x = static_cast<float>(reading.x) * 6;
    // The neutral pose is a y reading of -0.5. A reading of -0.3 gives (-0.3 + 0.5) * 10, or 2
    // pixels up per frame.
    storedTilt.y = (static_cast<float>(reading.y) + 0.5f) * 10;
}

void GoldCoastlayer::_updateAcceleration() {
    double t = storedTilt.x;
    // Three speeds rather than a continuous one: an x reading of 0.1 is stored as 0.6 and gives
    // 1.3, a level device gives normal speed, and -0.1 gives 0.8.
    surfScheduler->setTimeScale(t >= 0.5 ? 1.3 : t >= -0.5 ? 1.0 : 0.8);
}

// The step is per frame, not per second; one that would leave the lane is dropped whole.
void GoldCoastlayer::_updateBoad(float) {
    float y = ship->getPositionY() + static_cast<float>(storedTilt.y);
    float bottom = WKVisibleRect::getDesignOffset().y + 150;
    float top = WKVisibleRect::getPointOfSceneLeftUp().y - 150;
    if (!(bottom < y && y < top)) return;
    ship->setPosition({ship->getPositionX(), y});
    if (surfSpray) surfSpray->setPosition(ship->getPosition() + eng::Vec2(20, -25));
    checkSailBoad();
}

// ---- Lives

void GoldCoastlayer::addBlood() {
    eng::Vec2 corner = WKVisibleRect::getPointOfSceneLeftUp() + eng::Vec2(15, -15);
    if (eng::Sprite* frame = eng::Sprite::create("11gold_coast/blood1.png")) {
        frame->setAnchorPoint({0, 1});
        frame->setPosition(corner);
        addChild(frame, kHeartsZOrder);
    }
    heartsSprite = eng::Sprite::create("11gold_coast/blood6.png");
    if (!heartsSprite) heartsSprite = eng::Sprite::create();
    heartsSprite->setAnchorPoint({0, 1});
    heartsSprite->setPosition(corner);
    addChild(heartsSprite, kHeartsZOrder);
}

// The burst shows over the heart just lost.
void GoldCoastlayer::increaseBlood() {
    // Called after lives has gone down, so it sees zero on the last hit; that case passes only if
    // runOver was set beforehand.
    if (lives <= 0 && !runOver) return;
    eng::log("减血！！！！！！");
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("6shell_beach/bloodParticles.plist")) {
        burst->setAutoRemoveOnFinish(true);
        // With 4 lives left, x is 38.5 + 117 * 4 = 506.5, the fifth heart, and the picture becomes
        // blood5.png. Picture numbers run one ahead of lives.
        burst->setPosition(heartsSprite->convertToWorldSpace({38.5f + 117.0f * float(lives), 36}));
        addChild(burst, kHeartParticlesZOrder, "particles");
    }
    heartsSprite->setTexture("11gold_coast/blood" + std::to_string(lives + 1) + ".png");
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/heartbroken.mp3");
}

// ---- Ends of the run

void GoldCoastlayer::stopPlay() {
    setAccelerometerEnabled(false);
    storedTilt.x = storedTilt.y = 0;
    // The paused nodes are kept so that showCoastFailed or showCoastSucceeded can set exactly
    // these moving again behind the panel.
    pausedTargets = surfActionManager->pauseAllRunningActions();
    unschedule("_createObs");
    unschedule("_updateBoad");
}

// Ends a lost run: takes away the last heart, freezes play, blinks the board for half a second and
// then shows the failure panel. The restart itself waits for the player's choice there.
void GoldCoastlayer::restartTheGame() {
    increaseBlood();
    stopPlay();
    // On a win the line has already come, so only a loss has to cancel it; otherwise it would
    // still drift in behind the panel.
    unschedule("addendLine");
    ship->runAction(eng::Sequence::create({
        eng::Blink::create(0.5, 3),
        eng::Call::create([this] { showCoastFailed(); }),
    }));
}

void GoldCoastlayer::showCoastFailed() {
    surfActionManager->resumeTargets(pausedTargets);
    pausedTargets.clear();
    showPanel(-1, false);
}

void GoldCoastlayer::gameFinished() {
    stopPlay();
    if (finishLine) {
        if (eng::ParticleSystem* sparks = eng::ParticleSystem::create("11gold_coast/lineParticle.plist")) {
            sparks->setAutoRemoveOnFinish(true);
            eng::Size size = finishLine->getContentSize();
            sparks->setPosition({size.width, size.height / 2});
            finishLine->addChild(sparks);
        }
    }
    selectThisRole();
    // Runs on the layer's own action manager, because stopPlay has just paused the surf actions
    // and a delay among those would not count down.
    runAction(eng::Sequence::create({
        eng::Delay::create(0.5),
        eng::Call::create([this] { showCoastSucceeded(); }),
    }));
}

void GoldCoastlayer::selectThisRole() {
    // Rescues are recorded here, on a win; a lost run does not pass them on.
    for (int rider : rescuedRiders) SingleTon<DataContainer>::getInstance()->rescuseModel(rider);
}

void GoldCoastlayer::showCoastSucceeded() {
    surfActionManager->resumeTargets(pausedTargets);
    pausedTargets.clear();
    if (currentLevel == 5) {
        eng::UserDefaults::instance().setBool(kFirstTimeKey, true);
        eng::UserDefaults::instance().flush();
    }
    showPanel(starsCollected, true);
}

void GoldCoastlayer::showPanel(int stars, bool win) {
    GameFinishedLayer* panel = GameFinishedLayer::createWith(stars, win);
    if (!panel) return;
    panel->setDelegate(this);
    panel->showInNode(this);
}

void GoldCoastlayer::onFinishNextClicked(bool win) {
    if (win && currentLevel + 1 < 6)
        SingleTon<SceneManager>::getInstance()->gotoGoldcoast(currentLevel + 1);
    else
        SingleTon<SceneManager>::getInstance()->gotoChooseMap();
}

void GoldCoastlayer::onFinishRestartClicked() { SingleTon<SceneManager>::getInstance()->gotoGoldcoast(currentLevel); }

void GoldCoastlayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }

// ---- Pause

// The board exists only once launched; Home may come over the picker, the prompt or the banner.
void GoldCoastlayer::onPause() {
    GameLayerBase::onPause();
    if (ship) ship->pause();
    // Stops the sea and the drifting objects, unlike the pause after a hit, which touches the
    // layer only and lets them drift on.
    eng::Director::instance().getScheduler()->pauseTarget(surfScheduler.get());
}

void GoldCoastlayer::onResume() {
    GameLayerBase::onResume();
    if (ship) ship->resume();
    eng::Director::instance().getScheduler()->resumeTarget(surfScheduler.get());
}
