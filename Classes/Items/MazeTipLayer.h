#pragma once

#include <functional>

#include "Items/BaseAdColorLayer.h"

namespace eng {
class Node;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The level banner of the physics levels over the undimmed scene: the level's number drops
// through the screen, then "ready" and "go" drop in with their sounds; when "go" has shrunk away
// (5.5 s) the one callback runs and the banner removes itself. Swallows every touch meanwhile.
class MazeTipLayer : public BaseAdColorLayer {
public:
    using CallBack = std::function<void()>;

    // Shows "ui/5maze/level_<level>.png"; null when the layer cannot be made.
    static MazeTipLayer* createWithLevel(int level);
    virtual bool initWithLevel(int level);

    // Set before ShowinNode; may stay empty.
    void setCallBack(CallBack callback) { callBack = std::move(callback); }
    // Adds the banner at kPopupZOrder and starts its timeline.
    void ShowinNode(eng::Node* node);

    void onPauseGame(eng::Ref* sender) override;
    void onResumeGame(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::Sprite* getLevelSprite() const { return levelSprite; }
    // Null once "ready" has left.
    eng::Sprite* getReadySprite() const { return readySprite; }
    eng::Sprite* getGoSprite() const { return goSprite; }

protected:
    MazeTipLayer() = default;

private:
    void finishAndRemove();

    CallBack callBack;
    eng::Sprite* levelSprite = nullptr;
    eng::Sprite* goSprite = nullptr;
    eng::Sprite* readySprite = nullptr;
};
