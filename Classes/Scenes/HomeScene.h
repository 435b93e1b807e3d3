#pragma once

#include "Scenes/GameLayerBase.h"
#include "Scenes/TitleSteps.h"

class AlertViewLayer;
namespace eng {
class Scene;
}  // namespace eng

// The title screen: a figure flies in, the logo drops, then "start" (to the princess choice),
// "sound" (all sound on or off) and "more" (the more-games page). The back key asks to quit.
class HomeScene : public GameLayerBase {
public:
    static constexpr int kQuitDialogZOrder = TitleSteps::kQuitDialogZOrder;

    static HomeScene* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;

    // The entrance, in this order.
    void addAngle();
    void addLogo();
    void addAllButtons();

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event);
    void changeScene(float dt);
    void onKeyBackClicked() override;
    void onExitClicked(AlertViewLayer* dialog, int index);

    bool areHomeButtonsEnabled() const { return homeButtonsEnabled; }

private:
    HomeScene() = default;
    void dispatchHomeButton(eng::PushButton* button);

    // Off from an accepted press until 1 s after its action.
    bool homeButtonsEnabled = true;
};
