#pragma once

#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"

class BBQModel;
namespace eng {
class BitmapLabel;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng

// The eating contest: the chosen princess, eaten from by taps, against another princess who bites
// by herself once a second. After a hint hand and ready/go (3.6 s) a 30 s countdown runs; a
// strictly greater count wins the good-job overlay, anything else the losing panel.
class BBQEatGamelayer : public GameLayerBase, public MazeFinishedDelegate {
public:
    static constexpr int kTableZOrder = 50;
    static constexpr int kSucceedZOrder = 60;
    static constexpr int kContestSeconds = 30;

    static BBQEatGamelayer* create();
    // Null when the contest cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;
    void onPause() override;
    void onResume() override;
    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    void addTimer();
    void updateTimer(float dt);

    BBQModel* getPlayerModel() const { return playerModel; }
    BBQModel* getOpponentModel() const { return opponentModel; }
    eng::BitmapLabel* getTimerLabel() const { return timerLabel; }
    int getTimeLeft() const { return timeLeft; }

private:
    BBQEatGamelayer() = default;
    BBQModel* addFigure(int index, eng::Vec2 anchor, float x);
    void showHintHand();
    void dropReady();
    void dropGo();
    void hideEatHint();
    void showResult();

    eng::ParticleSystem* bubbleParticle = nullptr;
    BBQModel* playerModel = nullptr;
    BBQModel* opponentModel = nullptr;
    eng::BitmapLabel* timerLabel = nullptr;
    int timeLeft = kContestSeconds;
    eng::Sprite* hintHand = nullptr;
    eng::Sprite* readySprite = nullptr;
    eng::Sprite* goSprite = nullptr;
};
