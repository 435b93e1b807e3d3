/*
 * Builds a screen's background and its two corner buttons and routes their presses. A press first
 * plays the bounce, and the callback after it does the work: Home opens the confirmation dialog,
 * Next goes straight to nextClickEvent. The dialog pauses the layer shortly after it opens;
 * declining resumes it, and any other answer leaves through homeClickEvent. The click events and
 * the pause hooks are virtual, so a subclass can change what happens without touching the guards
 * around them.
 */
#include "Scenes/GameLayerBase.h"

#include "Items/GameController.h"
#include "Scenes/SceneManager.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr float kButtonInset = 15;
}  // namespace

GameLayerBase::~GameLayerBase() { eng::log("the class %s consturctor========", "~GameLayerBase"); }

bool GameLayerBase::init() { return KeypadBaseLayer::init(); }

bool GameLayerBase::initWithBgFileName(const char* bgFile, bool showHome) {
    // The layer's own set-up, not init(): subclasses override init() to call this.
    if (!KeypadBaseLayer::init()) return false;
    background = eng::Sprite::create(bgFile);
    // A missing background picture is not a failure: the layer goes on with a null background,
    // which subclasses must test before use.
    if (background) {
        background->setPosition(WKVisibleRect::getCenterOfScene());
        background->setScale(WKVisibleRect::getRealDesignScale());
        addChild(background, 0);
    }
    if (showHome) showHomeButton();
    return true;
}

eng::PushButton* GameLayerBase::addSceneButton(const char* picture,
                                               void (GameLayerBase::*handler)(eng::Ref*, eng::PushButton::Event)) {
    eng::PushButton* button = UiHelper::getButton(picture, picture);
    if (!button) return nullptr;
    button->setHandler(eng::PushButton::Event::ReleasedInside,
                       [this, handler](eng::Ref* sender, eng::PushButton::Event event) { (this->*handler)(sender, event); });
    button->setZoomOnTouchDown(false);
    addChild(button, kSceneButtonZOrder);
    return button;
}

void GameLayerBase::showHomeButton() {
    if (homeButton) return;
    homeButton = addSceneButton("ui/publish/home.png", &GameLayerBase::onHomeButtonClicked);
    if (!homeButton) return;
    const eng::Size& size = homeButton->getContentSize();
    homeButton->setPosition(WKVisibleRect::getPointOfSceneRightUp() +
                            eng::Vec2(-size.width / 2 - kButtonInset, -size.height / 2 - kButtonInset));
}

void GameLayerBase::showNextButton() {
    if (nextButton) return;
    nextButton = addSceneButton("ui/publish/next.png", &GameLayerBase::onNextButtonClicked);
    if (!nextButton) return;
    const eng::Size& size = nextButton->getContentSize();
    // Next sits above the controller's bottom strip. A button 80 high over a strip of 50 is placed
    // 40 + 15 + 50 = 105 above the lower edge.
    float strip = SingleTon<GameController>::getInstance()->getBottomStripHeight();
    nextButton->setPosition(WKVisibleRect::getPointOfSceneRightBottom() +
                            eng::Vec2(-size.width / 2 - kButtonInset, size.height / 2 + kButtonInset + strip));
}

void GameLayerBase::setHomeHidden(bool visible) {
    if (homeButton) homeButton->setVisible(visible);
}

void GameLayerBase::setNextHidden(bool visible) {
    if (nextButton) nextButton->setVisible(visible);
}

// The controller's bounce is a sequence of scale steps.
eng::IntervalAction* GameLayerBase::getJellyAction() {
    return eng::refCast<eng::IntervalAction>(SingleTon<GameController>::getInstance()->getJellyAction());
}

void GameLayerBase::onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event) {
    if (!buttonsEnabled) return;
    // The flag drops before the bounce, so a second tap on Home, or a tap on Next, is ignored
    // until the dialog is declined.
    buttonsEnabled = false;
    SingleTon<SoundPlayer>::getInstance()->playHomeClickedEffect();
    static_cast<eng::Node*>(sender)->runAction(eng::Sequence::create({
        getJellyAction(),
        eng::Call::create([this] { showConfirmDialog(); }),
    }));
}

void GameLayerBase::onNextButtonClicked(eng::Ref* sender, eng::PushButton::Event) {
    if (!buttonsEnabled) return;
    auto* button = static_cast<eng::PushButton*>(sender);
    // Next leaves buttonsEnabled alone and guards itself: a bounce still running or the disabled
    // state keeps a second press from asking for the scene change twice.
    if (button->getNumberOfRunningActions() > 0) return;
    // Stays off: the scene is expected to leave.
    button->setEnabled(false);
    button->runAction(eng::Sequence::create({
        getJellyAction(),
        eng::Call::create([this] { nextClickEvent(); }),
    }));
}

void GameLayerBase::showConfirmDialog() {
    AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle(
        [this](AlertViewLayer* answered, int index) { alertViewClickedButtonAtIndex(answered, index); },
        "Do you want to start over?");
    if (!dialog) return;
    addChild(dialog, kDialogZOrder, kConfirmDialogTag);
    eng::log("添加提示框");
    // Goes through onPauseGame, not onPause, so that it adds to the depth; declining the dialog
    // takes one level off again.
    runAction(eng::Sequence::create({
        eng::Delay::create(0.1),
        eng::Call::create([this] { onPauseGame(nullptr); }),
    }));
    eng::log("暂停所有的东西！");
}

void GameLayerBase::alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index) {
    if (!dialog || dialog->getTag() != kConfirmDialogTag) return;
    // kNoIndex is the only answer that stays; every other index leads home.
    if (index == AlertViewLayer::kNoIndex) {
        buttonsEnabled = true;
        onResumeGame(nullptr);
        return;
    }
    // The pause stays: the scene is leaving.
    homeClickEvent();
}

void GameLayerBase::onKeyBackClicked() {
    showConfirmDialog();
    eng::log("点击返回键按钮！！");
}

void GameLayerBase::homeClickEvent() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }

void GameLayerBase::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoChooseMap();
}

void GameLayerBase::onPauseGame(eng::Ref*) {
    // Nested pauses fire the hook once: two calls bring the depth to 2, the first resume to 1 does
    // nothing, and the second to 0 calls onResume. Each pause needs its own resume.
    if (++pauseDepth == 1) onPause();
}

void GameLayerBase::onResumeGame(eng::Ref*) {
    if (--pauseDepth == 0) onResume();
}

void GameLayerBase::onPause() {
    eng::NotificationCenter::instance().post("pauseTip");
    pause();
}

void GameLayerBase::onResume() {
    eng::NotificationCenter::instance().post("resumeTip");
    resume();
}

void GameLayerBase::onTransitionFinished() {
    KeypadBaseLayer::onTransitionFinished();
    // Left to the scheduler instead of being called here, so the clearing runs after this callback
    // has returned.
    scheduleOnce([this](float dt) { removeunuseCache(dt); }, "removeunuseCache", 0);
}

void GameLayerBase::removeunuseCache(float) { eng::TextureCache::getInstance().removeUnusedTextures(); }

void GameLayerBase::onExit() {
    // Effects are cut off for each screen that leaves, so an override of onExit must call this one
    // to keep that.
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    KeypadBaseLayer::onExit();
}
