/*
 * Drives the plug box by touch and checks its wires, sparks, shaking and closing sequence. A touch
 * that begins on a half selects that wire and side, and it joins the wire only if it ends on the
 * same wire's other half. The third join sets off timed star bursts, after which the box calls
 * back once and leaves its parent. Most tests use the box alone on a layer; the last puts it on
 * the cleaning scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CleaningStage.h"
#include "Items/PlugBoxItem.h"
#include "Scenes/CleanUpFactory.h"
#include "Utils/UiHelper.h"
#include "action/Action.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

namespace {

using eng::Vec2;

// The box alone on a layer, popped open.
class PlugBox : public ::testing::Test {
protected:
    PlugBox() {
        host = eng::Layer::create();
        box = PlugBoxItem::create();
        box->setCallBack([this] { ++callbacks; });
        host->addChild(box, 91);
        stage.show(host);
        // Lets the opening finish, since on() computes touch points from where the halves are at
        // that moment.
        stage.engine.advance(0.5);
    }
    // The world centre of a half's box, or a point of it at fractions of its size.
    Vec2 on(int k, int side, float fx = 0.5f, float fy = 0.5f) const {
        eng::Sprite* half = box->getHalf(k, side);
        const eng::Size size = half->getContentSize();
        return half->convertToWorldSpace({size.width * fx, size.height * fy});
    }
    void drag(Vec2 from, Vec2 to) {
        stage.engine.touchBegan(from);
        stage.engine.touchMoved(to);
        stage.engine.touchEnded(to);
    }
    int bursts() const {
        int n = 0;
        for (eng::Node* node : box->getBanner()->getChildren()) n += eng::refCast<eng::ParticleSystem>(node) != nullptr;
        return n;
    }

    cleaning::CleaningStage stage;
    eng::Layer* host = nullptr;
    PlugBoxItem* box = nullptr;
    int callbacks = 0;
};

TEST_F(PlugBox, AWireJoinsOnlyFromOneHalfToItsOtherHalf) {
    EXPECT_NE(box->getBanner()->getChildByName("hand1"), nullptr);
    drag(on(2, 1), on(3, 2, 0.1f));  // wire 2's left to wire 3's right
    EXPECT_FALSE(box->isJoined(2));
    EXPECT_FALSE(box->isJoined(3));
    EXPECT_EQ(box->getBanner()->getChildByName("hand1"), nullptr);
    EXPECT_EQ(box->getHalf(2, 1)->getNumberOfRunningActions(), 0u);
    drag(on(1, 1), on(1, 1, 0.2f));  // the same half
    EXPECT_FALSE(box->isJoined(1));
    drag(on(1, 1), on(1, 2));
    EXPECT_TRUE(box->isJoined(1));
    // The state is ten times the wire plus the side of the half where the touch began: 11 is wire
    // 1, side 1, and 22 below is wire 2, side 2. It can still be read after the touch ends.
    EXPECT_EQ(box->getTouchState(), 11);
    drag(on(2, 2), on(2, 1));
    EXPECT_TRUE(box->isJoined(2));
    EXPECT_EQ(box->getTouchState(), 22);
}

TEST_F(PlugBox, APointInTwoWiresTakesTheFirstAndAJoinedPlaceTakesNothing) {
    // The bottom edge of wire 2's right half runs inside wire 1's right half.
    const Vec2 shared = on(2, 2, 0.3f, 0.0f) + Vec2{0, 1};
    // Both must hold, or the test says nothing about overlap; a changed layout stops it here.
    ASSERT_TRUE(UiHelper::isPointInNode(box->getHalf(1, 2), shared));
    ASSERT_TRUE(UiHelper::isPointInNode(box->getHalf(2, 2), shared));
    const Vec2 wireOneOnly = on(1, 1);
    // Wire 1 wins the shared point, so the state is 12, not 22, and ending on wire 1's left half
    // completes the join.
    stage.engine.touchBegan(shared);
    EXPECT_EQ(box->getTouchState(), 12);
    stage.engine.touchEnded(wireOneOnly);
    EXPECT_TRUE(box->isJoined(1));
    stage.engine.advance(0.6);
    stage.engine.touchBegan(wireOneOnly);
    EXPECT_EQ(box->getTouchState(), -1);
    EXPECT_EQ(box->getSpark(), nullptr);
    stage.engine.touchEnded(wireOneOnly);
}

TEST_F(PlugBox, WireOnePopsToOnePercentTheOthersToTen) {
    drag(on(1, 1), on(1, 2));
    drag(on(3, 1, 0.5f, 0.9f), on(3, 2, 0.05f));
    // The peak lasts only a moment, so the scale is sampled on each of 45 frames and the largest
    // kept: 1.01 for wire 1, 1.1 for wire 3.
    float largest[2] = {0, 0};
    for (int frame = 0; frame < 45; ++frame) {
        stage.engine.step();
        largest[0] = std::max(largest[0], box->getWire(1)->getScale());
        largest[1] = std::max(largest[1], box->getWire(3)->getScale());
    }
    EXPECT_NEAR(largest[0], 1.01f, 0.001f);
    EXPECT_NEAR(largest[1], 1.1f, 0.001f);
    EXPECT_EQ(box->getWire(1)->getOpacity(), 255);
}

TEST_F(PlugBox, TheThirdJoinBurstsStarsAndClosesTheBoxOnce) {
    drag(on(1, 1), on(1, 2));
    drag(on(2, 1), on(2, 2));
    drag(on(3, 1, 0.5f, 0.9f), on(3, 2, 0.05f));
    stage.engine.advance(0.55);
    EXPECT_EQ(box->getJoinedCount(), 3);
    EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), 1);
    // Each burst lives 0.3 s: count the new ones at each wave.
    const std::vector<std::pair<double, int>> waves{{0.0, 1}, {0.6, 1}, {1.2, 2}, {1.8, 1}};
    // This clock starts 0.55 s after the third join. Each wave is read 0.02 s late, so the stops
    // are 0.02, 0.62, 1.22 and 1.82. The 0.6 s between waves outlasts a burst, so no old one is
    // counted again.
    double now = 0;
    for (const auto& [at, count] : waves) {
        stage.engine.advance(at - now + 0.02);
        now = at + 0.02;
        EXPECT_EQ(bursts(), count) << at;
    }
    // Moves on to 3.45 on the same clock, just before the end; the next 0.1 s must bring both the
    // callback and the removal.
    stage.engine.advance(3.45 - now);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(box->getParent(), host);
    stage.engine.advance(0.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(host->getChildren().empty());
}

TEST_F(PlugBox, ACancelledTouchStopsTheShakeAndTheLoop) {
    stage.engine.touchBegan(on(2, 1));
    stage.engine.advance(0.1);
    EXPECT_GT(box->getHalf(2, 1)->getNumberOfRunningActions(), 0u);
    EXPECT_NE(box->getSpark(), nullptr);
    // A cancel has to still both halves of the wire, though the finger touched only one.
    stage.engine.touchCancelled(on(2, 1));
    EXPECT_EQ(box->getSpark(), nullptr);
    EXPECT_EQ(box->getHalf(2, 1)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(box->getHalf(2, 2)->getNumberOfRunningActions(), 0u);
    EXPECT_GE(stage.callsOf(eng::RecordingBackend::Kind::EffectStopAll), 1);
    EXPECT_FALSE(box->isJoined(2));
}

TEST_F(PlugBox, ASecondFingerLeavesNoSparkBehind) {
    stage.engine.touchBegan(on(1, 1), 0);
    eng::ParticleSystem* spark = box->getSpark();
    ASSERT_NE(spark, nullptr);
    stage.engine.touchBegan(on(2, 1), 1);
    // The second finger must not replace the spark: were the pointer overwritten, the first spark
    // would stay on the box with nothing left to remove it.
    EXPECT_EQ(box->getSpark(), spark);
    stage.engine.touchEnded(on(2, 2), 1);
    EXPECT_FALSE(box->isJoined(2));
    stage.engine.touchEnded(on(1, 2), 0);
    EXPECT_TRUE(box->isJoined(1));
    int sparks = 0;
    for (eng::Node* node : box->getChildren()) sparks += eng::refCast<eng::ParticleSystem>(node) != nullptr;
    EXPECT_EQ(sparks, 0);
}

TEST_F(PlugBox, TheBoxTakesEveryTouchFromWhatLiesUnderIt) {
    int under = 0;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [&under](eng::Touch*, eng::TouchEvent*) { return ++under, true; };
    eng::Node* floor = eng::Node::create();
    host->addChild(floor, 1);
    host->getEventDispatcher()->addListenerWithNode(listener, floor);
    stage.engine.tap({5, 5});
    stage.engine.tap(on(1, 1));
    EXPECT_EQ(under, 0);
    box->removeFromParent();
    // With the box gone the same tap arrives, which shows that the listener works and that the
    // zero above was the box's doing.
    stage.engine.tap({5, 5});
    EXPECT_EQ(under, 1);
}

// On the cleaning scene the box sits under the Home button, which still opens its question.
TEST(PlugBoxOnTheCleaningScreen, HomeStillWorksOverTheBox) {
    cleaning::CleaningStage stage;
    CleanUpFactory* layer = CleanUpFactory::create();
    // Uses the same order, 91, as the fixture, so the Home button has to come before that order to
    // get the tap.
    layer->addChild(PlugBoxItem::create(), 91);
    stage.show(layer);
    stage.engine.advance(1.2);
    eng::Node* home = layer->getHomeButton();
    const eng::Size size = home->getContentSize();
    stage.engine.tap(home->convertToWorldSpace({size.width / 2, size.height / 2}));
    stage.engine.advance(0.8);
    EXPECT_NE(layer->getChildByTag(kConfirmDialogTag), nullptr);
}

}  // namespace
