/*
 * Runs the loading page on simulated time and checks its layout, its two looping animations and
 * its automatic move to the map. Each test calls show first, which fills the screen pointer that
 * the checks read.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/ProcessingPage.h"
#include "Scenes/SceneManager.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/WKVisibleRect.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "ui/PushButton.h"

namespace {

using eng::Director;
using screens::showing;
using namespaceWK::WKVisibleRect;

class ProcessingPageTest : public screens::ScreenTest<ProcessingPage> {
protected:
    // Enters through the scene manager; the step gives the director a frame to make the new scene
    // current before takeRunningScreen fetches it.
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoLoading();
        stage->engine.step();
        takeRunningScreen();
    }
};

TEST_F(ProcessingPageTest, GoesToTheMapAfterFourAndAHalfSecondsWithHomeHidden) {
    show();
    ASSERT_NE(screen->getHomeButton(), nullptr);
    EXPECT_FALSE(screen->getHomeButton()->isVisible());
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    EXPECT_EQ(screen->getOffgasSprite()->getPosition(), centre);
    EXPECT_EQ(screen->getLoadingSprite()->getPosition(), centre + eng::Vec2(0, -100));
    EXPECT_EQ(screen->getLoadingSprite()->getAnchorPoint(), eng::Vec2(0.5f, 1));
    stage->engine.advance(4.4);
    EXPECT_FALSE(Director::instance().isInTransition());
    // 4.4 + 0.15 = 4.55 s, so the two checks close in on the change at 4.5 s.
    stage->engine.advance(0.15);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
    EXPECT_FALSE(screen->getHomeButton()->isVisible());
}

TEST_F(ProcessingPageTest, AnimationsLoopEveryOneAndAHalfAndEveryTwoSeconds) {
    show();
    // Each picture lasts 0.5 s and each time falls in the middle of one. At 2.25 the three-picture
    // loop is 0.75 s into its second round, giving picture 2, and the four-picture loop 0.25 s,
    // giving picture 1.
    const struct {
        double at;
        int offgas, loading;
    } moments[] = {{0.25, 1, 1}, {0.75, 2, 2}, {1.25, 3, 3}, {1.75, 1, 4}, {2.25, 2, 1}, {3.25, 1, 3}};
    for (const auto& m : moments) {
        until(m.at);
        EXPECT_TRUE(showing(screen->getOffgasSprite(), "2loading/animation_" + std::to_string(m.offgas) + ".png"))
            << m.at;
        EXPECT_TRUE(showing(screen->getLoadingSprite(), "2loading/loading_" + std::to_string(m.loading) + ".png"))
            << m.at;
    }
}

TEST_F(ProcessingPageTest, StartOverDialogHoldsTheTimerUntilAnsweredNo) {
    show();
    stage->engine.advance(1.0);
    stage->engine.backKey();
    stage->engine.advance(2.0);
    auto* dialog = eng::refCast<AlertViewLayer>(screen->getChildByTag(kConfirmDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(screen->getPauseDepth(), 1);
    stage->engine.tap(screens::centreOf(dialog->getNoButton()));
    // Answered and resumed at 3.3 s with 3.4 s left: the map at 6.7 s.
    stage->engine.advance(3.65);
    // The waits add up to about 6.65 s here and 6.75 s after the next one, on either side of 6.7.
    EXPECT_FALSE(Director::instance().isInTransition());
    stage->engine.advance(0.1);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

}  // namespace
