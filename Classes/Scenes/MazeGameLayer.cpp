/*
 * Plays one maze level on a Box2D world without gravity, in which the player drags a ball by a
 * mouse joint. createWithLevel runs the setup in a fixed order: pictures and shapes, the level
 * record, the world, then the bodies placed through the road sprite. After that update steps the
 * world, and BeginContact reads the tag on each body to tell dog, dinosaur and apple apart.
 * Contacts change only flags, schedules and actions; an eaten apple's body is destroyed later,
 * when its blink has ended. The first dog or dinosaur contact sets levelEnded and stops the
 * stepping, and a result panel then reports its buttons back to this layer.
 */
#include "Scenes/MazeGameLayer.h"

#include <cstdint>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Items/GameController.h"
#include "Items/MazeSucceedLayer.h"
#include "Items/MazeTipLayer.h"
#include "Items/MonsterComp.h"
#include "Items/PromptLayer.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/Box2dPhysicSprite.h"
#include "Utils/SoundPlayer.h"
#include "Utils/VisibleRect.h"
#include "Utils/WKVisibleRect.h"
#include "Utils/b2BodySprite.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "director/Director.h"
#include "input/Touch.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

// Body tags. Bodies keep only the pointer, so a tag must be a string that outlives the world, as
// these constants do.
constexpr const char* kGround = "ground";
constexpr const char* kCommon = "common";
constexpr const char* kModel = "model";
constexpr const char* kDog = "dog";
constexpr const char* kMonster = "monster";
// Also the first part of the apple pictures' node names, which touchApple rebuilds from the tag.
constexpr const char* kApple = "apple";

constexpr int kRoadZOrder = 0;
constexpr int kOverlayZOrder = 1;
constexpr int kGoalZOrder = 6;
constexpr int kPieceZOrder = 8;
constexpr int kMonsterZOrder = 9;
constexpr int kModelZOrder = 10;

// Sizes from here to kMonsterHalfHeight are in metres. At 32 points to the metre the ball's radius
// is 12 points, and a dinosaur's box is 128 points wide and about 230 high.
constexpr float kModelRadius = 0.375f;
constexpr float kPieceRadius = 1.2f;
constexpr float kMonsterHalfWidth = 2.0f;
constexpr float kMonsterHalfHeight = 3.6f;
// In road points, unlike the radii: it is added to dogPos before scenePoint converts the sum.
const eng::Vec2 kDogBodyOffset{20, -42};
constexpr double kMonsterStartSeconds = 5.0;
constexpr double kCardSeconds = 2.6;

std::string levelFile(const char* prefix, int level, const char* suffix) {
    return prefix + std::to_string(level) + suffix;
}

// Each body made here is given a tag. BeginContact builds a std::string from the result, so a new
// body must be given one too: a null pointer there is undefined behaviour.
const char* tagOf(b2Body* body) { return reinterpret_cast<const char*>(body->GetUserData().pointer); }

// Scene points to Box2D metres: 320 points become 10.
b2Vec2 metres(eng::Vec2 p) { return {p.x / MazeGameLayer::kPtmRatio, p.y / MazeGameLayer::kPtmRatio}; }

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }

}  // namespace

eng::Scene* MazeGameLayer::scene(int level) { return sceneWith(createWithLevel(level)); }

// The order matters: the record must be loaded before the bodies are placed, and the world must
// exist before any body is made. A false from either of the first two steps ends the setup before
// there is a world.
MazeGameLayer* MazeGameLayer::createWithLevel(int level) {
    return eng::autoreleasedIfInit(new MazeGameLayer(), [level](MazeGameLayer* maze) {
        if (!maze->initWithLevel(level) || !maze->loadDataFromPlist(level)) return false;
        maze->initPhysics();
        maze->initBobies();
        return true;
    });
}

MazeGameLayer::~MazeGameLayer() = default;

bool MazeGameLayer::initWithLevel(int level) {
    if (!initWithBgFileName(levelFile("5maze/level_", level, "_bg.jpg").c_str(), true)) return false;
    currentLevel = level;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Registers the wall outlines under this level's file; initBobies later asks the same cache
    // for the shape named "step" plus the level number.
    GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(levelFile("5maze_map/step", level, ".plist"), 0.5f, 0.5f);
    const int princess = SingleTon<GameController>::getInstance()->getSelectModel();
    modelTexture = eng::TextureCache::getInstance().addImage(levelFile("ui/publish/model_", princess, ".png"));
    showNextButton();
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic(level >= 3 ? "sound/maze_bg.mp3" : "sound/gamebg.mp3");
    // The world steps from the moment the layer runs.
    scheduleUpdate();
    return true;
}

bool MazeGameLayer::loadDataFromPlist(int level) {
    std::optional<MazeLevelData> data = MazeLevelData::load(MazeLevelData::kLevelList, level);
    // On failure levelData keeps its old contents.
    if (!data) return false;
    levelData = *data;
    return true;
}

void MazeGameLayer::initPhysics() {
    // Zero gravity: the ball is seen from above and moves only by the drag and by what it bumps
    // into.
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(true);
    world->SetContactListener(this);
    world->SetContinuousPhysics(true);
    addGroundEdges();
}

// Closes the visible area with four edges so that the ball cannot leave the screen. The body
// definition's default type is static, which is why no type is set and a density of 0 will do.
void MazeGameLayer::addGroundEdges() {
    b2BodyDef def;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(kGround);
    groundBody = world->CreateBody(&def);
    const b2Vec2 lb = metres(VisibleRect::leftBottom()), rb = metres(VisibleRect::rightBottom());
    const b2Vec2 lt = metres(VisibleRect::leftTop()), rt = metres(VisibleRect::rightTop());
    const b2Vec2 edges[][2] = {{lb, rb}, {lt, rt}, {lt, lb}, {rb, rt}};
    for (const auto& edge : edges) {
        b2EdgeShape shape;
        shape.SetTwoSided(edge[0], edge[1]);
        groundBody->CreateFixture(&shape, 0);
    }
}

void MazeGameLayer::initBobies() {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    // The bottom left corner of a 1024 by 768 area centred in the visible one. With 1136 by 640
    // visible, this is (56, -64) from the visible corner, so a smaller screen crops the maze
    // evenly on both sides.
    const eng::Vec2 r = eng::Vec2((visible.width - 1024) / 2, (visible.height - 768) / 2) + VisibleRect::leftBottom();
    const std::string shape = "step" + std::to_string(currentLevel);
    roadSprite = eng::Sprite::create(levelFile("5maze/level_", currentLevel, "_road.png"));
    // An empty sprite stands in for a missing picture, since scenePoint and the rest of the setup
    // use roadSprite without a check.
    if (!roadSprite) roadSprite = eng::Sprite::create();
    b2BodyDef def;
    def.position = metres(r);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(kCommon);
    roadBody = world->CreateBody(&def);
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(roadBody, shape);
    // Body and sprite share the position r, and the anchor from the shape cache lines the picture
    // up with its wall fixtures. Changing only one of them would shift the walls away from the
    // hedges.
    roadSprite->setAnchorPoint(GB2ShapeCache::sharedGB2ShapeCache()->anchorPointForShape(shape));
    roadSprite->setPosition(r);
    addChild(roadSprite, kRoadZOrder);
    // Has to come last: scenePoint converts through the road sprite, which must already have its
    // anchor, position and parent.
    addNewSpriteAtPosition(scenePoint(levelData.modelPos));
}

eng::Vec2 MazeGameLayer::scenePoint(eng::Vec2 roadPoint) const { return roadSprite->convertToWorldSpace(roadPoint); }

// Makes a static body at a scene point, with one fixture. Box2D clones the shape, so callers may
// pass a local one, but the tag is kept as a pointer and is not copied.
b2Body* MazeGameLayer::addStaticBody(eng::Vec2 at, const char* tag, const b2Shape& shape) {
    b2BodyDef def;
    def.position = metres(at);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(tag);
    b2Body* body = world->CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 1;
    fixture.restitution = 0;
    fixture.density = 1;
    body->CreateFixture(&fixture);
    return body;
}

// Places the ball at p, then the dog, the dinosaurs and the apples from the level record.
void MazeGameLayer::addNewSpriteAtPosition(eng::Vec2 p) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = metres(p);
    def.bullet = true;
    // A resting ball must still notice a dinosaur's box moved onto it.
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(kModel);
    modelBody = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = kModelRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 1;
    fixture.density = 0;
    modelBody->CreateFixture(&fixture);
    // A density-0 ball is given the 1 kg the drag's force is measured against.
    b2MassData mass{1.0f, {0, 0}, 0.5f * kModelRadius * kModelRadius};
    // The last value of mass is the inertia of a solid disc, half of 1 kg times 0.375 squared,
    // about 0.07. Adding a fixture with a density above 0 later would make Box2D recompute the
    // mass and lose these values.
    modelBody->SetMassData(&mass);

    modelSprite = Box2dPhysicSprite::createWithTexture(modelTexture);
    if (!modelSprite) modelSprite = Box2dPhysicSprite::create();
    modelSprite->setIgnoreBodyRotation(true);
    addChild(modelSprite, kModelZOrder);
    modelSprite->setB2Body(modelBody);
    modelSprite->setPTMRatio(kPtmRatio);
    modelSprite->setPosition(p);

    b2CircleShape dogCircle;
    dogCircle.m_radius = kPieceRadius;
    // The body sits 20 points right of and 42 below the picture's position, in road points, so the
    // ball has to reach that spot and not the picture's middle.
    dogBody = addStaticBody(scenePoint(levelData.dogPos + kDogBodyOffset), kDog, dogCircle);
    dogSprite = eng::Sprite::create("5maze/dog.png");
    if (!dogSprite) dogSprite = eng::Sprite::create();
    dogSprite->setPosition(scenePoint(levelData.dogPos));
    addChild(dogSprite, kPieceZOrder);

    // Numbers start at 1, so the first dinosaur is loaded from "5maze/dinosaur_1_1.png" and named
    // "monster1"; the apples are counted the same way.
    for (size_t k = 0; k < levelData.monsterPositions.size(); ++k)
        addMonster(levelData.monsterPositions[k], static_cast<int>(k) + 1);
    for (size_t k = 0; k < levelData.applePositions.size(); ++k)
        addApple(levelData.applePositions[k], static_cast<int>(k) + 1);
}

void MazeGameLayer::addMonster(eng::Vec2 p, int k) {
    // Without its picture (reported by the engine) there is no dinosaur.
    b2BodySprite* monster = b2BodySprite::create(levelFile("5maze/dinosaur_", k, "_1.png"));
    // Checked before the body is made, so that no invisible dinosaur is left in the maze to end
    // the level.
    if (!monster) return;
    const eng::Vec2 q = scenePoint(p);
    b2PolygonShape box;
    box.SetAsBox(kMonsterHalfWidth, kMonsterHalfHeight);
    b2Body* body = addStaticBody(q, kMonster, box);
    monster->setPosition(q);
    monster->setPTMRatio(kPtmRatio);
    monster->setB2Body(body);
    monster->addComponent(MonsterComp::create(k));
    addChild(monster, kMonsterZOrder, "monster" + std::to_string(k));
    // Counted from the moment the scene runs, banner or not.
    monster->runAction(eng::Sequence::create({
        eng::Delay::create(kMonsterStartSeconds),
        eng::Call::create([monster] { monster->scheduleUpdate(); }),
    }));
    // The list holds its own references, for freezeMonsters and for pause and resume.
    monsters.emplace_back(monster);
}

void MazeGameLayer::addApple(eng::Vec2 p, int k) {
    b2CircleShape circle;
    circle.m_radius = kPieceRadius;
    // No position is set on the apple's picture; its place is carried by this body alone.
    b2Body* body = addStaticBody(scenePoint(p), kApple, circle);
    // The apple's number rides on its gravity scale, which a world without gravity ignores.
    body->SetGravityScale(static_cast<float>(k));
    Box2dPhysicSprite* apple = Box2dPhysicSprite::create("5maze/apple.png");
    // touchApple gives up when it finds no child with the apple's name, so a nameable empty sprite
    // keeps the apple edible without its picture.
    if (!apple) apple = Box2dPhysicSprite::create();
    apple->setB2Body(body);
    apple->setPTMRatio(kPtmRatio);
    addChild(apple, kPieceZOrder, std::string(kApple) + std::to_string(k));
}

void MazeGameLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    if (levelData.hasBg2) {
        if (eng::Sprite* overlay = eng::Sprite::create(levelFile("5maze/level_", currentLevel, "_bg_2.png"))) {
            overlay->setScale(WKVisibleRect::getRealDesignScale());
            overlay->setPosition(WKVisibleRect::getCenterOfScene());
            addChild(overlay, kOverlayZOrder);
        }
    }
    // Level 1 first shows a card chosen by the selected model and brings the tip 2.6 seconds
    // later; the other levels go straight to the tip.
    if (currentLevel != 1) {
        showLevelTip();
        return;
    }
    const int princess = SingleTon<GameController>::getInstance()->getSelectModel();
    if (PromptLayer* card = PromptLayer::createWithFile(levelFile("ui/5maze/popup_", princess, ".png"), false))
        card->ShowInNode(this);
    runAction(eng::Sequence::create({eng::Delay::create(kCardSeconds), eng::Call::create([this] { showLevelTip(); })}));
}

// Play is live from the start: the banner's end changes nothing.
void MazeGameLayer::showLevelTip() {
    if (MazeTipLayer* tip = MazeTipLayer::createWithLevel(currentLevel)) tip->ShowinNode(this);
}

// Contacts are reported from within this call, so BeginContact runs while the world is locked. The
// 8 and 1 are the velocity and position iterations of each step.
void MazeGameLayer::update(float dt) { world->Step(dt, 8, 1); }

bool MazeGameLayer::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!modelBody) return false;
    // A second touch on the ball is claimed and ignored: the first one keeps its drag.
    if (mouseJoint) return true;
    const eng::Vec2 t = touch->getLocation();
    // A touch beside the ball is still claimed but makes no joint, so its later moves do nothing.
    if (!modelSprite->getBoundingBox().containsPoint(t)) return true;
    b2MouseJointDef def;
    def.bodyA = roadBody;
    def.bodyB = modelBody;
    def.target = metres(t);
    // Box2D turns off collision between two jointed bodies by default. The joint ties the ball to
    // the road body, which carries the walls, so without this line a dragged ball would pass
    // through the hedges.
    def.collideConnected = true;
    def.maxForce = 1000 * modelBody->GetMass();
    // Turns 5 Hz and a damping ratio of 0.7 into spring values. The static road has no mass, so
    // the ball's 1 kg counts alone: stiffness is about 987 and damping about 44.
    b2LinearStiffness(def.stiffness, def.damping, 5.0f, 0.7f, roadBody, modelBody);
    mouseJoint = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
    modelBody->SetAwake(true);
    jointTouch = touch->getId();
    return true;
}

void MazeGameLayer::onTouchMoved(eng::Touch* touch, eng::TouchEvent*) {
    if (mouseJoint && touch->getId() == jointTouch) mouseJoint->SetTarget(metres(touch->getLocation()));
}

void MazeGameLayer::onTouchEnded(eng::Touch* touch, eng::TouchEvent*) {
    // The id check keeps a second finger, lifted during the drag, from dropping the ball.
    if (touch->getId() == jointTouch) releaseJoint();
}

void MazeGameLayer::onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event) { onTouchEnded(touch, event); }

// Box2D does not allow a joint to be destroyed during a step, so this must not be called from
// BeginContact.
void MazeGameLayer::releaseJoint() {
    if (!mouseJoint) return;
    world->DestroyJoint(mouseJoint);
    mouseJoint = nullptr;
    jointTouch = -1;
}

// Box2D may report the two bodies in either order, so both are tried: "dog" with "model" matches
// just as "model" with "dog" does. The test is for substrings, so a new tag must not contain an
// existing one.
bool MazeGameLayer::CompareTwo(const std::string& a, const std::string& b, const std::string& first,
                               const std::string& second) {
    auto has = [](const std::string& tag, const std::string& part) { return tag.find(part) != std::string::npos; };
    return (has(a, first) && has(b, second)) || (has(a, second) && has(b, first));
}

// Runs inside the step: only actions and node state change here, never a body.
void MazeGameLayer::BeginContact(b2Contact* contact) {
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    const std::string a = tagOf(bodyA), b = tagOf(bodyB);
    // The dog is tested before the dinosaur, and both check levelEnded, so two such contacts
    // within one step still give a single result.
    if (CompareTwo(a, b, kModel, kDog) && !levelEnded) reachDog();
    if (CompareTwo(a, b, kModel, kMonster) && !levelEnded) touchMonster();
    // Picks the body whose tag is the apple's. There is no levelEnded check here, so an apple
    // touched later in the step that ended the level is still eaten.
    if (CompareTwo(a, b, kModel, kApple)) touchApple(a.find(kApple) == std::string::npos ? bodyB : bodyA);
}

void MazeGameLayer::freezeMonsters() {
    for (const auto& monster : monsters) {
        monster->unscheduleUpdate();
        // Needed besides unscheduleUpdate: in the first 5 seconds a dinosaur still has its delayed
        // start queued, and that would set it walking after the level has ended.
        monster->stopAllActions();
    }
}

void MazeGameLayer::reachDog() {
    levelEnded = true;
    playEffect("sound/dog.mp3");
    // Stops the world's steps and with them any new contacts. An apple touched just before still
    // counts, because its blink takes 0.5 seconds and the panel reads applesEaten only after the
    // goal's 1 second blink.
    unscheduleUpdate();
    freezeMonsters();
    eng::Sprite* goal = eng::Sprite::create(levelFile("5maze/level_", currentLevel, "_prompt.png"));
    if (!goal) goal = eng::Sprite::create();
    goal->setPosition(scenePoint(levelData.footSprintPos));
    addChild(goal, kGoalZOrder, "goal");
    goal->runAction(eng::Sequence::create({eng::Blink::create(1.0, 3), eng::Call::create([this] { showMazeSucceeded(); })}));
}

void MazeGameLayer::touchMonster() {
    levelEnded = true;
    freezeMonsters();
    unscheduleUpdate();
    modelSprite->runAction(
        eng::Sequence::create({eng::Blink::create(1.0, 3), eng::Call::create([this] { showMazeFailed(); })}));
}

// Unguarded: a touch again inside the blink plays the sound again; the first blink to end counts
// the apple and its removal stops the other.
void MazeGameLayer::touchApple(b2Body* apple) {
    playEffect("sound/eatapple.mp3");
    // Reads back the number that addApple stored, so a gravity scale of 2 leads to the child named
    // "apple2".
    const int k = static_cast<int>(apple->GetGravityScale());
    auto* picture = eng::refCast<eng::Sprite>(getChildByName(tagOf(apple) + std::to_string(k)));
    if (!picture) return;
    picture->runAction(eng::Sequence::create(
        {eng::Blink::create(0.5, 3), eng::Call::create([this, apple, picture] { onAppleEaten(apple, picture); })}));
}

void MazeGameLayer::onAppleEaten(b2Body* apple, eng::Sprite* picture) {
    // Removing the picture stops the action that is making this call and may drop the last
    // reference to the sprite; this one keeps it alive until the function returns.
    eng::RefPtr<eng::Sprite> keep(picture);
    // Allowed here because the call comes from the end of the blink and not from the contact,
    // where Box2D forbids destroying bodies.
    world->DestroyBody(apple);
    picture->removeFromParent();
    ++applesEaten;
}

void MazeGameLayer::showMazeSucceeded() {
    MazeSucceedLayer* panel =
        MazeSucceedLayer::createWithCount(static_cast<int>(levelData.applePositions.size()), applesEaten);
    if (!panel) return;
    // Set before the panel is shown, so that its buttons can reach the onFinish methods below.
    panel->setDelegate(this);
    panel->showInNode(this);
}

void MazeGameLayer::showMazeFailed() {
    MazeSucceedLayer* panel = MazeSucceedLayer::createWithCount(3, MazeSucceedLayer::kFailed);
    if (!panel) return;
    panel->setDelegate(this);
    panel->showInNode(this);
}

void MazeGameLayer::onPause() {
    GameLayerBase::onPause();
    // The dinosaurs have their own updates and delayed starts, apart from the layer's world step,
    // so they are paused one by one; onResume has to mirror this.
    for (const auto& monster : monsters) monster->pause();
}

void MazeGameLayer::onResume() {
    GameLayerBase::onResume();
    for (const auto& monster : monsters) monster->resume();
}

void MazeGameLayer::onFinishNextClicked(bool win) {
    // Winning level 5 leads to level 6, the last one; winning level 6 or losing any level leads to
    // the map.
    if (win && currentLevel + 1 <= kLevels) SingleTon<SceneManager>::getInstance()->gotoMaze(currentLevel + 1);
    else SingleTon<SceneManager>::getInstance()->gotoChooseMap();
}

void MazeGameLayer::onFinishRestartClicked() { SingleTon<SceneManager>::getInstance()->gotoMaze(currentLevel); }

void MazeGameLayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }
