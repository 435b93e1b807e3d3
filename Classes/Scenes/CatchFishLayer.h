#pragma once

#include <vector>

#include "Items/FishDelegate.h"
#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "base/RefPtr.h"

class RunningFish;
namespace eng {
class ActionManager;
class ProgressBar;
class Scene;
class Scheduler;
class Sprite;
}  // namespace eng

// The fishing game: the princess rocks in her boat while fish cross the lake or rise out of it, a
// new one every second, and taps catch them. Each of ten levels has a catch target that fills the
// bar from 6 to 100; an electric fish tapped, or five escapes in a row, lose; level 10 won wins.
// The fish run on a clock of the layer's own, so a pause freezes them while pop-ups go on.
class CatchFishLayer : public GameLayerBase, public MazeFinishedDelegate, public FishDelegate {
public:
    static constexpr int kLevels = 10;
    static constexpr int kEscapesToLose = 5;
    static constexpr int kFishZOrder = 6;
    static constexpr int kBannerZOrder = 91;

    static CatchFishLayer* create();
    // Null when the lake cannot be made.
    static eng::Scene* scene();
    ~CatchFishLayer() override;

    bool init() override;
    void onTransitionFinished() override;
    void onExit() override;
    void onPause() override;
    void onResume() override;

    void onClickDone(eng::Node* fish) override;
    void onFishRunAway(eng::Node* fish) override;
    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    // The bar's value after `caught` catches of a level with `target`.
    static float percentFor(int caught, int target);
    static int catchTarget(int level);
    static int electricWeight(int level);

    int getLevel() const { return level; }
    int getCaughtCount() const { return caughtCount; }
    int getEscapeCount() const { return escapeCount; }
    const std::vector<eng::RefPtr<RunningFish>>& getFishInPlay() const { return fishInPlay; }
    eng::ProgressBar* getProgressBar() const { return progressBar; }
    eng::Sprite* getBoat() const { return boat; }
    eng::Vec2 getFishIconCentre() const { return fishIconCentre; }
    eng::Scheduler* getFishScheduler() const { return fishScheduler.get(); }
    eng::ActionManager* getFishActionManager() const { return fishActionManager.get(); }

private:
    CatchFishLayer() = default;
    void addCorners();
    void startFishClock();
    void addFishAndBoad();
    void addProgressTimer();
    void showLevel(bool withReadyGo);
    void showTiplayer();
    void schedulePutFish(double delay);
    void putFish(float dt);
    int drawKind() const;
    void flyToIcon(RunningFish* fish);
    void countCatch();
    void checkIsFinished();
    void forget(eng::Node* fish);
    void endPlay();
    void clearLake();
    void showPanel(bool win);

    float basePercent = 6.0f;
    int caughtCount = 0;
    float fishInterval = 1.0f;
    int escapeCount = 0;
    std::vector<eng::RefPtr<RunningFish>> fishInPlay;
    int level = 1;
    eng::ProgressBar* progressBar = nullptr;
    eng::Vec2 fishIconCentre;
    eng::RefPtr<eng::Scheduler> fishScheduler;
    eng::RefPtr<eng::ActionManager> fishActionManager;
    eng::Sprite* boat = nullptr;
    // A target reached: later catches wait for the next level, which comes once.
    bool levelUpPending = false;
    int carriedCatches = 0;
    // A result panel is on its way: nothing counts until Restart.
    bool playEnded = false;
};
