/*
 * Shared working of the win-or-lose panels: it makes and places the three buttons, and leads the
 * home button through a confirmation before the delegate hears of it. A tap on home clears
 * buttonsEnabled, plays the jelly action and then opens the dialog, whose answer comes back to
 * alertViewClickedButtonAtIndex. There kNoIndex sets the flag again, and another index goes to the
 * delegate. A derived panel makes its buttons first, then places or shows them, because those
 * steps use the button pointers without a check.
 */
#include "Items/ResultPanelBase.h"

#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Sequence.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kButtonZOrder = 1;
constexpr float kCornerInset = 15;
constexpr float kButtonGap = 45;
}  // namespace

eng::PushButton* ResultPanelBase::addButton(const char* picture, const char* name,
                                            void (ResultPanelBase::*handler)(eng::Ref*, eng::PushButton::Event)) {
    eng::PushButton* button = UiHelper::getButton(picture, picture);
    // A missing picture (reported by the engine) leaves a button that nothing can hit.
    if (!button) button = eng::PushButton::create(eng::Sprite::create(), nullptr, nullptr);
    // The handler is a member pointer called through this, so a virtual one such as
    // onButtonsClicked lands in the derived panel.
    button->setHandler(eng::PushButton::Event::ReleasedInside,
                       [this, handler](eng::Ref* sender, eng::PushButton::Event event) { (this->*handler)(sender, event); });
    button->setZoomOnTouchDown(false);
    addChild(button, kButtonZOrder, name);
    return button;
}

void ResultPanelBase::addRestartAndHome() {
    restartButton = addButton("ui/publish/reset.png", "restart", &ResultPanelBase::onButtonsClicked);
    homeButton = addButton("ui/publish/home.png", "home", &ResultPanelBase::onHomeButtonClicked);
}

void ResultPanelBase::addNextInCorner() {
    nextButton = addButton("ui/publish/next.png", "next", &ResultPanelBase::onButtonsClicked);
    const eng::Size& next = nextButton->getContentSize();
    // Half the button's size plus the inset, measured from the corner: a 100 x 80 button is placed
    // 50 + 15 = 65 to the left and 40 + 15 = 55 up.
    nextButton->setPosition(WKVisibleRect::getPointOfSceneRightBottom() +
                            eng::Vec2(-next.width / 2 - kCornerInset, next.height / 2 + kCornerInset));
}

// Needs addRestartAndHome to have run. With a panel 400 high and a factor of 0.5 the buttons sit
// 200 below the centre; a home button 100 wide goes to centre.x - 50 - 45, which is 95 to the
// left.
void ResultPanelBase::placeButtons(const eng::Sprite* panel, float factor) {
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    const float y = centre.y - factor * panel->getContentSize().height;
    homeButton->setPosition({centre.x - homeButton->getContentSize().width / 2 - kButtonGap, y});
    restartButton->setPosition({centre.x + restartButton->getContentSize().width / 2 + kButtonGap, y});
}

void ResultPanelBase::showResultButtons() {
    // All three pointers must be set by now, so both add methods have to come first.
    for (eng::PushButton* button : {homeButton, restartButton, nextButton}) button->setVisible(true);
}

void ResultPanelBase::onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event) {
    if (!buttonsEnabled) return;
    SingleTon<SoundPlayer>::getInstance()->playHomeClickedEffect();
    // Cleared before the action starts, so a second tap during the jelly action or under the
    // dialog cannot open another one.
    buttonsEnabled = false;
    static_cast<eng::Node*>(sender)->runAction(eng::Sequence::create({
        GameLayerBase::getJellyAction(),
        eng::Call::create([this] { showDialog(); }),
    }));
}

// The scene's pause depth is left alone: the panel stays where it is.
void ResultPanelBase::showDialog() {
    AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle(
        [this](AlertViewLayer* answered, int index) { alertViewClickedButtonAtIndex(answered, index); },
        "Do you want to start over?");
    if (dialog) addChild(dialog, kDialogZOrder, kConfirmDialogTag);
}

void ResultPanelBase::alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index) {
    if (!dialog || dialog->getTag() != kConfirmDialogTag) return;
    // With any other answer the flag stays false, so home remains dead while the delegate leaves
    // the scene.
    if (index == AlertViewLayer::kNoIndex)
        buttonsEnabled = true;
    else if (delegate)
        delegate->onFinishHomeClicked();
}

GameLayerBase* ResultPanelBase::sceneLayer() const { return eng::refCast<GameLayerBase>(getParent()); }

void ResultPanelBase::onEnter() {
    BaseAdColorLayer::onEnter();
    if (GameLayerBase* scene = sceneLayer()) scene->setNextHidden(false);
}

// The scene's Next comes back whatever its state was before.
void ResultPanelBase::onExit() {
    if (GameLayerBase* scene = sceneLayer()) scene->setNextHidden(true);
    BaseAdColorLayer::onExit();
}

bool ResultPanelBase::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }
