#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "Items/MazeFinishedDelegate.h"
#include "Items/MazeLevelData.h"
#include "Scenes/GameLayerBase.h"
#include "base/RefPtr.h"

class Box2dPhysicSprite;
class b2BodySprite;
namespace eng {
class Scene;
class Sprite;
class Texture2D;
class Touch;
class TouchEvent;
}  // namespace eng

// The forest maze: the princess ball is dragged by a mouse joint through the hedge walls of the
// level to her dog, past walking dinosaurs, eating apples on the way. The world steps every frame
// from the moment the scene runs; the first of dog or dinosaur to be touched ends the level with
// the result overlay.
class MazeGameLayer : public GameLayerBase, public b2ContactListener, public MazeFinishedDelegate {
public:
    static constexpr float kPtmRatio = 32;
    static constexpr int kLevels = 6;

    // Null when the level cannot be built (its background layer or its level record).
    static eng::Scene* scene(int level);
    static MazeGameLayer* createWithLevel(int level);
    ~MazeGameLayer() override;

    bool initWithLevel(int level);
    // False (logged) when the level list has no usable record for `level`.
    bool loadDataFromPlist(int level);
    void initPhysics();
    void initBobies();
    void addNewSpriteAtPosition(eng::Vec2 p);
    void addMonster(eng::Vec2 p, int k);
    void addApple(eng::Vec2 p, int k);

    void onTransitionFinished() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchMoved(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchEnded(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event) override;
    void onPause() override;
    void onResume() override;

    void BeginContact(b2Contact* contact) override;
    // True when one tag contains `first` and the other `second`.
    static bool CompareTwo(const std::string& a, const std::string& b, const std::string& first, const std::string& second);

    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    // A road point in scene points, through the placed road picture.
    eng::Vec2 scenePoint(eng::Vec2 roadPoint) const;

    int getCurrentLevel() const { return currentLevel; }
    b2World* getWorld() const { return world.get(); }
    b2Body* getRoadBody() const { return roadBody; }
    b2Body* getModelBody() const { return modelBody; }
    b2Body* getDogBody() const { return dogBody; }
    b2MouseJoint* getMouseJoint() const { return mouseJoint; }
    Box2dPhysicSprite* getModelSprite() const { return modelSprite; }
    eng::Sprite* getRoadSprite() const { return roadSprite; }
    const MazeLevelData& getLevelData() const { return levelData; }
    int getApplesEaten() const { return applesEaten; }
    const std::vector<eng::RefPtr<b2BodySprite>>& getMonsters() const { return monsters; }
    bool isLevelEnded() const { return levelEnded; }

private:
    MazeGameLayer() = default;
    b2Body* addStaticBody(eng::Vec2 scenePoint, const char* tag, const b2Shape& shape);
    void addGroundEdges();
    void showLevelTip();
    void freezeMonsters();
    void reachDog();
    void touchMonster();
    void touchApple(b2Body* apple);
    void onAppleEaten(b2Body* apple, eng::Sprite* picture);
    void showMazeSucceeded();
    void showMazeFailed();
    void releaseJoint();

    int currentLevel = 0;
    std::unique_ptr<b2World> world;
    eng::Texture2D* modelTexture = nullptr;
    b2Body* roadBody = nullptr;
    b2Body* groundBody = nullptr;
    b2Body* modelBody = nullptr;
    b2MouseJoint* mouseJoint = nullptr;
    Box2dPhysicSprite* modelSprite = nullptr;
    eng::Sprite* roadSprite = nullptr;
    b2Body* dogBody = nullptr;
    eng::Sprite* dogSprite = nullptr;
    MazeLevelData levelData;
    int applesEaten = 0;
    std::vector<eng::RefPtr<b2BodySprite>> monsters;
    // The touch that made the joint; only it moves or ends the drag.
    int jointTouch = -1;
    // Set by the first of the dog and a dinosaur; the other then does nothing.
    bool levelEnded = false;
};
