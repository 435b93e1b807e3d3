#pragma once

#include "Utils/KeypadBaseLayer.h"
#include "ui/PushButton.h"

class AlertViewLayer;
namespace eng {
class IntervalAction;
class Sprite;
}  // namespace eng

// Z-orders and tags every screen shares.
inline constexpr int kSceneButtonZOrder = 100;
inline constexpr int kPopupZOrder = 101;
inline constexpr int kDialogZOrder = 102;
inline constexpr int kConfirmDialogTag = 103;

// Base of every scene layer: a full-screen background, Home (top right) and Next (bottom right)
// buttons, the "Do you want to start over?" dialog for Home and the back key, and a pause depth
// that posts "pauseTip" / "resumeTip" as it leaves and returns to zero.
class GameLayerBase : public KeypadBaseLayer {
public:
    ~GameLayerBase() override;
    bool init() override;
    // False only when the layer itself cannot be made.
    virtual bool initWithBgFileName(const char* bgFile, bool showHome);

    // Default: the title screen.
    virtual void homeClickEvent();
    // Default: the next-click sound, then the area map.
    virtual void nextClickEvent();
    // Default: posts "pauseTip" and pauses this layer only (children go on).
    virtual void onPause();
    // Default: posts "resumeTip" and resumes this layer.
    virtual void onResume();
    // Answers of the confirmation dialog (tag kConfirmDialogTag); other dialogs are ignored.
    virtual void alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index);
    void onKeyBackClicked() override;

    void onTransitionFinished() override;
    void onExit() override;

    // Each made once; later calls do nothing.
    void showHomeButton();
    void showNextButton();
    // The argument is the visibility; nothing happens before the button exists.
    void setHomeHidden(bool visible);
    void setNextHidden(bool visible);

    void onPauseGame(eng::Ref* sender);
    void onResumeGame(eng::Ref* sender);
    void showConfirmDialog();
    // A fresh 0.58 s press bounce.
    static eng::IntervalAction* getJellyAction();
    // Drops the textures nothing uses any longer.
    void removeunuseCache(float dt);

    void onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event event);
    void onNextButtonClicked(eng::Ref* sender, eng::PushButton::Event event);

    eng::PushButton* getHomeButton() const { return homeButton; }
    eng::PushButton* getNextButton() const { return nextButton; }
    eng::Sprite* getBackground() const { return background; }
    int getPauseDepth() const { return pauseDepth; }
    bool areButtonsEnabled() const { return buttonsEnabled; }

protected:
    GameLayerBase() = default;

private:
    // A scene button in the layer at kSceneButtonZOrder, without the press zoom; null (reported by
    // the engine) when its picture is missing.
    eng::PushButton* addSceneButton(const char* picture,
                                    void (GameLayerBase::*handler)(eng::Ref*, eng::PushButton::Event));

    int pauseDepth = 0;
    eng::PushButton* homeButton = nullptr;
    eng::PushButton* nextButton = nullptr;
    eng::Sprite* background = nullptr;
    bool buttonsEnabled = true;
};
