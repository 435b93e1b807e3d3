/*
 * Follows a two-picture start tip from above the screen to its removal. Both pictures wait one
 * screen height over the centre; the first falls, rests and is removed before the second falls,
 * rests and shrinks. The checks sample one continuous timeline, so changing a wait shifts every
 * later check.
 */
#include <gtest/gtest.h>

#include "Items/ReadyGoTip.h"
#include "PopupStage.h"
#include "Utils/WKVisibleRect.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;

class ReadyGoTipTest : public ::testing::Test {
protected:
    stage::PopupStage stage;
};

TEST_F(ReadyGoTipTest, IsTransparentWithBothPicturesAbove) {
    ReadyGoTip* tip = ReadyGoTip::create();
    eng::Vec2 above = WKVisibleRect::getCenterOfScene() + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height);
    EXPECT_EQ(tip->getOpacity(), 0);
    EXPECT_EQ(tip->getReadySprite()->getPosition(), above);
    EXPECT_EQ(tip->getGoSprite()->getPosition(), above);
}

TEST_F(ReadyGoTipTest, ReadyRestsAtTheCentreThenLeavesBeforeGoFalls) {
    ReadyGoTip* tip = ReadyGoTip::create();
    // The tip removes itself from the scene at the end. This reference keeps it alive so that its
    // parent can still be read afterwards.
    eng::RefPtr<ReadyGoTip> keep(tip);
    tip->ShowInNode(stage.scene);
    stage.engine.advance(0.3);
    EXPECT_EQ(tip->getReadySprite()->getPosition(), WKVisibleRect::getCenterOfScene());
    stage.engine.advance(1.0);  // 1.3 s
    EXPECT_EQ(tip->getReadySprite()->getPosition(), WKVisibleRect::getCenterOfScene());
    stage.engine.advance(0.25);  // 1.55 s
    EXPECT_EQ(tip->getReadySprite(), nullptr);
    stage.engine.advance(0.25);  // 1.8 s
    EXPECT_EQ(tip->getGoSprite()->getPosition(), WKVisibleRect::getCenterOfScene());
    stage.engine.advance(0.65);  // 2.45 s, shrinking
    EXPECT_LT(tip->getGoSprite()->getScale(), 1.0f);
    stage.engine.advance(0.4);
    EXPECT_EQ(tip->getParent(), nullptr);
}

}  // namespace
