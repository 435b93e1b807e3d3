/*
 * Checks the banner that announces a maze level by sending three pictures across the screen in
 * turn: level, ready and go. A banner is created for a level, given a callback and put into the
 * scene; the tests then advance the clock to chosen moments and compare picture heights with the
 * marks above, centre and below. Pause and resume reach it as named notifications. At the end the
 * banner leaves its parent, so the tests that look at it over time hold a reference of their own.
 */
#include <gtest/gtest.h>

#include "Items/MazeTipLayer.h"
#include "PopupStage.h"
#include "Utils/WKVisibleRect.h"
#include "base/NotificationCenter.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;
using stage::PopupStage;

class MazeTipLayerTest : public ::testing::Test {
protected:
    MazeTipLayer* showBanner(int level) {
        MazeTipLayer* banner = MazeTipLayer::createWithLevel(level);
        banner->setCallBack([this] { ++calls; });
        banner->ShowinNode(stage.scene);
        return banner;
    }
    // A whole visible height from the centre, while the screen edge is half a height away, so a
    // picture resting here is out of sight.
    static float above() { return WKVisibleRect::getCenterOfScene().y + WKVisibleRect::getGlvisibleSize().height; }
    static float below() { return WKVisibleRect::getCenterOfScene().y - WKVisibleRect::getGlvisibleSize().height; }

    PopupStage stage;
    int calls = 0;
};

TEST_F(MazeTipLayerTest, IsTransparentAndShowsTheLevelsOwnNumber) {
    MazeTipLayer* banner = MazeTipLayer::createWithLevel(3);
    EXPECT_EQ(banner->getOpacity(), 0);
    EXPECT_EQ(banner->getLevelSprite()->getContentSize(), eng::Size(60, 40)) << "ui/5maze/level_3.png";
    for (eng::Sprite* picture : {banner->getLevelSprite(), banner->getReadySprite(), banner->getGoSprite()})
        EXPECT_EQ(picture->getPositionY(), above());
}

TEST_F(MazeTipLayerTest, TheLevelPassesThroughThenReadyThenGo) {
    MazeTipLayer* banner = showBanner(1);
    eng::RefPtr<MazeTipLayer> keep(banner);
    float centre = WKVisibleRect::getCenterOfScene().y;
    stage.engine.advance(0.6);
    EXPECT_EQ(banner->getLevelSprite()->getPositionY(), centre);
    stage.engine.advance(1.0);  // 1.6 s
    EXPECT_EQ(banner->getLevelSprite()->getPositionY(), centre);
    EXPECT_EQ(banner->getReadySprite()->getPositionY(), above()) << "ready waits until 2.0 s";
    stage.engine.advance(0.4);  // 2.0 s
    EXPECT_FLOAT_EQ(banner->getLevelSprite()->getPositionY(), below()) << "out of sight, still there";
    stage.engine.advance(0.3);  // 2.3 s
    EXPECT_EQ(banner->getReadySprite()->getPositionY(), centre);
    stage.engine.advance(1.25);  // 3.55 s
    // The ready picture is dropped once its turn is over and its getter gives null from then on,
    // whereas the level picture stays a child of the banner below the screen.
    EXPECT_EQ(banner->getReadySprite(), nullptr);
    EXPECT_EQ(banner->getGoSprite()->getScale(), 1.0f);
    stage.engine.advance(0.45);  // 4.0 s
    EXPECT_EQ(banner->getGoSprite()->getPositionY(), centre);
    stage.engine.advance(1.0);  // 5.0 s
    EXPECT_EQ(banner->getGoSprite()->getScale(), 1.0f) << "go rests a whole second";
    EXPECT_EQ(banner->getLevelSprite()->getParent(), banner);
}

TEST_F(MazeTipLayerTest, PausedWhileReadyFallsItContinuesFromThereAndCallsBackThatMuchLater) {
    MazeTipLayer* banner = showBanner(1);
    eng::RefPtr<MazeTipLayer> keep(banner);
    stage.engine.advance(2.1);
    eng::NotificationCenter::instance().post("pauseTip");
    // Ready starts falling at 2.0 s and reaches the centre by 2.3 s, so a pause at 2.1 s catches
    // it on the way.
    float ready = banner->getReadySprite()->getPositionY();
    EXPECT_GT(ready, WKVisibleRect::getCenterOfScene().y);
    EXPECT_LT(ready, above());
    stage.engine.advance(10.0);  // 12.1 s
    EXPECT_EQ(banner->getReadySprite()->getPositionY(), ready);
    eng::NotificationCenter::instance().post("resumeTip");
    // The 10 s pause must not count: 15.45 s on the clock is 5.45 s of running time and 15.55 s is
    // 5.55 s, which places the callback at about 5.5 s.
    stage.engine.advance(3.35);  // 15.45 s
    EXPECT_EQ(calls, 0);
    stage.engine.advance(0.1);  // 15.55 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(MazeTipLayerTest, WithoutCallbackItStillLeaves) {
    MazeTipLayer* banner = MazeTipLayer::createWithLevel(1);
    eng::RefPtr<MazeTipLayer> keep(banner);
    banner->ShowinNode(stage.scene);
    stage.engine.advance(5.6);
    EXPECT_EQ(banner->getParent(), nullptr);
}

}  // namespace
