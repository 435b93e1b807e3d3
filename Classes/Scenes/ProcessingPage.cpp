#include "Scenes/ProcessingPage.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "base/Autoreleased.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr int kOffgasZOrder = 2;
constexpr int kLoadingZOrder = 3;
constexpr int kLogoZOrder = 5;
constexpr float kFrameSeconds = 0.5f;

void loop(eng::Sprite* sprite, const char* prefix, int frames) {
    if (!sprite) return;
    sprite->runAction(eng::Animate::create(
        NumberedFrames::animation(prefix, 1, frames, ".png", kFrameSeconds, eng::Animation::kLoopForever)));
}
}  // namespace

ProcessingPage* ProcessingPage::create() {
    return eng::autoreleasedIfInit(new ProcessingPage(), [](ProcessingPage* page) { return page->init(); });
}

eng::Scene* ProcessingPage::scene() { return sceneWith(create()); }

bool ProcessingPage::init() {
    if (!initWithBgFileName("2loading/bg.jpg", true)) return false;
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    const float top = WKVisibleRect::getPointOfSceneRightUp().y;
    addPicture("2loading/logo.png", {0.5f, 1}, {centre.x + 15, top}, kLogoZOrder);
    offgasSprite = addPicture("2loading/animation_1.png", {0.5f, 0.5f}, centre, kOffgasZOrder);
    loadingSprite = addPicture("2loading/loading_1.png", {0.5f, 1}, centre + eng::Vec2(0, -100), kLoadingZOrder);
    runOffgasAnimation();
    runLoadingAniamtion();
    scheduleOnce([this](float dt) { gotoMainMenu(dt); }, "gotoMainMenu", kShownSeconds);
    setHomeHidden(false);
    return true;
}

eng::Sprite* ProcessingPage::addPicture(const char* file, const eng::Vec2& anchor, const eng::Vec2& position, int z) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    addChild(picture, z);
    return picture;
}

void ProcessingPage::runOffgasAnimation() { loop(offgasSprite, "2loading/animation_", 3); }
void ProcessingPage::runLoadingAniamtion() { loop(loadingSprite, "2loading/loading_", 4); }

void ProcessingPage::gotoMainMenu(float) { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }
