/*
 * Supplies title screens with their logo, buttons and quit question through static methods that
 * keep no state of their own. The calling layer provides the button handler and the flag that
 * press() uses to hold off further presses. press() plays the squash before it runs the answer it
 * was given; dispatch() holds the usual answers, chosen by the names that addAllButtons() gives
 * the buttons. The sound button's picture is taken from SoundPlayer's state each time it is
 * needed.
 */
#include "Scenes/TitleSteps.h"

#include <string>
#include <utility>

#include "Utils/AlertViewLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "WKSystemFunction.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Log.h"
#include "director/Director.h"
#include "sprite/NineSliceSprite.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kLogoZOrder = 5;
constexpr int kButtonZOrder = 10;
constexpr double kReenableSeconds = 1.0;

const char* soundPicture() {
    return SingleTon<SoundPlayer>::getInstance()->isMusicOpen() ? "ui/publish/sound_on.png"
                                                                : "ui/publish/sound_off.png";
}

eng::IntervalAction* scaleAndTurn(double seconds, float scale, float degrees) {
    return eng::Together::create({eng::ScaleTo::create(seconds, scale), eng::RotateBy::create(seconds, degrees)});
}

eng::PushButton* addTitleButton(eng::Node* layer, const char* picture, const char* name,
                                const eng::PushButton::Handler& onPress) {
    eng::PushButton* button = UiHelper::getButton(picture, picture);
    if (!button) return nullptr;
    button->setHandler(eng::PushButton::Event::ReleasedInside, onPress);
    // press() already animates the button with the action it is given, so the button's own zoom is
    // turned off to keep the two from both changing its scale.
    button->setZoomOnTouchDown(false);
    // dispatch() compares this name, so the two must stay in step.
    button->setName(name);
    layer->addChild(button, kButtonZOrder);
    return button;
}
}  // namespace

void TitleSteps::addLogo(eng::Node* layer, float firstDrop, std::function<void()> landed) {
    eng::Sprite* logo = eng::Sprite::create("1home_page/logo.png");
    if (!logo) return;
    // With the anchor at the middle of the bottom edge, a y at the visible top puts the whole logo
    // just out of view.
    logo->setAnchorPoint({0.5f, 0});
    logo->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getPointOfSceneLeftUp().y});
    layer->addChild(logo, kLogoZOrder);
    float height = logo->getContentSize().height;
    // With a logo 300 high and a firstDrop of 50, the first move is -250, which leaves the top 50
    // of the logo above the edge. The four moves after it add up to zero, so the bounce ends at
    // that same height.
    logo->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.5, {0, firstDrop - height}),
        eng::MoveBy::create(0.2, {0, 50}),
        eng::MoveBy::create(0.1, {0, -50}),
        eng::MoveBy::create(0.2, {0, 10}),
        eng::MoveBy::create(0.1, {0, -10}),
        eng::Call::create(std::move(landed)),
    }));
}

void TitleSteps::addAllButtons(eng::Node* layer, const eng::PushButton::Handler& onPress) {
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    if (eng::PushButton* start = addTitleButton(layer, "ui/publish/play.png", "start", onPress)) {
        start->setPosition(centre);
        start->setScale(0);
        // The turns add up to one full circle, so the button ends upright at its normal size after
        // 1.3 s. Until then press() ignores it, because it still has a running action.
        start->runAction(eng::Sequence::create({
            scaleAndTurn(0.5, 1.1f, 360),
            scaleAndTurn(0.3, 0.5f, -360),
            scaleAndTurn(0.5, 1.0f, 360),
        }));
    }
    eng::PushButton* sound = addTitleButton(layer, soundPicture(), "sound", onPress);
    eng::PushButton* more = addTitleButton(layer, "ui/publish/more.png", "more", onPress);
    // Both places use the sound button's width, "more" included.
    double soundWidth = sound ? sound->getContentSize().width : 0;
    // This is the distance of each button from the centre. With a visible width of 1100 and a
    // button 100 wide it is 500 - 150 = 350, so each button's centre lies 200 inside its edge.
    double half = (static_cast<double>(WKVisibleRect::getGlvisibleSize().width) - 100) / 2 - 1.5 * soundWidth;
    float y = WKVisibleRect::getOriginalPoint().y + 100;
    if (sound) sound->setPosition({static_cast<float>(centre.x - half), y});
    if (more) more->setPosition({static_cast<float>(centre.x + half), y});
}

void TitleSteps::press(eng::Ref* sender, bool& enabled, eng::IntervalAction* jelly,
                       std::function<void(eng::PushButton*)> dispatch) {
    auto* button = static_cast<eng::PushButton*>(sender);
    // This test covers the one button, while the flag below also holds off the other buttons whose
    // handlers share it. As the delay runs on the button too, the button stays busy until the flag
    // is set again.
    if (button->getNumberOfRunningActions() > 0) return;
    if (!enabled) return;
    enabled = false;
    // The flag belongs to the layer, which outlives its buttons' actions.
    button->runAction(eng::Sequence::create({
        jelly,
        eng::Call::create([button, dispatch = std::move(dispatch)] { dispatch(button); }),
        eng::Delay::create(kReenableSeconds),
        eng::Call::create([&enabled] { enabled = true; }),
    }));
}

void TitleSteps::dispatch(eng::PushButton* button, const std::function<void()>& started) {
    eng::log("start button clicked!");
    const std::string& name = button->getName();
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    if (name == "start") {
        // Disabled before the callback, so that a second press cannot start the game again while
        // the screen changes.
        button->setEnabled(false);
        sound->playStartClickedEffect();
        started();
    } else if (name == "more") {
        WKSystemFunction().showMoreGame();
    } else if (name == "sound") {
        // The switch has to come first, since soundPicture() reads the new setting. Each button
        // state then gets a newly made picture; one that cannot be made leaves that state's old
        // picture in place.
        sound->switchVolume();
        for (auto state : {eng::PushButton::State::Highlighted, eng::PushButton::State::Disabled,
                           eng::PushButton::State::Normal})
            if (eng::NineSliceSprite* picture = eng::NineSliceSprite::create(soundPicture()))
                button->setBackground(state, picture);
    }
}

void TitleSteps::addQuitDialog(eng::Node* layer, std::function<void(AlertViewLayer*, int)> answered) {
    AlertViewLayer* dialog =
        AlertViewLayer::createWithDelegateAndTitle(std::move(answered), "Are you sure you want to quit the game?");
    if (dialog) layer->addChild(dialog, kQuitDialogZOrder);
}

void TitleSteps::quitOnYes(int index) {
    if (index != AlertViewLayer::kYesIndex) return;
    // Analytics are ended before the loop is told to stop, while the app is still running.
    WKSystemFunction().endAnalytics();
    eng::Director::instance().endRunLoop();
}
