#pragma once

#include <functional>

#include "sprite/ColorLayer.h"

namespace eng {
class IntervalAction;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng

// The wire-repair box: a modal panel with three wires cut in two between a left and a right plug.
// A finger that starts on one half of a wire and lifts on its other half joins it; the third join
// bursts stars over the panel, which shrinks away, runs the finish callback and removes the box.
class PlugBoxItem : public eng::ColorLayer {
public:
    static constexpr int kNoTouch = -1;

    // Null when the box cannot be made.
    static PlugBoxItem* create();
    // A scene of its own holding a new box.
    static eng::Scene* scene();

    void setCallBack(std::function<void()> callback) { finishCallBack = std::move(callback); }

    void onEnter() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchMoved(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchEnded(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::Sprite* getBanner() const { return banner; }
    // Wire k (1 to 3): its whole picture and its halves (side 1 left, 2 right); null once gone.
    eng::Sprite* getWire(int k) const;
    eng::Sprite* getHalf(int k, int side) const;
    bool isJoined(int k) const;
    int getJoinedCount() const { return joinedCount; }
    int getTouchState() const { return touchState; }
    eng::ParticleSystem* getSpark() const { return spark; }

private:
    PlugBoxItem() = default;
    void addallWires();
    void showAllHands();
    void removeHands();
    static eng::IntervalAction* shakeAction();
    // Ends the first finger's touch; a cancelled one joins nothing.
    void endTouch(eng::Touch* touch, bool mayJoin);
    void joinWire(int k);
    void checkFinished();
    void addBurst(int xFrom, int xTo, int yFrom, int yTo);
    void addParticle2(float dt);
    void addParticle3(float dt);

    bool wire1Joined = false;
    bool wire2Joined = false;
    bool wire3Joined = false;
    std::function<void()> finishCallBack;
    int joinedCount = 0;
    int touchState = -1;
    eng::Sprite* wire1 = nullptr;
    eng::Sprite* wire2 = nullptr;
    eng::Sprite* wire3 = nullptr;
    eng::Sprite* banner = nullptr;
    eng::Sprite* wire1Left = nullptr;
    eng::Sprite* wire1Right = nullptr;
    eng::Sprite* wire3Left = nullptr;
    eng::Sprite* wire3Right = nullptr;
    eng::Sprite* wire2Left = nullptr;
    eng::Sprite* wire2Right = nullptr;
    eng::ParticleSystem* spark = nullptr;
    // The finger the box acts on; later fingers are claimed and ignored.
    int activeTouch = kNoTouch;
};
