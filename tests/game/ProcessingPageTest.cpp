#include <gtest/gtest.h>

#include <optional>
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

class ProcessingPageTest : public ::testing::Test {
protected:
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoLoading();
        stage->engine.step();
        page = eng::refCast<ProcessingPage>(screens::layerOf(Director::instance().getRunningScene()));
        ASSERT_NE(page, nullptr);
    }

    // Made anew for each case of a table.
    std::optional<screens::ScreenStage> stage{std::in_place};
    ProcessingPage* page = nullptr;
};

TEST_F(ProcessingPageTest, GoesToTheMapAfterFourAndAHalfSecondsWithHomeHidden) {
    show();
    ASSERT_NE(page->getHomeButton(), nullptr);
    EXPECT_FALSE(page->getHomeButton()->isVisible());
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    EXPECT_EQ(page->getOffgasSprite()->getPosition(), centre);
    EXPECT_EQ(page->getLoadingSprite()->getPosition(), centre + eng::Vec2(0, -100));
    EXPECT_EQ(page->getLoadingSprite()->getAnchorPoint(), eng::Vec2(0.5f, 1));
    stage->engine.advance(4.4);
    EXPECT_FALSE(Director::instance().isInTransition());
    stage->engine.advance(0.15);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
    EXPECT_FALSE(page->getHomeButton()->isVisible());
}

TEST_F(ProcessingPageTest, AnimationsLoopEveryOneAndAHalfAndEveryTwoSeconds) {
    show();
    const struct {
        double at;
        int offgas, loading;
    } moments[] = {{0.25, 1, 1}, {0.75, 2, 2}, {1.25, 3, 3}, {1.75, 1, 4}, {2.25, 2, 1}, {3.25, 1, 3}};
    double now = 0;
    for (const auto& m : moments) {
        stage->engine.advance(m.at - now);
        now = m.at;
        EXPECT_TRUE(showing(page->getOffgasSprite(), "2loading/animation_" + std::to_string(m.offgas) + ".png"))
            << m.at;
        EXPECT_TRUE(showing(page->getLoadingSprite(), "2loading/loading_" + std::to_string(m.loading) + ".png"))
            << m.at;
    }
}

TEST_F(ProcessingPageTest, StartOverDialogHoldsTheTimerUntilAnsweredNo) {
    show();
    stage->engine.advance(1.0);
    stage->engine.backKey();
    stage->engine.advance(2.0);
    auto* dialog = eng::refCast<AlertViewLayer>(page->getChildByTag(kConfirmDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(page->getPauseDepth(), 1);
    stage->engine.tap(screens::centreOf(dialog->getNoButton()));
    // Answered and resumed at 3.3 s with 3.4 s left: the map at 6.7 s.
    stage->engine.advance(3.65);
    EXPECT_FALSE(Director::instance().isInTransition());
    stage->engine.advance(0.1);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

}  // namespace
