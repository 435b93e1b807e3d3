#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Items/CoastSelectModelDelegate.h"
#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "base/RefPtr.h"
#include "input/Acceleration.h"

class b2BodySprite;
namespace eng {
class ActionManager;
class Layer;
class ParticleSystem;
class Scene;
class Scheduler;
class Sprite;
}  // namespace eng

// The gold coast surfing run: the rider's board, steered up and down by tilt, meets pairs of
// obstacles, stars, rescue bubbles and at last the finish line, all drifting in from the right
// over a scrolling sea. Five lives a level, five levels. Sprites place their bodies; the Box2D
// world only reports contacts. A private scheduler and action manager, time-scaled by the x
// tilt, move the sea and every object, so a hit can pause the layer while they drift on.
class GoldCoastlayer : public GameLayerBase,
                       public b2ContactListener,
                       public MazeFinishedDelegate,
                       public CoastSelectModelDelegate {
public:
    static eng::Scene* scene(int level);
    // Null when the layer cannot be made.
    static GoldCoastlayer* create(int level);
    ~GoldCoastlayer() override;
    virtual bool init(int level);

    void onTransitionFinished() override;
    void onExit() override;
    // The world step.
    void update(float dt) override;
    void onAcceleration(const eng::Acceleration& reading) override;
    void onPause() override;
    void onResume() override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override {}
    void onSelectMode() override;
    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    void initPhysic();
    void addBlood();
    void increaseBlood();
    void showTip();
    void showLevel();
    void addboad();
    void startGame();
    void _updateAcceleration();
    void _updateBoad(float dt);
    void _updateBG(float dt);
    void restartTheGame();
    void gameFinished();
    void selectThisRole();

    void _createObs(float dt);
    void addObstcal3(float dx);
    void addStar(float dt);
    void addRoles();
    void addendLine(float dt);
    void listTheRoles();
    void checkSailBoad();
    static bool CompareTwo(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    void startListener(float dt);
    void bubbleAnimate(eng::Vec2 point);

    // Read by tests and the picker's caller.
    int getCurrentLevel() const { return currentLevel; }
    int getLives() const { return lives; }
    bool isRunOver() const { return runOver; }
    bool isHitCooldown() const { return hitCooldown; }
    int getStarsCollected() const { return starsCollected; }
    int getStarsSpawned() const { return starsSpawned; }
    int getBubblesLeft() const { return bubblesLeft; }
    const std::vector<int>& getRescueCandidates() const { return rescueCandidates; }
    const std::vector<int>& getRescuedRiders() const { return rescuedRiders; }
    const std::vector<b2BodySprite*>& getDepthObstacles() const { return depthObstacles; }
    b2BodySprite* getShip() const { return ship; }
    b2BodySprite* getFinishLine() const { return finishLine; }
    eng::Sprite* getHeartsSprite() const { return heartsSprite; }
    eng::Sprite* getSeaTileA() const { return seaTileA; }
    eng::Sprite* getSeaTileB() const { return seaTileB; }
    eng::Layer* getObjectsLayer() const { return objectsLayer; }
    eng::Scheduler* getSurfScheduler() const { return surfScheduler.get(); }
    b2World* getWorld() const { return world.get(); }
    float getBandHeight() const { return bandHeight; }

protected:
    GoldCoastlayer() = default;

private:
    // Pixels per metre of every body.
    static constexpr float kPtmRatio = 32;
    enum class Kind { Upper, Lower, Middle, Star, Bubble, Line };
    b2BodySprite* placeObject(const std::string& picture, const std::string& shape, Kind kind, eng::Vec2 position,
                              eng::Node* parent, int z, float mark = 0);
    void driftAcross(b2BodySprite* sprite, Kind kind);
    void destroyPassedBody(b2BodySprite* sprite, Kind kind);
    void destroyBody(b2BodySprite* sprite);
    void addObstaclePair();
    void rock(b2BodySprite* obstacle);
    void recoverFromHit();
    void hitObstacle();
    void collectStar(b2Body* body);
    void collectBubble(b2Body* body);
    void onStarCollected(b2BodySprite* star);
    void onBubbleCollected(b2BodySprite* bubble);
    void stopPlay();
    void showCoastFailed();
    void showCoastSucceeded();
    void showPanel(int stars, bool win);
    // Marks the body collected; false when it already was.
    bool markCollected(b2Body* body);

    eng::ParticleSystem* surfSpray = nullptr;
    int starCallCount = 0;
    int currentLevel = 1;
    eng::Sprite* heartsSprite = nullptr;
    int lives = 5;
    int bubblesLeft = 0;
    std::vector<int> rescueCandidates;
    std::vector<int> rescuedRiders;
    b2BodySprite* finishLine = nullptr;
    int starsCollected = 0;
    int starsSpawned = 0;
    std::vector<b2BodySprite*> depthObstacles;
    bool runOver = false;
    float bandHeight = 0;
    float tileWidth = 0;
    float tileWrapX = 0;
    eng::Sprite* seaTileA = nullptr;
    eng::Sprite* seaTileB = nullptr;
    eng::RefPtr<eng::Scheduler> surfScheduler;
    eng::RefPtr<eng::ActionManager> surfActionManager;
    eng::Acceleration storedTilt;
    std::unique_ptr<b2World> world;
    b2BodySprite* ship = nullptr;
    eng::Layer* objectsLayer = nullptr;
    bool hitCooldown = false;
    // Stars and bubbles met once already: several fixtures may report the same one.
    std::set<b2Body*> collected;
    std::vector<eng::RefPtr<eng::Node>> pausedTargets;
};
