#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Utils/KeypadDelegate.h"
#include "sprite/ColorLayer.h"

namespace eng {
class PushButton;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The game's modal yes/no dialog: a dimmed veil, a picture that pops in, a title and two buttons.
// It reports one answer (0 yes, 1 no or the back key) to its owner's callback at the end of its
// shrink, then removes itself. While shown it swallows every touch and takes the back key.
class AlertViewLayer : public eng::ColorLayer, public KeypadDelegate {
public:
    using CallBack = std::function<void(AlertViewLayer* dialog, int index)>;

    static constexpr int kYesTag = 101;
    static constexpr int kNoTag = 102;
    static constexpr int kYesIndex = 0;
    static constexpr int kNoIndex = 1;

    // Null when the veil cannot be made. The caller adds it where it wants it.
    static AlertViewLayer* createWithDelegateAndTitle(CallBack callback, const char* title);
    virtual bool initWithDelegateAndTitle(CallBack callback, const char* title);

    // Set before the dialog is added: only yes, centred.
    virtual bool getisOneButton() const { return isOneButton; }
    virtual void setisOneButton(bool oneButton) { isOneButton = oneButton; }
    // Replaces the owner's answer callback.
    void setAlertViewCallBack(CallBack callback) { alertViewCallBack = std::move(callback); }

    const std::string& getTitle() const { return title; }
    eng::Sprite* getDialogPicture() const { return dialogPicture; }
    eng::PushButton* getYesButton() const { return yesButton; }
    // Null in one-button mode once on screen.
    eng::PushButton* getNoButton() const { return noButton; }

    void onKeyBackClicked() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    AlertViewLayer() = default;

private:
    void addButtons();
    void addTitleLabel();
    void enableDialogButtons();
    void buttonClicked(eng::Ref* sender);
    // Shrinks the picture, then answers `index` and removes the dialog.
    void closeWithAnswer(int index);

    bool isOneButton = false;
    CallBack alertViewCallBack;
    std::string title;
    eng::Sprite* dialogPicture = nullptr;
    eng::PushButton* yesButton = nullptr;
    eng::PushButton* noButton = nullptr;
};
