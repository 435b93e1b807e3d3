/*
 * Follows the opening page from the scene manager's request to the title. It checks the picture
 * first, then steps the clock across the half-second mark, where the page sends its news request
 * and the title replaces it without a transition. The captured log is what proves that the request
 * went out once.
 */
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "Scenes/LoadingPage.h"
#include "Scenes/SceneManager.h"
#include "Utils/WKVisibleRect.h"
#include "sprite/ColorLayer.h"
#include "sprite/Sprite.h"

namespace {

using eng::Director;
using namespaceWK::WKVisibleRect;

TEST(LoadingPage, ShowsTheLogoOnBlueThenAsksForTheNewsOnceAndCutsToTheTitle) {
    screens::ScreenStage stage;
    screens::layOut({1920, 1080});
    kit::CapturedLog log;
    SingleTon<SceneManager>::getInstance()->gotoLoadingPage();
    // The requested page is read as the running scene only after a step of the engine.
    stage.engine.step();
    ASSERT_EQ(screens::screenOf(Director::instance().getRunningScene()), "LoadingPage");

    eng::Node* page = screens::layerOf(Director::instance().getRunningScene());
    eng::ColorLayer* blue = nullptr;
    eng::Sprite* logo = nullptr;
    for (eng::Node* child : page->getChildren()) {
        // The null tests keep the first child of each type, so later ones cannot replace it.
        if (!blue) blue = eng::refCast<eng::ColorLayer>(child);
        if (!logo) logo = eng::refCast<eng::Sprite>(child);
    }
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(blue->getColor(), (eng::Color3B{85, 178, 245}));
    EXPECT_EQ(blue->getContentSize(), eng::Size(2000, 2000));
    // A 2000 x 2000 layer with its corner at the world origin covers the whole 1920 x 1080 frame.
    EXPECT_EQ(blue->convertToWorldSpace({0, 0}), eng::Vec2(0, 0));
    EXPECT_EQ(logo->getPosition(), WKVisibleRect::getCenterOfScene());

    // The checks stand on both sides of 0.5 s: nothing has been sent by about 0.47 s, and by about
    // 0.57 s the request is out and the title is running.
    stage.engine.advance(0.45);
    EXPECT_EQ(screens::bridgeRequests(log, "doNewsBlast"), 0);
    EXPECT_EQ(screens::screenOf(Director::instance().getRunningScene()), "LoadingPage");
    stage.engine.advance(0.1);
    EXPECT_EQ(screens::bridgeRequests(log, "doNewsBlast"), 1);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(screens::screenOf(Director::instance().getRunningScene()), "HomeScene");
    // Another second shows that the request does not repeat once the page has gone.
    stage.engine.advance(1.0);
    EXPECT_EQ(screens::bridgeRequests(log, "doNewsBlast"), 1);
}

}  // namespace
