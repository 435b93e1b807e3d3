#pragma once

#include <functional>
#include <string>

#include "Items/BaseAdColorLayer.h"

namespace eng {
class Node;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// An instruction card that drops in over a dark veil, optionally followed by the ready-go
// countdown, then runs its one callback (2.6 s, or 5.3 s with the countdown) and removes itself.
// While shown it swallows every touch; a tap never dismisses it.
class PromptLayer : public BaseAdColorLayer {
public:
    using CallBack = std::function<void()>;

    // Null when the veil cannot be made.
    static PromptLayer* createWithFile(const std::string& file, bool withReadyGo);
    virtual bool initWithFile(const std::string& file, bool withReadyGo);

    // Set before ShowInNode; may stay empty.
    void setCallBack(CallBack callback) { callBack = std::move(callback); }
    // Adds the overlay at kPopupZOrder and starts its timeline.
    void ShowInNode(eng::Node* node);

    void onPauseGame(eng::Ref* sender) override;
    void onResumeGame(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    // Null once the picture has left.
    eng::Sprite* getPromptSprite() const { return promptSprite; }
    eng::Sprite* getReadySprite() const { return readySprite; }
    eng::Sprite* getGoSprite() const { return goSprite; }

protected:
    PromptLayer() = default;

private:
    void runCardWithCountdown();
    void runCardAlone();
    void finishAndRemove();

    CallBack callBack;
    eng::Sprite* promptSprite = nullptr;
    eng::Sprite* readySprite = nullptr;
    eng::Sprite* goSprite = nullptr;
    bool withReadyGo = false;
};
