#pragma once

#include <string>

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

// The result panel dropped over a finished game: a success panel with 0 to 3 stars (or none for
// -1) or a failure panel, its sound, and home (confirmed first), restart and next buttons that
// report to the delegate. It swallows every touch; the scene's Next button is hidden meanwhile.
class GameFinishedLayer : public BaseAdColorLayer {
public:
    // Null when the veil cannot be made.
    static GameFinishedLayer* createWith(int stars, bool win);
    virtual bool initWith(int stars, bool win);

    // Not owned.
    virtual MazeFinishedDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(MazeFinishedDelegate* receiver) { delegate = receiver; }

    // Plays the sound, adds the panel at kPopupZOrder to `node` (the scene layer) and drops it in.
    void showInNode(eng::Node* node);

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event);
    void onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event event);
    // Answers of the panel's own dialog (tag kConfirmDialogTag): 1 re-enables, anything else goes home.
    void alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::Sprite* getPanel() const { return panel; }
    eng::PushButton* getHomeButton() const { return homeButton; }
    eng::PushButton* getRestartButton() const { return restartButton; }
    eng::PushButton* getNextButton() const { return nextButton; }
    bool areButtonsEnabled() const { return buttonsEnabled; }

protected:
    GameFinishedLayer() = default;

private:
    using Handler = void (GameFinishedLayer::*)(eng::Ref*, eng::PushButton::Event);
    eng::PushButton* addButton(const char* picture, const char* name, Handler handler);
    // The panel's picture and the factor of its height below the centre where home and restart stand.
    float addPanel();
    void placeButtons(float factor);
    void playStarAnimation();
    void showResultButtons();
    void dismiss();
    void dispatchButtonAction(const std::string& name);
    void showDialog();
    // The scene layer below, whose Next button the panel hides; null elsewhere.
    GameLayerBase* sceneLayer() const;

    MazeFinishedDelegate* delegate = nullptr;
    bool buttonsEnabled = true;
    bool win = false;
    int stars = 0;
    eng::Sprite* panel = nullptr;
    eng::PushButton* restartButton = nullptr;
    eng::PushButton* homeButton = nullptr;
    eng::PushButton* nextButton = nullptr;
};
