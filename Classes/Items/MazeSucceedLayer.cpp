/*
 * Ends a maze level with a panel that drops from above the screen, and passes the chosen button on
 * to the delegate. initWithCount decides between failure and success and places everything;
 * showInNode then runs the matching sequence on the panel, and the buttons appear as its last
 * step. On success the sequence first lets the apple banner play. A press bounces the button and
 * only then calls dispatchButtonAction.
 */
#include "Items/MazeSucceedLayer.h"

#include "Items/AppleBanner.h"
#include "Items/MazeFinishedDelegate.h"
#include "Items/OverlayPicture.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
// Time allowed for each apple won before the buttons appear.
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
    addRestartAndHome();
    // The failure mark travels in the apple count. In that case no banner is made and appleBanner
    // stays null, so only the success sequence may use it.
    failed = got == kFailed;
    if (failed) {
        panelSprite = overlayPicture("ui/publish/failed.png");
    } else {
        panelSprite = overlayPicture("ui/5maze/well_dome_1.png");
        appleBanner = AppleBanner::createWithCount(count, got);
        // A success panel without its banner is not shown: the whole creation fails.
        if (!appleBanner) return false;
        appleBanner->setAnchorPoint({0.5f, 0.5f});
        const eng::Size& panel = panelSprite->getContentSize();
        // In the panel's own space, since the banner is its child: on a 600 x 500 panel it is
        // centred at (300, 150).
        appleBanner->setPosition({panel.width / 2, panel.height * 0.3f});
        panelSprite->addChild(appleBanner);
    }
    panelSprite->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(panelSprite, 0);
    addNextInCorner();
    placeButtons(panelSprite, failed ? 0.4f : 0.45f);
    for (eng::PushButton* button : {restartButton, homeButton, nextButton}) button->setVisible(false);
    // Must follow placeButtons, which is given the panel at its resting place. showInNode lowers
    // it by the same height.
    panelSprite->setPositionY(panelSprite->getPositionY() + visibleHeight());
    return true;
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
    // The drop and bounce take 0.7 s and end at the centre. With 3 apples the delay is 1.2 s, so
    // the buttons come after 1.9 s; with none they follow the landing at once.
    panelSprite->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.4, {0, -height}),
        eng::MoveBy::create(0.2, {0, 50}),
        eng::MoveBy::create(0.1, {0, -50}),
        eng::Call::create([this] { appleBanner->playAnimation(); }),
        eng::Delay::create(kApplePopSeconds * applesGot),
        eng::Call::create([this] { showResultButtons(); }),
    }));
}

// The first press blocks every other; the delegate then changes the scene.
void MazeSucceedLayer::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    // buttonsEnabled is shared by the buttons, so a press on another one during the bounce is
    // dropped as well.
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
        // The delegate expects a win flag, the opposite of failed.
        delegate->onFinishNextClicked(!failed);
    } else if (name == "restart") {
        sound->playResetClickedEffect();
        delegate->onFinishRestartClicked();
    }
}
