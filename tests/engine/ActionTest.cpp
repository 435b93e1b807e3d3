/*
 * Runs actions on nodes in a live scene and checks where the nodes end up and on which frame
 * callbacks fire. The harness drives time in steps of a sixtieth of a second, so a duration times
 * 60 gives the expected frame. A test starts an action, notes the current frame if timing matters,
 * moves the harness on with step (frames) or advance (seconds), and then reads the node. End
 * values are often compared exactly, because actions must land on their target and not merely near
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "action/ActionManager.h"
#include "action/BezierTo.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/CameraOrbit.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/JumpTo.h"
#include "action/MirrorX.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/Repeat.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/RotateTo.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/SetVisible.h"
#include "action/Speed.h"
#include "action/Together.h"
#include "base/Log.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "node/Node.h"
#include "node/Scene.h"
#include "sprite/Sprite.h"

namespace {

using namespace eng;

// Gives each test its own harness with a running scene and one plain node in it, so no action is
// left over from another test.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    std::uint64_t frame() { return harness.frame(); }
    // Makes an action that notes the frame it runs on. It keeps a reference to the vector, which
    // must outlive the action.
    Call* mark(std::vector<std::uint64_t>& frames) {
        return Call::create([this, &frames] { frames.push_back(frame()); });
    }

    kit::EngineHarness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// The steps end at 0.58, 0.68 and 0.88 seconds, which is 34.8, 40.8 and 52.8 frames; each callback
// fires on the first whole frame after that.
TEST_F(ActionTest, SequenceCarriesLeftoverTimeSoStepsLandOnTheirFrames) {
    std::vector<std::uint64_t> a, b, c;
    node->runAction(Sequence::create({Delay::create(0.58), mark(a), Delay::create(0.1), mark(b),
                                      Delay::create(0.2), mark(c)}));
    std::uint64_t start = frame();
    harness.step(60);
    EXPECT_EQ(a, std::vector<std::uint64_t>{start + 35});
    EXPECT_EQ(b, std::vector<std::uint64_t>{start + 41});
    EXPECT_EQ(c, std::vector<std::uint64_t>{start + 53});
}

TEST_F(ActionTest, LongPromptTimelineCallsBackOnItsFrame) {
    std::vector<std::uint64_t> done;
    node->runAction(Sequence::create({ScaleTo::create(0.2, 1.2f), ScaleTo::create(0.3, 1.0f), Delay::create(1.5),
                                      FadeTo::fadeOut(0.3), Delay::create(1.0), FadeTo::fadeIn(0.5),
                                      Delay::create(1.5), mark(done)}));
    std::uint64_t start = frame();
    harness.step(400);
    // The durations add up to 5.3 seconds, and 5.3 * 60 = 318. Rounding errors summed over seven
    // steps must not push the callback to frame 319.
    EXPECT_EQ(done, std::vector<std::uint64_t>{start + 318});
}

TEST_F(ActionTest, InstantStepsReachedInOneFrameRunInOrderAndZeroLengthStepsLandOnEndValues) {
    std::vector<std::string> order;
    node->runAction(Sequence::create({Call::create([&] { order.push_back("first"); }), ScaleTo::create(0, 3.0f),
                                      FadeTo::create(0, 40), RotateTo::create(0, 0),
                                      Call::create([&] { order.push_back("second"); })}));
    // Set after runAction but before the first step. From 350 the short way to 0 leads up to 360,
    // yet the node must end on exactly 0.
    node->setRotation(350);
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getOpacity(), 40);
    EXPECT_EQ(node->getRotation(), 0.0f);
}

// An action started from a callback waits for the manager's next pass, so code after runAction
// still sees the node unchanged. Here the timer fires after the manager has run, so even the
// zero-length fade takes effect one frame later.
TEST_F(ActionTest, ActionsNeverStepInsideTheCallThatRunsThem) {
    bool closureRan = false;
    node->scheduleOnce(
        [&](float) {
            node->runAction(Sequence::create({FadeTo::fadeOut(0), Call::create([&] { closureRan = true; })}));
            EXPECT_FALSE(closureRan);
            EXPECT_EQ(node->getOpacity(), 255);
        },
        "contact", 0);
    harness.step();
    EXPECT_FALSE(closureRan) << "the manager ran before the timer in this frame";
    harness.step();
    EXPECT_TRUE(closureRan);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, ConcurrentMovesAddUp) {
    Vec2 start(100, 200);
    node->setPosition(start);
    node->runAction(MoveBy::create(5, {1500, 0}));
    harness.advance(1);
    // Starts while the long move still has four seconds to go. Each action has to add its own
    // share to the position; if either wrote an absolute position, the other's movement would be
    // lost.
    node->runAction(Ease::create(MoveBy::create(0.1, {0, 80}), Easing::ElasticIn, 0.1));
    harness.advance(5);
    EXPECT_NEAR(node->getPositionX(), start.x + 1500, 1e-3);
    EXPECT_NEAR(node->getPositionY(), start.y + 80, 1e-3);
}

TEST_F(ActionTest, MoveToJumpToAndBezierToEndExactlyOnTheirPoint) {
    node->setPosition({81.3f, 586.7f});
    node->runAction(Sequence::create({MoveTo::create(0.7, {443.1f, 330.9f}),
                                      JumpTo::create(0.5, {12.5f, 7.25f}, 100, 1),
                                      BezierTo::create(2.5, {27, 558}, {251, 320}, {443, 330})}));
    harness.advance(0.7);
    EXPECT_EQ(node->getPosition(), Vec2(443.1f, 330.9f));
    harness.advance(0.25);
    // Halfway through the single jump the node is midway between both heights plus the full jump
    // height: 169.075 + 100 = 269.075.
    EXPECT_NEAR(node->getPositionY(), (330.9f + 7.25f) / 2 + 100, 0.5);
    harness.advance(0.25);
    EXPECT_EQ(node->getPosition(), Vec2(12.5f, 7.25f));
    harness.advance(2.5);
    EXPECT_EQ(node->getPosition(), Vec2(443, 330));
}

// A node that counts calls to its position accessors, to show that actions use the virtual methods
// and don't write the position directly.
struct Tracking : Node {
    static Tracking* create() {
        auto* n = new Tracking();
        n->init();
        // Hands the new node to the autorelease pool, so the tests don't delete it.
        n->autorelease();
        return n;
    }
    void setPosition(const Vec2& p) override {
        ++sets;
        Node::setPosition(p);
    }
    Vec2 getPosition() const override {
        ++gets;
        return Node::getPosition() + offset;
    }
    int sets = 0;
    mutable int gets = 0;
    Vec2 offset;
};

TEST_F(ActionTest, MovesGoThroughTheVirtualPositionAccessorsEveryStep) {
    Tracking* body = Tracking::create();
    scene->addChild(body);
    body->runAction(MoveBy::create(0.5, {30, 0}));
    harness.advance(0.5);
    // Half a second is 30 frames, with exactly one write in each. A subclass that overrides
    // setPosition can therefore rely on seeing every step.
    EXPECT_EQ(body->sets, 30);
    EXPECT_GE(body->gets, 30);
}

// The elastic curve dips below zero on its way. At a progress of -0.1 a fade-out from 255 would
// ask for 280.5, so the value has to be limited.
TEST_F(ActionTest, FadeIsClampedWhenAnEaseOvershoots) {
    node->runAction(Ease::create(FadeTo::fadeOut(1.0), Easing::ElasticIn, 0.1));
    for (int i = 0; i < 60; ++i) {
        harness.step();
        ASSERT_LE(node->getOpacity(), 255);
    }
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the curves lying without gaps between Linear and
    // CubicOut, with those up to RateOut taking the first parameter.
    for (int curve = static_cast<int>(Easing::Linear); curve <= static_cast<int>(Easing::CubicOut); ++curve) {
        double parameter = curve <= static_cast<int>(Easing::RateOut) ? 1.5 : 0.3;
        EXPECT_EQ(ease(static_cast<Easing>(curve), parameter, 0.0), 0.0) << "curve " << curve;
        EXPECT_EQ(ease(static_cast<Easing>(curve), parameter, 1.0), 1.0) << "curve " << curve;
    }
    EXPECT_NEAR(ease(Easing::SineOut, 0, 0.5), std::sin(3.14159265358979 / 4), 1e-12);
    EXPECT_NEAR(ease(Easing::BounceOut, 0, 0.5), 0.765625, 1e-12);
    // The rate is used as an exponent: 0.25 to the power 0.5 is 0.5.
    EXPECT_NEAR(ease(Easing::RateIn, 0.5, 0.25), 0.5, 1e-12);
    EXPECT_NEAR(ease(Easing::ExponentialOut, 0, 0.5), 1 - std::pow(2, -5), 1e-12);
    // This curve first pulls back, so its progress is negative early on.
    EXPECT_LT(ease(Easing::BackIn, 0, 0.2), 0.0);
}

TEST_F(ActionTest, BlinkRestoresVisibilityAtTheEndAndWhenStoppedEarly) {
    Blink* blink = Blink::create(1.0, 4);
    node->runAction(blink);
    // Four blinks in a second take 15 frames each, so frame 5 lies in the hidden part of the first
    // one.
    harness.step(5);
    EXPECT_FALSE(node->isVisible());
    node->stopAction(blink);
    EXPECT_TRUE(node->isVisible());
    // The second blink starts on a hidden node and must leave it hidden: what comes back is the
    // state from before the blink, not plain visibility.
    node->setVisible(false);
    node->runAction(Blink::create(1.0, 2));
    harness.advance(1.0);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RepeatRunsRoundsBackToBackAndAnActionCanRunAgain) {
    std::vector<std::uint64_t> rounds;
    auto* round = Sequence::create({Delay::create(0.25), mark(rounds)});
    node->runAction(Repeat::create(round, 3));
    std::uint64_t start = frame();
    harness.advance(1);
    EXPECT_EQ(rounds, (std::vector<std::uint64_t>{start + 15, start + 30, start + 45}));

    // Holds a reference so that the action survives the end of its first run. The second run
    // starts afresh from the node's current 90 degrees and adds another 90.
    RefPtr<RotateBy> spin(RotateBy::create(0.5, 90));
    node->runAction(spin.get());
    harness.advance(0.5);
    node->runAction(spin.get());
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
}

TEST_F(ActionTest, SpeedScalesFreezesAndRunsAnEndlessActionBackwards) {
    Speed* speed = Speed::create(RepeatForever::create(RotateBy::create(1.0, 360)), 2);
    node->runAction(speed);
    harness.advance(0.25);
    // A quarter second at double speed is half a turn.
    EXPECT_NEAR(node->getRotation(), 180, 1e-3);
    speed->setSpeed(0);
    harness.advance(1);
    EXPECT_NEAR(node->getRotation(), 180, 1e-3);
    speed->setSpeed(-1);
    harness.advance(0.75);
    // Going back for 0.75 seconds takes 270 from 180, leaving -90. Adding 720 keeps fmod's result
    // positive: 630 leaves 270.
    EXPECT_NEAR(std::fmod(node->getRotation() + 720, 360.0f), 270, 1e-2);

    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Speed::create(MoveBy::create(1, {100, 0}), -1));
    harness.advance(1);
    // A finite action run backwards from its start has nowhere to go and stays at its starting
    // point.
    EXPECT_EQ(other->getPositionX(), 0);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndTogetherLastsAsLongAsItsLongestPart) {
    node->setRotation(350);
    std::vector<std::uint64_t> done;
    node->runAction(Sequence::create({Together::create({RotateTo::create(0.5, 10), ScaleTo::create(1.0, 2.0f)}),
                                      mark(done)}));
    std::uint64_t start = frame();
    harness.advance(0.25);
    // The short way from 350 to 10 is 20 degrees up through 360, so half the time gives 360. At
    // the end the value is 10, not 370.
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
    harness.advance(1);
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(done, std::vector<std::uint64_t>{start + 60});
}

TEST_F(ActionTest, CameraOrbitSquashesEdgeOnAtNinetyDegrees) {
    node->runAction(CameraOrbit::create(0.35, 1, 0, 0, 90, 0, 0));
    harness.advance(0.35);
    EXPECT_NEAR(node->getSquashX(), 0, 1e-6);
    // Starts at -90 and turns by 90, so it ends at 0 degrees, facing front at full width.
    node->runAction(CameraOrbit::create(0.35, 1, 0, -90, 90, 0, 0));
    harness.advance(0.35);
    EXPECT_EQ(node->getSquashX(), 1);
}

TEST_F(ActionTest, MirrorTakesTheValueFixedWhenTheSequenceWasBuilt) {
    Sprite* card = Sprite::create();
    scene->addChild(card);
    // The argument is worked out here, while the card is unflipped, so true is stored. Flipping
    // the card afterwards must not change it; reading the card again at run time would turn it
    // back.
    auto* flip = Sequence::create({Delay::create(0.1), MirrorX::create(!card->isFlippedX())});
    card->setFlippedX(true);
    card->runAction(flip);
    harness.advance(0.1);
    EXPECT_TRUE(card->isFlippedX());
}

TEST_F(ActionTest, RunningCountIncludesPausedAndHeldActionsAndDropsFinishedOnes) {
    node->runAction(Delay::create(0.5));
    node->runAction(Delay::create(1.0));
    node->pause();
    // Both actions count although neither has been stepped yet and the node is paused.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->resume();
    harness.advance(0.5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.advance(0.5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionAlreadyRunningIsRefusedForAnyTarget) {
    Node* other = Node::create();
    scene->addChild(other);
    // The reference kept here lets the action outlive its first run, so it can be given to the
    // other node later.
    RefPtr<Action> kept(MoveBy::create(1, {60, 0}));
    Action* move = kept.get();
    node->runAction(move);
    // Drops earlier messages so that the match below can only come from the two refused calls.
    LogCapture::clear();
    LogCapture::start();
    node->runAction(move);
    other->runAction(move);
    LogCapture::stop();
    EXPECT_TRUE(LogCapture::contains("already running"));
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    harness.advance(0.5);
    // Half of the 60 units. Had the second runAction been accepted, two steps per frame would have
    // brought it to 60 already.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3) << "stepped once a frame, on its first target";
    harness.advance(0.5);
    other->runAction(move);
    harness.advance(1);
    EXPECT_NEAR(other->getPositionX(), 60, 1e-3) << "once finished it can run again";
}

}  // namespace

