/*
 * Shows a logo and two looping animations, then moves on by itself. init() places the pictures,
 * keeps the two animated sprites in fields, starts their loops and schedules one call of
 * gotoMainMenu(). A failed init() makes create() give null, which sceneWith() passes on as a null
 * scene.
 */
#include "Scenes/ProcessingPage.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Scenes/WaitingSteps.h"
#include "Utils/WKVisibleRect.h"
#include "base/Autoreleased.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kOffgasZOrder = 2;
constexpr int kLoadingZOrder = 3;
constexpr int kLogoZOrder = 5;
}  // namespace

ProcessingPage* ProcessingPage::create() {
    return eng::autoreleasedIfInit(new ProcessingPage(), [](ProcessingPage* page) { return page->init(); });
}

eng::Scene* ProcessingPage::scene() { return sceneWith(create()); }

bool ProcessingPage::init() {
    if (!initWithBgFileName("2loading/bg.jpg", true)) return false;
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    const float top = WKVisibleRect::getPointOfSceneRightUp().y;
    // The anchor is the middle of the top edge, so the logo hangs from the visible top whatever
    // its height.
    WaitingSteps::addPicture(this, "2loading/logo.png", {0.5f, 1}, {centre.x + 15, top}, kLogoZOrder);
    offgasSprite = WaitingSteps::addPicture(this, "2loading/animation_1.png", {0.5f, 0.5f}, centre, kOffgasZOrder);
    loadingSprite = WaitingSteps::addPicture(this, "2loading/loading_1.png", {0.5f, 1}, centre + eng::Vec2(0, -100),
                                             kLoadingZOrder);
    // Both loops read the sprite fields, so they can start only after the pictures above have been
    // assigned.
    runOffgasAnimation();
    runLoadingAniamtion();
    scheduleOnce([this](float dt) { gotoMainMenu(dt); }, "gotoMainMenu", kShownSeconds);
    setHomeHidden(false);
    return true;
}

void ProcessingPage::runOffgasAnimation() { WaitingSteps::loop(offgasSprite, "2loading/animation_", 3); }
void ProcessingPage::runLoadingAniamtion() { WaitingSteps::loop(loadingSprite, "2loading/loading_", 4); }

void ProcessingPage::gotoMainMenu(float) { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }
