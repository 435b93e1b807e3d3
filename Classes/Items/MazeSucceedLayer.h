#pragma once

#include <string>

#include "Items/BaseAdColorLayer.h"
#include "ui/PushButton.h"

class AlertViewLayer;
class AppleBanner;
class GameLayerBase;
class MazeFinishedDelegate;
namespace eng {
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The overlay that ends a maze level: a success panel with its row of apple slots filling up, or
// the failure picture, then restart, home (confirmed first) and next, which report to the
// delegate. It takes every touch, hides the scene's Next while it is up and never removes itself:
// the delegate changes the scene.
class MazeSucceedLayer : public BaseAdColorLayer {
public:
    static constexpr int kFailed = -1;

    // `count` apple slots of which `got` fill; got = kFailed makes the failure panel.
    static MazeSucceedLayer* createWithCount(int count, int got);
    bool initWithCount(int count, int got);
    // Adds the overlay at kPopupZOrder to `parent` (the maze layer), plays its sound and drops the panel.
    void showInNode(eng::Node* parent);

    // Not owned.
    virtual MazeFinishedDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(MazeFinishedDelegate* receiver) { delegate = receiver; }

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event);
    void onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event event);
    void showDialog();
    // Answers of the overlay's own dialog (tag kConfirmDialogTag): "no" re-enables the buttons.
    void alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::Sprite* getPanel() const { return panelSprite; }
    AppleBanner* getAppleBanner() const { return appleBanner; }
    eng::PushButton* getRestartButton() const { return restartButton; }
    eng::PushButton* getHomeButton() const { return homeButton; }
    eng::PushButton* getNextButton() const { return nextButton; }
    bool areButtonsEnabled() const { return buttonsEnabled; }
    bool isFailed() const { return failed; }

private:
    MazeSucceedLayer() = default;
    using Handler = void (MazeSucceedLayer::*)(eng::Ref*, eng::PushButton::Event);
    eng::PushButton* addButton(const char* picture, const char* name, Handler handler);
    void placeButtons(float factor);
    void showResultButtons();
    void dispatchButtonAction(const std::string& name);
    GameLayerBase* sceneLayer() const;

    MazeFinishedDelegate* delegate = nullptr;
    bool buttonsEnabled = true;
    bool failed = false;
    AppleBanner* appleBanner = nullptr;
    eng::Sprite* panelSprite = nullptr;
    eng::PushButton* restartButton = nullptr;
    eng::PushButton* homeButton = nullptr;
    eng::PushButton* nextButton = nullptr;
    int applesGot = 0;
};
