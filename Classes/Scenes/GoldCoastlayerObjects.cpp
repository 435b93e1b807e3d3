// What drifts across the sea during a surfing level, and what the board's contacts do.
#include <algorithm>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Items/DataContainer.h"
#include "Scenes/GoldCoastlayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "Utils/b2BodySprite.h"
#include "action/ActionManager.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/MoveBy.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/Sequence.h"
#include "base/Log.h"
#include "base/Random.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kObstacleZOrder = 2;
constexpr int kLineZOrder = 2;
constexpr int kStarZOrder = 2;
constexpr int kBubbleZOrder = 0;
constexpr int kInFrontOfBoard = 4;
// CompareTwo searches these texts by substring, so no tag may contain another, or the board's
// "model". The bodies store only the pointer, so the texts must outlive them.
constexpr const char* kObstacle = "obstacle";
constexpr const char* kStar = "star";
constexpr const char* kBubble = "bubble";
constexpr const char* kLine = "line";

std::uint32_t randomDraw() { return eng::Random::instance().arc4random(); }
// Both ends are included: -50 and 50 give 101 values. b must not be below a, or the remainder is
// taken by zero or a negative number.
int randomBetween(int a, int b) { return a + eng::Random::instance().rand() % (b - a + 1); }
float startX() { return WKVisibleRect::getDesignOffset().x + 1300; }
const char* userData(b2Body* body) {
    auto text = reinterpret_cast<const char*>(body->GetUserData().pointer);
    return text ? text : "";
}
void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }
}  // namespace

b2BodySprite* GoldCoastlayer::placeObject(const std::string& picture, const std::string& shape, Kind kind,
                                          eng::Vec2 position, eng::Node* parent, int z, float mark) {
    b2BodySprite* sprite = b2BodySprite::create(picture);
    if (!sprite) return nullptr;
    bool moving = kind == Kind::Star || kind == Kind::Bubble || kind == Kind::Line;
    b2BodyDef def;
    def.type = moving ? b2_dynamicBody : b2_staticBody;
    const char* text = kind == Kind::Star ? kStar : kind == Kind::Bubble ? kBubble : kind == Kind::Line ? kLine : kObstacle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(text);
    // Gravity is zero, so this field is free to carry the star's number or the rider's index,
    // which the contact code reads back to find the sprite.
    def.gravityScale = mark;
    // A sleeping body that is moved by hand reports no new contact.
    def.allowSleep = !moving;
    b2Body* body = world->CreateBody(&def);
    body->SetBullet(true);
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, shape);
    sprite->setB2Body(body);
    sprite->setPTMRatio(kPtmRatio);
    // Has to come before driftAcross, since runAction hands the action to the manager the sprite
    // holds at that moment.
    sprite->setActionManager(surfActionManager.get());
    // Upper pictures are placed by their bottom edge and lower ones by their top edge, so the
    // position marks the side that faces the middle of the lane.
    sprite->setAnchorPoint(kind == Kind::Lower ? eng::Vec2(0.5f, 1) : kind == Kind::Bubble ? eng::Vec2(0.5f, 1)
                           : kind == Kind::Upper || kind == Kind::Middle ? eng::Vec2(0.5f, 0)
                                                                          : eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    driftAcross(sprite, kind);
    return sprite;
}

void GoldCoastlayer::driftAcross(b2BodySprite* sprite, Kind kind) {
    eng::IntervalAction* end = kind == Kind::Line
                                   ? static_cast<eng::IntervalAction*>(eng::RemoveSelf::create())
                                   : eng::Call::create([this, sprite, kind] { destroyPassedBody(sprite, kind); });
    sprite->runAction(eng::Sequence::create({eng::MoveBy::create(5, {-1500, 0}), end}));
}

void GoldCoastlayer::destroyPassedBody(b2BodySprite* sprite, Kind kind) {
    if (kind == Kind::Upper) eng::log("in obstacle1 %p", static_cast<void*>(sprite));
    // checkSailBoad walks this list, so the pointer has to leave it before the sprite goes. The
    // reference below holds the sprite alive past its removal, as destroyBody still reads it.
    depthObstacles.erase(std::remove(depthObstacles.begin(), depthObstacles.end(), sprite), depthObstacles.end());
    eng::RefPtr<b2BodySprite> keep(sprite);
    sprite->removeFromParent(true);
    destroyBody(sprite);
}

void GoldCoastlayer::destroyBody(b2BodySprite* sprite) {
    b2Body* body = sprite->getB2Body();
    if (!body) return;
    sprite->setB2Body(nullptr);
    // A later body may be given the same address; if the old entry stayed, that new star or bubble
    // would count as already collected.
    collected.erase(body);
    body->SetBullet(false);
    body->SetEnabled(false);
    world->DestroyBody(body);
}

// ---- The spawner

void GoldCoastlayer::_createObs(float) {
    addObstaclePair();
    if (currentLevel > 3) {
        runAction(eng::Sequence::create({
            eng::Delay::create(0.5),
            eng::Call::create([this] { addObstcal3(0); }),
            eng::Delay::create(0.3),
            eng::Call::create([this] { addStar(0); }),
        }));
    } else {
        runAction(eng::Sequence::create({eng::Delay::create(0.8), eng::Call::create([this] { addStar(0); })}));
    }
    // From level 3 on, about one spawn in four brings a bubble while the quota lasts. The quota
    // never exceeds the number of candidates, so addRoles finds a rider each time.
    if (currentLevel >= 3 && (randomDraw() & 3) == 1 && bubblesLeft > 0) {
        addRoles();
        bubblesLeft -= 1;
    }
}

void GoldCoastlayer::addObstaclePair() {
    double centreY = WKVisibleRect::getCenterOfScene().y;
    for (Kind kind : {Kind::Upper, Kind::Lower}) {
        std::string name = "obstacle_" + std::to_string((randomDraw() & 7) + 1);
        eng::Texture2D* picture = eng::TextureCache::getInstance().addImage("11gold_coast/" + name + ".png");
        if (!picture) continue;
        double h = picture->getContentSize().height;
        // With bandHeight 234 and a picture 100 high, shift runs from -234 to 17, so an upper
        // obstacle's bottom edge lies between 17 below and 234 above the centre; the lower one
        // mirrors this. Taking off the height keeps the outer edge within bandHeight + 100 of the
        // centre. The height must not exceed 1.5 times bandHeight, or the range turns upside down.
        int shift = randomBetween(int(-bandHeight), int(bandHeight / 2 - h));
        double y = kind == Kind::Upper ? centreY + bandHeight / 2 + 100 + shift : centreY - bandHeight / 2 - 100 - shift;
        b2BodySprite* obstacle = placeObject("11gold_coast/" + name + ".png", name, kind, {startX(), float(y)}, this,
                                             kObstacleZOrder);
        if (!obstacle) continue;
        // The prefix is 9 characters long, so the rest is the number. Pictures 5 to 8 are the ones
        // whose depth against the board checkSailBoad decides.
        int n = std::stoi(name.substr(9));
        if (n >= 5) depthObstacles.push_back(obstacle);
        // A fresh draw is made for each of the two, so both, one or neither may rock.
        bool rocks = (randomDraw() & 1) == (kind == Kind::Upper ? 1u : 0u);
        if (rocks) rock(obstacle);
    }
}

// Only the picture turns; the body keeps its angle until the next move.
void GoldCoastlayer::rock(b2BodySprite* obstacle) {
    obstacle->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::Ease::create(eng::RotateBy::create(2, -8), eng::Easing::SineInOut),
        eng::Ease::create(eng::RotateBy::create(2, 8), eng::Easing::SineInOut),
    })));
}

void GoldCoastlayer::addObstcal3(float dx) {
    std::string name = "obstacle_" + std::to_string(randomDraw() % 5 + 9);
    eng::Vec2 at(startX() + dx, WKVisibleRect::getCenterOfScene().y + float(randomBetween(-50, 50)));
    placeObject("11gold_coast/" + name + ".png", name, Kind::Middle, at, this, kObstacleZOrder);
}

void GoldCoastlayer::addStar(float) {
    if (starsSpawned >= 3) return;
    starCallCount += 1;
    // The integer division gives 1 on the sixth call, and then the count starts again. With a call
    // every 1.5 seconds, stars come about 9 seconds apart, three at most.
    if (starCallCount / 6 != 1) return;
    starCallCount = 0;
    eng::log("add the start one ");
    eng::Vec2 at(startX(), WKVisibleRect::getCenterOfScene().y + float(randomBetween(int(-bandHeight / 2), int(bandHeight / 2))));
    b2BodySprite* star = placeObject("11gold_coast/star.png", "star", Kind::Star, at, objectsLayer, kStarZOrder,
                                     float(starsSpawned));
    if (star) star->setName("star" + std::to_string(starsSpawned));
    starsSpawned += 1;
}

void GoldCoastlayer::listTheRoles() {
    rescueCandidates.clear();
    std::vector<CoastModel> riders = SingleTon<DataContainer>::getInstance()->getAllModels();
    for (int i = 4; i < int(riders.size()); ++i)
        if (!riders[i].selected) rescueCandidates.push_back(i);
}

void GoldCoastlayer::addRoles() {
    if (rescueCandidates.empty()) return;
    std::size_t k = randomDraw() % rescueCandidates.size();
    int rider = rescueCandidates[k];
    // Taken out of the list at once, so a rider cannot appear twice in a level.
    rescueCandidates.erase(rescueCandidates.begin() + long(k));
    std::string name = SingleTon<DataContainer>::getInstance()->getCoastModelName(rider);
    eng::Vec2 at(startX() + float(randomBetween(180, 200)), WKVisibleRect::getCenterOfScene().y + float(randomBetween(-20, 20)));
    b2BodySprite* bubble = placeObject("11gold_coast/" + name + ".png", "bubble_1", Kind::Bubble, at, objectsLayer,
                                       kBubbleZOrder, float(rider));
    if (!bubble) return;
    bubble->setTag(rider);
    if (eng::Sprite* glass = eng::Sprite::create("11gold_coast/bubble_1.png")) {
        glass->setAnchorPoint({0, 0});
        glass->setPosition({0, 0});
        bubble->addChild(glass, 0, "bubble");
    }
}

void GoldCoastlayer::addendLine(float) {
    finishLine = placeObject("11gold_coast/line.png", "line", Kind::Line,
                             {startX(), WKVisibleRect::getCenterOfScene().y}, this, kLineZOrder);
}

// ---- Depth of the tall obstacles against the board

void GoldCoastlayer::checkSailBoad() {
    eng::Rect board = ship->getBoundingBox();
    for (b2BodySprite* obstacle : depthObstacles) {
        eng::Rect box = obstacle->getBoundingBox();
        // Depth is decided only while the board's right edge is less than 10 pixels left of the
        // obstacle, and then it stays. At 60 frames a second and a time scale of 1.3 the gap
        // closes by 6.5 pixels a frame, so the window spans at least one such frame.
        if (!(board.maxX() > box.minX() - 10 && board.maxX() < box.minX())) continue;
        // With the obstacle's middle at 400, a board bottom at 310 is above 300, so the obstacle
        // goes to 4, in front of the board at 3. At 290 it stays at 2, behind the board.
        obstacle->setLocalZOrder(board.minY() > box.midY() - 100 ? kInFrontOfBoard : kObstacleZOrder);
    }
}

// ---- Contacts

bool GoldCoastlayer::CompareTwo(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    // Both orders are tried, because either of the two bodies may come first in a contact.
    return (has(a, c) && has(b, d)) || (has(a, d) && has(b, c));
}

// Nothing here creates, moves or destroys a body: the world is stepping.
void GoldCoastlayer::BeginContact(b2Contact* contact) {
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    std::string a = userData(bodyA), b = userData(bodyB);
    if (CompareTwo(a, b, "model", kObstacle) && !hitCooldown && !runOver) hitObstacle();
    if (CompareTwo(a, b, "model", kLine) && !runOver) {
        // Set first, since several fixtures of the line may touch in the same step and
        // gameFinished must run only once.
        runOver = true;
        gameFinished();
    }
    if (CompareTwo(a, b, "model", kStar) && !runOver) collectStar(a.find(kStar) == std::string::npos ? bodyB : bodyA);
    if (CompareTwo(a, b, "model", kBubble) && !runOver) collectBubble(a.find(kBubble) != std::string::npos ? bodyA : bodyB);
}

void GoldCoastlayer::hitObstacle() {
    hitCooldown = true;
    // The layer's pause stops this timer too, so after a hit that leaves lives the board is spared
    // for the blink plus another half second.
    scheduleOnce([this](float dt) { startListener(dt); }, "startListener", 0.5);
    lives -= 1;
    if (lives > 0) {
        // Stops the world step, the spawner and the steering. The board is a target of its own and
        // still blinks.
        pause();
        ship->runAction(eng::Sequence::create({
            eng::Blink::create(0.5, 3),
            eng::Call::create([this] { recoverFromHit(); }),
        }));
    } else if (!runOver) {
        runOver = true;
        restartTheGame();
    }
}

void GoldCoastlayer::recoverFromHit() {
    ship->setPosition(ship->getPosition());
    increaseBlood();
    resume();
}

void GoldCoastlayer::startListener(float) { hitCooldown = false; }

bool GoldCoastlayer::markCollected(b2Body* body) { return collected.insert(body).second; }

void GoldCoastlayer::collectStar(b2Body* body) {
    if (!markCollected(body)) return;
    playEffect("sound/star.mp3");
    auto* star = dynamic_cast<b2BodySprite*>(objectsLayer->getChildByName("star" + std::to_string(int(body->GetGravityScale()))));
    if (!star) return;
    // Drops the drift along with its closing call to destroyPassedBody. The new sequence runs
    // after the contact callback, outside the step, where Box2D allows a body to be destroyed.
    star->stopAllActions();
    star->runAction(eng::Sequence::create({
        eng::FadeTo::fadeOut(0),
        eng::Call::create([this, star] { onStarCollected(star); }),
        eng::RemoveSelf::create(),
    }));
}

void GoldCoastlayer::collectBubble(b2Body* body) {
    if (!markCollected(body)) return;
    playEffect("sound/paopao.mp3");
    auto* bubble = dynamic_cast<b2BodySprite*>(objectsLayer->getChildByTag(int(body->GetGravityScale())));
    if (!bubble) return;
    if (eng::Node* glass = bubble->getChildByName("bubble")) {
        glass->runAction(eng::Sequence::create({eng::FadeTo::fadeOut(0), eng::RemoveSelf::create()}));
        // The bubble is placed by its top centre, so the burst is moved down by half the height of
        // the glass.
        bubbleAnimate(bubble->getPosition() + eng::Vec2(0, -glass->getContentSize().height / 2));
    }
    bubble->runAction(eng::Sequence::create({
        eng::Delay::create(0.1),
        eng::FadeTo::fadeOut(0),
        eng::Call::create([this, bubble] { onBubbleCollected(bubble); }),
    }));
}

void GoldCoastlayer::onStarCollected(b2BodySprite* star) {
    if (eng::ParticleSystem* blink = eng::ParticleSystem::create("11gold_coast/starblink.plist")) {
        blink->setAutoRemoveOnFinish(true);
        blink->setPosition(star->getPosition());
        objectsLayer->addChild(blink);
    }
    starsCollected += 1;
    destroyBody(star);
}

void GoldCoastlayer::onBubbleCollected(b2BodySprite* bubble) {
    eng::RefPtr<b2BodySprite> keep(bubble);
    destroyBody(bubble);
    // Only noted here; selectThisRole passes the riders on if the run is won.
    rescuedRiders.push_back(bubble->getTag());
    bubble->removeFromParent(true);
}

void GoldCoastlayer::bubbleAnimate(eng::Vec2 point) {
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("11gold_coast/bubbleParticles.plist")) {
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(point);
        objectsLayer->addChild(burst);
    }
}
