#pragma once

#include <functional>

#include "Items/BaseAdColorLayer.h"

namespace eng {
class Node;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The bare ready-go countdown over the undimmed scene: "ready" drops in, "go" follows and shrinks
// away, then the one callback runs (2.8 s) and the overlay removes itself. Swallows every touch.
class ReadyGoTip : public BaseAdColorLayer {
public:
    using CallBack = std::function<void()>;

    // Null when the layer cannot be made.
    static ReadyGoTip* create();
    bool init() override;

    // Set before ShowInNode; may stay empty.
    void setCallBack(CallBack callback) { callBack = std::move(callback); }
    // Adds the overlay at kPopupZOrder and starts its timeline.
    void ShowInNode(eng::Node* node);

    void onPauseGame(eng::Ref* sender) override;
    void onResumeGame(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    // Null once the picture has left.
    eng::Sprite* getReadySprite() const { return readySprite; }
    eng::Sprite* getGoSprite() const { return goSprite; }

protected:
    ReadyGoTip() = default;

private:
    void finishAndRemove();

    CallBack callBack;
    eng::Sprite* readySprite = nullptr;
    eng::Sprite* goSprite = nullptr;
};
