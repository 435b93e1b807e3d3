/*
 * Plays the title entrance as a timed chain: init() starts the music and one sequence that brings
 * in the figure, then the logo, and the logo step is handed the callback that adds the buttons.
 * Presses, the quit question and its answer go through TitleSteps, which gets lambdas leading back
 * into this class. An accepted start ends in changeScene(), which asks SceneManager for the next
 * screen.
 */
#include "Scenes/HomeScene.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kFigureZOrder = 1;
}  // namespace

HomeScene* HomeScene::create() {
    return eng::autoreleasedIfInit(new HomeScene(), [](HomeScene* home) { return home->init(); });
}

eng::Scene* HomeScene::scene() { return sceneWith(create()); }

bool HomeScene::init() {
    // Without the background nothing else is begun, neither the entrance nor the music.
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
    // Starts 550 left of the visible edge and moves by half the width plus 350. On a width of 1024
    // that is 862, from -550 to 312, which is 200 short of the centre.
    figure->setPosition({origin.x - 550, centre.y - 150});
    addChild(figure, kFigureZOrder);
    // Four frames of 0.1 s, five times over, make 2 s, the length of the move below; change one
    // and the other must follow.
    eng::Animation* flight = NumberedFrames::animation("1home_page/animation_", 1, 4, ".png", 0.1f, 5);
    flight->setRestoreOriginalFrame(true);
    float across = WKVisibleRect::getGlvisibleSize().width / 2 + 350;
    figure->runAction(eng::Together::create({eng::Animate::create(flight), eng::MoveBy::create(2.0, {across, 0})}));
}

// Comes to rest 10 below the visible top.
void HomeScene::addLogo() { TitleSteps::addLogo(this, -10, [this] { addAllButtons(); }); }

void HomeScene::addAllButtons() {
    TitleSteps::addAllButtons(
        this, [this](eng::Ref* sender, eng::PushButton::Event event) { onButtonsClicked(sender, event); });
}

void HomeScene::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    TitleSteps::press(sender, homeButtonsEnabled, getJellyAction(),
                      [this](eng::PushButton* button) { dispatchHomeButton(button); });
}

void HomeScene::dispatchHomeButton(eng::PushButton* button) {
    // A zero delay leaves the scene change to the scheduler instead of making it inside the
    // button's own callback.
    TitleSteps::dispatch(button, [this] { scheduleOnce([this](float dt) { changeScene(dt); }, "changeScene", 0); });
}

void HomeScene::changeScene(float) { SingleTon<SceneManager>::getInstance()->gotoChoosePerson(); }

void HomeScene::onKeyBackClicked() {
    TitleSteps::addQuitDialog(this, [this](AlertViewLayer* dialog, int index) { onExitClicked(dialog, index); });
}

void HomeScene::onExitClicked(AlertViewLayer*, int index) { TitleSteps::quitOnYes(index); }
