/*
 * Shows a logo on a plain colour, then runs one delayed call that moves on to the title screen.
 * The delay is an action on the page itself, started at the end of init().
 */
#include "Scenes/LoadingPage.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "WKSystemFunction.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/ColorLayer.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr double kShownSeconds = 0.5;
// Far larger than any visible area, so the blue covers every frame.
constexpr float kBlueSide = 2000;
}  // namespace

LoadingPage* LoadingPage::create() {
    return eng::autoreleasedIfInit(new LoadingPage(), [](LoadingPage* page) { return page->init(); });
}

eng::Scene* LoadingPage::scene() { return sceneWith(create()); }

bool LoadingPage::init() {
    if (!eng::Layer::init()) return false;
    eng::ColorLayer* blue = eng::ColorLayer::create(eng::Color4B{85, 178, 245, 255}, kBlueSide, kBlueSide);
    WKVisibleRect::setPosition(blue, 0, 0, false, true, true, false);
    addChild(blue);
    // The logo is optional: without it the page still shows the blue and moves on in time.
    if (eng::Sprite* logo = UiHelper::AddSprite("ui/logo_party.png", this, 0, 0))
        logo->setPosition(WKVisibleRect::getCenterOfScene());
    runAction(eng::Sequence::create({eng::Delay::create(kShownSeconds), eng::Call::create([this] { _toMain(); })}));
    return true;
}

void LoadingPage::_toMain() {
    // The news is asked for before the title screen, so the request is made while this page is
    // still the one calling.
    WKSystemFunction().showNewsBlast();
    SingleTon<SceneManager>::getInstance()->gotoMainScene();
}
