#include "Items/MazeSucceedLayer.h"

#include "Items/AppleBanner.h"
#include "Items/MazeFinishedDelegate.h"
#include "Items/OverlayPicture.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kButtonZOrder = 1;
constexpr float kCornerInset = 15;
constexpr float kButtonGap = 45;
constexpr double kApplePopSeconds = 0.4;

float visibleHeight() { return WKVisibleRect::getGlvisibleSize().height; }
}  // namespace

MazeSucceedLayer* MazeSucceedLayer::createWithCount(int count, int got) {
    return eng::autoreleasedIfInit(new MazeSucceedLayer(),
                                   [&](MazeSucceedLayer* layer) { return layer->initWithCount(count, got); });
}

bool MazeSucceedLayer::initWithCount(int count, int got) {
    if (!initWithColor(eng::Color4B{0, 0, 0, 150})) return false;
    applesGot = got;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    restartButton = addButton("ui/publish/reset.png", "restart", &MazeSucceedLayer::onButtonsClicked);
    homeButton = addButton("ui/publish/home.png", "home", &MazeSucceedLayer::onHomeButtonClicked);
    failed = got == kFailed;
    if (failed) {
        panelSprite = overlayPicture("ui/publish/failed.png");
    } else {
        panelSprite = overlayPicture("ui/5maze/well_dome_1.png");
        appleBanner = AppleBanner::createWithCount(count, got);
        if (!appleBanner) return false;
        appleBanner->setAnchorPoint({0.5f, 0.5f});
        const eng::Size& panel = panelSprite->getContentSize();
        appleBanner->setPosition({panel.width / 2, panel.height * 0.3f});
        panelSprite->addChild(appleBanner);
    }
    panelSprite->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(panelSprite, 0);
    nextButton = addButton("ui/publish/next.png", "next", &MazeSucceedLayer::onButtonsClicked);
    const eng::Size& next = nextButton->getContentSize();
    nextButton->setPosition(WKVisibleRect::getPointOfSceneRightBottom() +
                            eng::Vec2(-next.width / 2 - kCornerInset, next.height / 2 + kCornerInset));
    placeButtons(failed ? 0.4f : 0.45f);
    for (eng::PushButton* button : {restartButton, homeButton, nextButton}) button->setVisible(false);
    panelSprite->setPositionY(panelSprite->getPositionY() + visibleHeight());
    return true;
}

eng::PushButton* MazeSucceedLayer::addButton(const char* picture, const char* name, Handler handler) {
    eng::PushButton* button = UiHelper::getButton(picture, picture);
    // A missing picture (reported by the engine) leaves a button that nothing can hit.
    if (!button) button = eng::PushButton::create(eng::Sprite::create(), nullptr, nullptr);
    button->setHandler(eng::PushButton::Event::ReleasedInside,
                       [this, handler](eng::Ref* sender, eng::PushButton::Event event) { (this->*handler)(sender, event); });
    button->setZoomOnTouchDown(false);
    addChild(button, kButtonZOrder, name);
    return button;
}

void MazeSucceedLayer::placeButtons(float factor) {
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    const float y = centre.y - factor * panelSprite->getContentSize().height;
    homeButton->setPosition({centre.x - homeButton->getContentSize().width / 2 - kButtonGap, y});
    restartButton->setPosition({centre.x + restartButton->getContentSize().width / 2 + kButtonGap, y});
}

void MazeSucceedLayer::showInNode(eng::Node* parent) {
    parent->addChild(this, kPopupZOrder);
    const float height = visibleHeight();
    if (failed) {
        SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/failed.mp3");
        panelSprite->runAction(eng::Sequence::create({
            eng::MoveBy::create(0.4, {0, -height}),
            eng::Call::create([this] { showResultButtons(); }),
        }));
        return;
    }
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/complete.mp3");
    panelSprite->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.4, {0, -height}),
        eng::MoveBy::create(0.2, {0, 50}),
        eng::MoveBy::create(0.1, {0, -50}),
        eng::Call::create([this] { appleBanner->playAnimation(); }),
        eng::Delay::create(kApplePopSeconds * applesGot),
        eng::Call::create([this] { showResultButtons(); }),
    }));
}

void MazeSucceedLayer::showResultButtons() {
    for (eng::PushButton* button : {homeButton, restartButton, nextButton}) button->setVisible(true);
}

void MazeSucceedLayer::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    if (!buttonsEnabled) return;
    buttonsEnabled = false;
    auto* button = static_cast<eng::PushButton*>(sender);
    button->setEnabled(false);
    std::string name = button->getName();
    button->runAction(eng::Sequence::create({
        GameLayerBase::getJellyAction(),
        eng::Call::create([this, name] { dispatchButtonAction(name); }),
    }));
}

void MazeSucceedLayer::dispatchButtonAction(const std::string& name) {
    if (!delegate) return;
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    if (name == "next") {
        sound->playNextClickedEffect();
        delegate->onFinishNextClicked(!failed);
    } else if (name == "restart") {
        sound->playResetClickedEffect();
        delegate->onFinishRestartClicked();
    }
}

void MazeSucceedLayer::onHomeButtonClicked(eng::Ref* sender, eng::PushButton::Event) {
    if (!buttonsEnabled) return;
    SingleTon<SoundPlayer>::getInstance()->playHomeClickedEffect();
    buttonsEnabled = false;
    static_cast<eng::Node*>(sender)->runAction(eng::Sequence::create({
        GameLayerBase::getJellyAction(),
        eng::Call::create([this] { showDialog(); }),
    }));
}

void MazeSucceedLayer::showDialog() {
    AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle(
        [this](AlertViewLayer* answered, int index) { alertViewClickedButtonAtIndex(answered, index); },
        "Do you want to start over?");
    if (dialog) addChild(dialog, kDialogZOrder, kConfirmDialogTag);
}

void MazeSucceedLayer::alertViewClickedButtonAtIndex(AlertViewLayer* dialog, int index) {
    if (!dialog || dialog->getTag() != kConfirmDialogTag) return;
    if (index == AlertViewLayer::kNoIndex)
        buttonsEnabled = true;
    else if (index == AlertViewLayer::kYesIndex && delegate)
        delegate->onFinishHomeClicked();
}

GameLayerBase* MazeSucceedLayer::sceneLayer() const { return eng::refCast<GameLayerBase>(getParent()); }

void MazeSucceedLayer::onEnter() {
    BaseAdColorLayer::onEnter();
    if (GameLayerBase* scene = sceneLayer()) scene->setNextHidden(false);
}

void MazeSucceedLayer::onExit() {
    if (GameLayerBase* scene = sceneLayer()) scene->setNextHidden(true);
    BaseAdColorLayer::onExit();
}

bool MazeSucceedLayer::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }
