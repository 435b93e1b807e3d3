#include "Scenes/HomeScene.h"

#include <string>

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "WKSystemFunction.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "director/Director.h"
#include "sprite/Animation.h"
#include "sprite/NineSliceSprite.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kFigureZOrder = 1;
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
}  // namespace

HomeScene* HomeScene::create() {
    return eng::autoreleasedIfInit(new HomeScene(), [](HomeScene* home) { return home->init(); });
}

eng::Scene* HomeScene::scene() { return sceneWith(create()); }

bool HomeScene::init() {
    if (!initWithBgFileName("1home_page/bg.jpg", false)) return false;
    runAction(eng::Sequence::create({
        eng::Delay::create(0.5),
        eng::Call::create([this] { addAngle(); }),
        eng::Delay::create(1.0),
        eng::Call::create([this] { addLogo(); }),
    }));
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/startbg.mp3");
    return true;
}

void HomeScene::addAngle() {
    eng::Sprite* figure = eng::Sprite::create("1home_page/animation_1.png");
    if (!figure) return;
    eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    figure->setPosition({origin.x - 550, centre.y - 150});
    addChild(figure, kFigureZOrder);
    eng::Animation* flight = NumberedFrames::animation("1home_page/animation_", 1, 4, ".png", 0.1f, 5);
    flight->setRestoreOriginalFrame(true);
    float across = WKVisibleRect::getGlvisibleSize().width / 2 + 350;
    figure->runAction(eng::Together::create({eng::Animate::create(flight), eng::MoveBy::create(2.0, {across, 0})}));
}

void HomeScene::addLogo() {
    eng::Sprite* logo = eng::Sprite::create("1home_page/logo.png");
    if (!logo) return;
    logo->setAnchorPoint({0.5f, 0});
    logo->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getPointOfSceneLeftUp().y});
    addChild(logo, kLogoZOrder);
    float height = logo->getContentSize().height;
    logo->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.5, {0, -10 - height}),
        eng::MoveBy::create(0.2, {0, 50}),
        eng::MoveBy::create(0.1, {0, -50}),
        eng::MoveBy::create(0.2, {0, 10}),
        eng::MoveBy::create(0.1, {0, -10}),
        eng::Call::create([this] { addAllButtons(); }),
    }));
}

eng::PushButton* HomeScene::addTitleButton(const char* picture, const char* name) {
    eng::PushButton* button = UiHelper::getButton(picture, picture);
    if (!button) return nullptr;
    button->setHandler(eng::PushButton::Event::ReleasedInside,
                       [this](eng::Ref* sender, eng::PushButton::Event event) { onButtonsClicked(sender, event); });
    button->setZoomOnTouchDown(false);
    button->setName(name);
    addChild(button, kButtonZOrder);
    return button;
}

void HomeScene::addAllButtons() {
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    if (eng::PushButton* start = addTitleButton("ui/publish/play.png", "start")) {
        start->setPosition(centre);
        start->setScale(0);
        start->runAction(eng::Sequence::create({
            scaleAndTurn(0.5, 1.1f, 360),
            scaleAndTurn(0.3, 0.5f, -360),
            scaleAndTurn(0.5, 1.0f, 360),
        }));
    }
    eng::PushButton* sound = addTitleButton(soundPicture(), "sound");
    eng::PushButton* more = addTitleButton("ui/publish/more.png", "more");
    // Both places use the sound button's width, "more" included.
    double soundWidth = sound ? sound->getContentSize().width : 0;
    double half = (static_cast<double>(WKVisibleRect::getGlvisibleSize().width) - 100) / 2 - 1.5 * soundWidth;
    float y = WKVisibleRect::getOriginalPoint().y + 100;
    if (sound) sound->setPosition({static_cast<float>(centre.x - half), y});
    if (more) more->setPosition({static_cast<float>(centre.x + half), y});
}

void HomeScene::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    auto* button = static_cast<eng::PushButton*>(sender);
    if (button->getNumberOfRunningActions() > 0) return;
    if (!homeButtonsEnabled) return;
    homeButtonsEnabled = false;
    button->runAction(eng::Sequence::create({
        getJellyAction(),
        eng::Call::create([this, button] { dispatchHomeButton(button); }),
        eng::Delay::create(kReenableSeconds),
        eng::Call::create([this] { homeButtonsEnabled = true; }),
    }));
}

void HomeScene::dispatchHomeButton(eng::PushButton* button) {
    eng::log("start button clicked!");
    const std::string& name = button->getName();
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    if (name == "start") {
        button->setEnabled(false);
        sound->playStartClickedEffect();
        scheduleOnce([this](float dt) { changeScene(dt); }, "changeScene", 0);
    } else if (name == "more") {
        WKSystemFunction().showMoreGame();
    } else if (name == "sound") {
        sound->switchVolume();
        for (auto state : {eng::PushButton::State::Highlighted, eng::PushButton::State::Disabled,
                           eng::PushButton::State::Normal})
            if (eng::NineSliceSprite* picture = eng::NineSliceSprite::create(soundPicture()))
                button->setBackground(state, picture);
    }
}

void HomeScene::changeScene(float) { SingleTon<SceneManager>::getInstance()->gotoChoosePerson(); }

void HomeScene::onKeyBackClicked() {
    AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle(
        [this](AlertViewLayer* answered, int index) { onExitClicked(answered, index); },
        "Are you sure you want to quit the game?");
    if (dialog) addChild(dialog, kQuitDialogZOrder);
}

void HomeScene::onExitClicked(AlertViewLayer*, int index) {
    if (index != AlertViewLayer::kYesIndex) return;
    WKSystemFunction().endAnalytics();
    eng::Director::instance().endRunLoop();
}
