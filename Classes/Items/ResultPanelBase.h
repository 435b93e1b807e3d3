#pragma once

#include "Items/BaseAdColorLayer.h"
#include "ui/PushButton.h"

class AlertViewLayer;
class GameLayerBase;
class MazeFinishedDelegate;
namespace eng {
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// What the win-or-lose panels share: restart, home and next buttons reporting to a delegate,
// home asking "Do you want to start over?" first, every touch swallowed, and the scene's Next
// hidden while the panel is up.
class ResultPanelBase : public BaseAdColorLayer {
public:
    // Not owned.
    virtual MazeFinishedDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(MazeFinishedDelegate* receiver) { delegate = receiver; }

    // Restart and next.
    virtual void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event) = 0;
    void onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event event);
    // Answers of the panel's own dialog (tag kConfirmDialogTag): "no" re-enables, "yes" goes home.
    void alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::PushButton* getHomeButton() const { return homeButton; }
    eng::PushButton* getRestartButton() const { return restartButton; }
    eng::PushButton* getNextButton() const { return nextButton; }
    bool areButtonsEnabled() const { return buttonsEnabled; }

protected:
    ResultPanelBase() = default;
    // Made before the panel's picture, which is then drawn over them.
    void addRestartAndHome();
    // Next at the visible corner itself, not raised by the bottom strip like the scene's own.
    void addNextInCorner();
    // Home and restart side by side, `factor` x the panel's height below the scene's centre.
    void placeButtons(const eng::Sprite* panel, float factor);
    void showResultButtons();
    void showDialog();

    MazeFinishedDelegate* delegate = nullptr;
    bool buttonsEnabled = true;
    eng::PushButton* restartButton = nullptr;
    eng::PushButton* homeButton = nullptr;
    eng::PushButton* nextButton = nullptr;

private:
    eng::PushButton* addButton(const char* picture, const char* name, void (ResultPanelBase::*handler)(eng::Ref*, eng::PushButton::Event));
    // The scene layer below, whose Next button the panel hides; null elsewhere.
    GameLayerBase* sceneLayer() const;
};
