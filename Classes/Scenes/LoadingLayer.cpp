/*
 * Lays out a waiting page around a car and leaves it by a one-shot timer that asks SceneManager
 * for the map. The car comes first because its box and height give the places of the exhaust and
 * the loading picture, and the two loops start last because they read the sprite members.
 */
#include "Scenes/LoadingLayer.h"

#include "Items/CarItem.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Scenes/WaitingSteps.h"
#include "Utils/WKVisibleRect.h"
#include "base/Autoreleased.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kOffgasZOrder = 2;
constexpr int kLoadingZOrder = 3;
constexpr int kCarZOrder = 5;
}  // namespace

LoadingLayer* LoadingLayer::create() {
    return eng::autoreleasedIfInit(new LoadingLayer(), [](LoadingLayer* page) { return page->init(); });
}

eng::Scene* LoadingLayer::scene() { return sceneWith(create()); }

bool LoadingLayer::init() {
    if (!initWithBgFileName("2loading/bg.jpg", true)) return false;
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    car = CarItem::createWithString("2loading", "2loading/wheel.png");
    // Without the car the other pictures keep their places about the centre.
    eng::Rect carBox{centre, {0, 0}};
    if (car) {
        car->setAnchorPoint({0.5f, 0.5f});
        car->setPosition(centre);
        car->rollingStatic();
        addChild(car, kCarZOrder);
        // Read only after the anchor and position are set, since both move the box.
        carBox = car->getBoundingBox();
    }
    double height = car ? car->getContentSize().height : 0;
    // For a car 200 high centred at y 384 this is 384 - 100 - 10 = 274; without a car it is 374.
    // The picture hangs from this point by its top edge.
    eng::Vec2 underCar = centre + eng::Vec2(0, static_cast<float>(-height / 2 - 10));
    loadingSprite = WaitingSteps::addPicture(this, "2loading/loading_1.png", {0.5f, 1}, underCar, kLoadingZOrder);
    eng::Vec2 exhaust = carBox.origin + eng::Vec2(60, 100);
    offgasSprite = WaitingSteps::addPicture(this, "2loading/offgas_1.png", {1, 1}, exhaust, kOffgasZOrder);
    runOffgasAnimation();
    runLoadingAniamtion();
    scheduleOnce([this](float dt) { gotoMainMenu(dt); }, "gotoMainMenu", kShownSeconds);
    setHomeHidden(false);
    return true;
}

void LoadingLayer::runOffgasAnimation() { WaitingSteps::loop(offgasSprite, "2loading/offgas_", 3); }
void LoadingLayer::runLoadingAniamtion() { WaitingSteps::loop(loadingSprite, "2loading/loading_", 4); }

void LoadingLayer::gotoMainMenu(float) { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }
