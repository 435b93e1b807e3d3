#pragma once

#include "Scenes/GameLayerBase.h"
#include "Scenes/TitleSteps.h"

class AlertViewLayer;
class CarItem;
namespace eng {
class Scene;
}  // namespace eng

// A second title screen: a house rises from behind the ground, a car drives in, then the logo and
// the title's buttons. "start" sends the car off to the right before the princess choice.
class MainMenu : public GameLayerBase {
public:
    static constexpr int kQuitDialogZOrder = TitleSteps::kQuitDialogZOrder;

    static MainMenu* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;

    // The entrance, in this order.
    void addCar();
    void addLogo();
    void addAllButtons();

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event);
    void changeScene(float dt);
    void onKeyBackClicked() override;
    void onExitClicked(AlertViewLayer* dialog, int index);

    bool areMenuButtonsEnabled() const { return menuButtonsEnabled; }
    // Null until it drives in, or when its pictures are missing.
    CarItem* getCar() const { return car; }

private:
    MainMenu() = default;
    // Ground and house; returns the house, null when its picture is missing.
    eng::Sprite* addGroundAndHouse();
    void dispatchMenuButton(eng::PushButton* button);

    // Off from an accepted press until 1 s after its action.
    bool menuButtonsEnabled = true;
    CarItem* car = nullptr;
};
