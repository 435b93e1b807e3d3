/*
 * Plays a title entrance on one sequence: the house rises, the car drives in, then the logo and
 * the buttons follow. The sequence runs on the house, or on the layer when there is no house, so
 * the later steps come either way. Presses and the quit question go through TitleSteps with
 * callbacks into this class. On an accepted start the car, if there is one, drives off while a
 * timer waits to change the scene.
 */
#include "Scenes/MainMenu.h"

#include <cmath>

#include "Items/CarItem.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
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
// The house must stay below the ground, which hides it until it rises; the car drives in front of
// both.
constexpr int kHouseZOrder = 2;
constexpr int kGroundZOrder = 3;
constexpr int kCarZOrder = 4;
// The slope the car leaves by, 2.2 degrees downhill.
constexpr double kLeavingAngle = 0.0383972435;

eng::Sprite* addScaledPicture(eng::Node* layer, const char* file, const eng::Vec2& anchor, int z) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return nullptr;
    picture->setScale(WKVisibleRect::getRealDesignScale());
    picture->setAnchorPoint(anchor);
    layer->addChild(picture, z);
    return picture;
}
}  // namespace

MainMenu* MainMenu::create() {
    return eng::autoreleasedIfInit(new MainMenu(), [](MainMenu* menu) { return menu->init(); });
}

eng::Scene* MainMenu::scene() { return sceneWith(create()); }

bool MainMenu::init() {
    if (!initWithBgFileName("1home_page/bg_2.jpg", false)) return false;
    eng::Sprite* house = addGroundAndHouse();
    // Without the house the entrance still runs, on the layer.
    eng::Node* timeline = house ? static_cast<eng::Node*>(house) : this;
    // Zero without a house, so that the move, which then runs on the layer, does not shift the
    // whole screen.
    float rise = house ? house->getContentSize().height : 0;
    // The one-second delay after addCar() equals the length of the car's drive, so the logo comes
    // when the car has arrived.
    timeline->runAction(eng::Sequence::create({
        eng::Delay::create(0.5),
        eng::MoveBy::create(0.5, {0, rise}),
        eng::Call::create([this] { addCar(); }),
        eng::Delay::create(1.0),
        eng::Call::create([this] { addLogo(); }),
    }));
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/startbg.mp3");
    return true;
}

eng::Sprite* MainMenu::addGroundAndHouse() {
    eng::Sprite* ground = addScaledPicture(this, "1home_page/bg_4.png", {0, 0}, kGroundZOrder);
    // The ground is laid on the background's lower left corner, or at zero when there is no
    // background.
    eng::Vec2 groundCorner = getBackground() ? getBackground()->convertToWorldSpace({0, 0}) : eng::Vec2{};
    if (ground) ground->setPosition(groundCorner);
    eng::Sprite* house = addScaledPicture(this, "1home_page/house.png", {0.5f, 1}, kHouseZOrder);
    // Starts hidden behind the ground, its top at the ground's upper edge.
    float groundTop = ground ? ground->getBoundingBox().maxY() : groundCorner.y;
    if (house) house->setPosition({WKVisibleRect::getCenterOfScene().x, groundTop});
    return house;
}

void MainMenu::addCar() {
    car = CarItem::createWithString("1home_page", "1home_page/wheel.png");
    // The entrance goes on without a car; dispatchMenuButton() checks the member again before
    // using it.
    if (!car) return;
    car->setAnchorPoint({0, 0});
    // From 500 left of the visible edge, a drive of 550 leaves the car's left side 50 inside the
    // screen.
    car->setPosition(WKVisibleRect::getOriginalPoint() + eng::Vec2(-500, 0));
    addChild(car, kCarZOrder);
    car->moveWithAnimation(1.0f, {550, 0});
}

// Comes to rest 50 above the visible top.
void MainMenu::addLogo() { TitleSteps::addLogo(this, 50, [this] { addAllButtons(); }); }

void MainMenu::addAllButtons() {
    TitleSteps::addAllButtons(
        this, [this](eng::Ref* sender, eng::PushButton::Event event) { onButtonsClicked(sender, event); });
}

void MainMenu::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    TitleSteps::press(sender, menuButtonsEnabled, getJellyAction(),
                      [this](eng::PushButton* button) { dispatchMenuButton(button); });
}

void MainMenu::dispatchMenuButton(eng::PushButton* button) {
    TitleSteps::dispatch(button, [this] {
        // On a width of 1024 the car goes 1024 to the right and about 39 down, since the sine of
        // the angle is about 0.0384.
        double width = WKVisibleRect::getGlvisibleSize().width;
        if (car)
            car->moveWithAnimation(1.0f, {static_cast<float>(width), static_cast<float>(-width * std::sin(kLeavingAngle))});
        // Waits as long as the car's one-second drive, and the same time when there is no car.
        scheduleOnce([this](float dt) { changeScene(dt); }, "changeScene", 1.0);
    });
}

void MainMenu::changeScene(float) { SingleTon<SceneManager>::getInstance()->gotoChoosePerson(); }

void MainMenu::onKeyBackClicked() {
    TitleSteps::addQuitDialog(this, [this](AlertViewLayer* dialog, int index) { onExitClicked(dialog, index); });
}

void MainMenu::onExitClicked(AlertViewLayer*, int index) { TitleSteps::quitOnYes(index); }
