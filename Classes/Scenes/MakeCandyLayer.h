#pragma once

#include <vector>

#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "base/RefPtr.h"

namespace eng {
class ActionManager;
class Animate;
class ProgressBar;
class Scene;
class Scheduler;
class Sprite;
}  // namespace eng

// The syrup conveyor: bowls of five kinds ride from the left edge to the right under five syrup
// machines; a tap on a machine pours its syrup straight down. A wrong kind, a pour on no bowl and
// an empty bowl past its machine each cost one of three hearts. The timer bar empties on its 29th
// second: with a heart left that is the good-job overlay; the last heart lost first shows the
// losing panel. The bowls run on a clock of their own so the Home question can freeze them while
// the pop-ups go on.
class MakeCandyLayer : public GameLayerBase, public MazeFinishedDelegate {
public:
    static constexpr int kKinds = 5;
    static constexpr int kHearts = 3;
    static constexpr int kBowlZOrder = 10;
    static constexpr int kPourZOrder = 11;
    static constexpr int kFadingPourZOrder = 8;
    static constexpr int kForegroundZOrder = 91;
    static constexpr double kSpawnSeconds = 2.5;
    static constexpr double kRideSeconds = 8.0;

    static MakeCandyLayer* create();
    // Null when the conveyor cannot be made.
    static eng::Scene* scene();
    ~MakeCandyLayer() override;

    bool init() override;
    void onTransitionFinished() override;
    void onExit() override;
    void nextClickEvent() override;
    void onPause() override;
    void onResume() override;
    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    void addBloodAndTimer();
    void addAllMachine();
    void addCandyBowl(float dt);
    void updateTimer(float dt);
    void onCandyMachineClicked(eng::Ref* sender, eng::PushButton::Event event);
    eng::Animate* runAnimate(int kind);
    void checkSprite(eng::Sprite* pour);
    void increaseBlood();
    void stopUpdate();

    float getMachineGap() const { return machineGap; }
    bool isTimeUp() const { return timeUp; }
    int getHearts() const { return hearts; }
    const std::vector<float>& getBowlThresholds() const { return bowlThresholds; }
    eng::ProgressBar* getTimerBar() const { return timerBar; }
    eng::Sprite* getHeartsSprite() const { return heartsSprite; }
    eng::Sprite* getTrackSprite() const { return trackSprite; }
    float getPourTargetY() const { return pourTargetY; }
    // Oldest first.
    std::vector<eng::Sprite*> getBowls() const;
    eng::Scheduler* getConveyorScheduler() const { return conveyorScheduler.get(); }
    eng::ActionManager* getConveyorActionManager() const { return conveyorActionManager.get(); }

private:
    MakeCandyLayer() = default;
    void startConveyor();
    void onPourFinished(eng::Sprite* pour);
    void fadeOutPour(eng::Sprite* pour);
    void removeBowl(eng::Sprite* bowl);
    // The oldest bowl whose taking window (left, right - 50) holds x, or null.
    eng::Sprite* bowlTaking(float x) const;
    void disarmNearestOfKind(int kind, float x);

    float machineGap = 0;
    bool timeUp = false;
    std::vector<float> bowlThresholds;
    int hearts = kHearts;
    eng::ProgressBar* timerBar = nullptr;
    eng::Sprite* heartsSprite = nullptr;
    float pourTargetY = 0;
    eng::Sprite* trackSprite = nullptr;
    std::vector<eng::RefPtr<eng::Sprite>> bowlList;
    eng::RefPtr<eng::Scheduler> conveyorScheduler;
    eng::RefPtr<eng::ActionManager> conveyorActionManager;
};
