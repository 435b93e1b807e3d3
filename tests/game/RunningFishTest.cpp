/*
 * Checks how a fish picks its side, start point and look from random draws, how long it swims, how
 * it answers taps and what it reports to its parent. Random values are queued before a fish is
 * created, so its course is known in advance. The parent is a test layer that counts catches,
 * escapes and touches that the fish let through. Tests then advance the engine and compare those
 * counts with the fish's own state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FishStage.h"
#include "Items/FishDelegate.h"
#include "Items/RunningFish.h"
#include "base/Random.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "node/Layer.h"

namespace {

using eng::Random;
using Stream = Random::Stream;

// The fish's parent: records the reports and, under the fish, every touch that falls through.
class Pond : public eng::Layer, public FishDelegate {
public:
    static Pond* create() {
        auto* pond = new Pond();
        pond->init();
        pond->autorelease();
        eng::TouchListener* below = eng::TouchListener::create();
        // The comma expression counts the touch and then returns true, which claims it. A rising
        // count means the fish above did not take the touch.
        below->onBegan = [pond](eng::Touch*, eng::TouchEvent*) { return ++pond->fellThrough, true; };
        pond->getEventDispatcher()->addListenerWithNode(below, pond);
        return pond;
    }
    void onClickDone(eng::Node*) override { ++done; }
    void onFishRunAway(eng::Node*) override { ++ranAway; }
    int done = 0, ranAway = 0, fellThrough = 0;
};

class RunningFishTest : public ::testing::Test {
protected:
    // The stage is declared before the pond, so it already exists when the pond is created and
    // shown.
    RunningFishTest() { stage.show(pond); }
    // A fish of `kind` at level 1 from the queued draws, in the pond.
    RunningFish* put(int kind, std::vector<std::uint32_t> draws, std::vector<std::uint32_t> rand = {}, int level = 1) {
        // Both queues are filled before create, because the fish takes its draws while it is being
        // built. The order matters: the side bit first, then for kind 4 the look, then the offset.
        // Kind 3 takes a single draw from the other stream.
        Random::instance().queue(Stream::Unsigned32, draws);
        Random::instance().queue(Stream::Rand, rand);
        RunningFish* fish = RunningFish::create(kind, level);
        fish->setDelegate(pond);
        pond->addChild(fish);
        return fish;
    }
    void tap(RunningFish* fish) { stage.engine.tap(screens::centreOf(fish)); }

    fish::FishStage stage;
    Pond* pond = Pond::create();
};

struct Side {
    int kind;
    std::uint32_t bit;
    RunningFish::Path path;
    bool mirrored;
};

TEST_F(RunningFishTest, TheRandomBitPicksTheSideAndTheMirroring) {
    const Side sides[] = {
        {1, 1, RunningFish::kFromRight, true}, {1, 0, RunningFish::kFromLeft, false},
        {2, 1, RunningFish::kFromRight, true}, {4, 1, RunningFish::kFromRight, true},
        {5, 1, RunningFish::kFromLeft, true},  {5, 0, RunningFish::kFromRight, false},
    };
    for (const Side& side : sides) {
        std::vector<std::uint32_t> draws{side.bit};
        // Kind 4 draws its look between the side and the offset. Without this extra value the 2
        // would be taken as the look.
        if (side.kind == 4) draws.push_back(0);
        draws.push_back(2);  // no offset
        RunningFish* fish = put(side.kind, draws);
        // Bit 1 mirrors the picture for all the kinds listed, but kind 5 swims the other way
        // round: the bit that sends the others in from the right sends it in from the left.
        EXPECT_EQ(fish->getPath(), side.path) << side.kind << " b=" << side.bit;
        EXPECT_EQ(fish->isFlippedX(), side.mirrored) << side.kind << " b=" << side.bit;
        // Both starts lie 200 points outside the 1024-point width: -200 on the left and 1024 + 200
        // = 1224 on the right.
        EXPECT_EQ(fish->getPositionX(), side.path == RunningFish::kFromLeft ? -200 : 1224) << side.kind;
        EXPECT_EQ(fish->getPositionY(), 150) << side.kind;
    }
}

TEST_F(RunningFishTest, TheRisingKindDrawsNoBitAndIsNeverMirrored) {
    RunningFish* fish = put(3, {1}, {300});
    EXPECT_EQ(fish->getPath(), RunningFish::kRising);
    EXPECT_FALSE(fish->isFlippedX());
    EXPECT_EQ(fish->getPosition(), eng::Vec2(512, -200));
    // The draw returns the queued 1, which proves that building the fish did not consume it.
    EXPECT_EQ(Random::instance().arc4random(), 1u) << "the queued bit is still there";
}

TEST_F(RunningFishTest, StartOffsetsWrapTo32BitsAndSpanTheirRanges) {
    // The rows agree with 5r - 10 taken modulo 2^32 and then modulo 6. For r = 1 the subtraction
    // wraps to 4294967291, which leaves 5; for r = 2 it is 0. Signed arithmetic would give -5 for
    // the first row.
    const std::pair<std::uint32_t, float> rows[] = {{1, 5}, {2, 0}, {858993460, 4}, {4294967295u, 1}, {3, 5}};
    for (auto [r, j] : rows) EXPECT_EQ(put(1, {0, r})->getPositionY(), 150 + j) << r;
    // Here the offset is r modulo 601, less 300, so it spans -300 to 300 inclusive. 600 gives 300,
    // and 601 wraps round to -300.
    const std::pair<std::uint32_t, float> rises[] = {{0, -300}, {600, 300}, {601, -300}, {300, 0}};
    for (auto [r, d] : rises) EXPECT_EQ(put(3, {}, {r})->getPositionX(), 512 + d) << r;
}

TEST_F(RunningFishTest, KindFourPicksOneOfThreeLooks) {
    // The look is the draw modulo 3, plus 1, so the fourth value, 3, comes back to the first look.
    for (std::uint32_t m = 0; m < 4; ++m)
        EXPECT_EQ(put(4, {0, m, 2})->getTexturePrefix(), "13fishing/fishing/fish" + std::to_string(m % 3 + 1));
}

TEST_F(RunningFishTest, SwimTimesShrinkByAFifthOfASecondALevel) {
    EXPECT_FLOAT_EQ(RunningFish::swimTimeOf(4, 1), 8.8f);
    // Nine levels above level 1 take off 9 * 0.2 = 1.8 s, from 8.8 to 7.0.
    EXPECT_FLOAT_EQ(RunningFish::swimTimeOf(4, 10), 7.0f);
    EXPECT_FLOAT_EQ(RunningFish::swimTimeOf(1, 1), 7.8f);
    EXPECT_FLOAT_EQ(RunningFish::swimTimeOf(3, 10), 3.0f);
    put(4, {0, 0, 2});
    // Ties the formula to the real swim: an untouched fish reports its escape when that time is
    // up.
    EXPECT_NEAR(stage.secondsUntil([&] { return pond->ranAway == 1; }), 8.8, 2.5 / 60);
}

TEST_F(RunningFishTest, TapsToCatchByKind) {
    const std::pair<int, int> rows[] = {{4, 1}, {1, 2}, {3, 3}, {5, 3}};
    for (auto [kind, taps] : rows) {
        RunningFish* fish = kind == 3 ? put(3, {}, {300}) : put(kind, {0, 0, 2});
        // The fish start 200 points outside the screen and need this time to swim in before they
        // are tapped.
        stage.engine.advance(kind == 3 ? 2.0 : 3.0);
        const int before = pond->done;
        for (int k = 1; k <= taps; ++k) {
            EXPECT_EQ(pond->done, before) << "kind " << kind << " tap " << k;
            tap(fish);
            // A fish takes no touch while it jolts, so each tap must wait for the last jolt to
            // end.
            stage.engine.advance(0.15);
        }
        EXPECT_EQ(pond->done, before + 1) << "kind " << kind;
        EXPECT_EQ(fish->getNumberOfRunningActions(), 0u) << "caught fish stop";
        // A caught fish stays in the pond after its report. It is removed here so that it cannot
        // lie in the way of the next one.
        fish->removeFromParent();
    }
    // The sound comes with each tap, not just with the catch: one, two, three and three taps make
    // nine.
    EXPECT_EQ(stage.effectsPlayed("sound/toyfall.mp3"), 1 + 2 + 3 + 3);
}

TEST_F(RunningFishTest, AJoltAddsToTheSwimAndATapDuringItFallsThrough) {
    // The same swim in a pond of its own 300 points higher, out of the taps' way.
    Pond* other = Pond::create();
    other->setPosition({0, 300});
    pond->getParent()->addChild(other);
    RunningFish* twin = put(1, {0, 2});
    // Leaving the first pond drops that pond's reference, so the twin is retained until the second
    // pond holds it.
    twin->retain();
    twin->removeFromParent();
    other->addChild(twin);
    twin->release();
    // The same draws as the twin's give the same side and height, so the taps are the sole cause
    // of a difference between them.
    RunningFish* tapped = put(1, {0, 2});
    stage.engine.advance(2.0);
    tap(tapped);
    const eng::Vec2 during = screens::centreOf(tapped);
    stage.engine.tap(during);
    EXPECT_EQ(pond->fellThrough, 1) << "not touchable while it jolts";
    stage.engine.advance(0.5);
    // Positions are relative to each pond, so the 300-point shift does not enter. The x values
    // match because the swim ran on during the jolt, and the 80 points in y are the jolt alone.
    EXPECT_FLOAT_EQ(tapped->getPositionX(), twin->getPositionX());
    EXPECT_FLOAT_EQ(tapped->getPositionY(), twin->getPositionY() + 80);
    EXPECT_TRUE(tapped->isTouchable());
    EXPECT_EQ(tapped->getTapsLeft(), 1);
}

TEST_F(RunningFishTest, ARisingFishJoltsSidewaysAndFadesUntouchable) {
    eng::RefPtr<RunningFish> fish(put(3, {}, {300}));  // held: it leaves the scene before the last check
    stage.engine.advance(1.0);
    const float x = fish->getPositionX();
    tap(fish.get());
    stage.engine.advance(0.2);
    EXPECT_FLOAT_EQ(fish->getPositionX(), x + 80);
    // Used here just to advance the engine until the rise ends at y 420; the elapsed time is not
    // needed.
    stage.secondsUntil([&] { return fish->getPositionY() == -200 + 620; });
    stage.engine.step();  // the fade runs
    stage.engine.tap(screens::centreOf(fish.get()));
    EXPECT_EQ(pond->fellThrough, 1);
    EXPECT_EQ(pond->ranAway, 0);
    stage.engine.advance(0.2);
    EXPECT_EQ(pond->ranAway, 1) << "a rising fish that fades out is an escape";
    EXPECT_EQ(fish->getParent(), nullptr);
}

TEST_F(RunningFishTest, TheElectricFishSwimsOffUnreported) {
    eng::RefPtr<RunningFish> fish(put(2, {0, 2}));  // held: it leaves the scene before the check
    stage.engine.advance(0.55);
    EXPECT_EQ(stage.effectsPlayed("sound/electricity.mp3"), 1);
    // Together with the 0.55 s before, this passes the end of the swim. The fish has left its
    // parent, yet no escape is counted.
    stage.engine.advance(6.0 - 0.2);
    EXPECT_EQ(fish->getParent(), nullptr);
    EXPECT_EQ(pond->ranAway, 0);
    // An ordinary fish in the same pond does report its escape, within 7.9 s of a 7.8 s swim, so
    // the zero above comes from the kind of fish.
    put(1, {0, 2});
    stage.engine.advance(7.9);
    EXPECT_EQ(pond->ranAway, 1);
}

TEST_F(RunningFishTest, TheTappedElectricFishGrowsFadesReportsAndStaysInvisible) {
    RunningFish* fish = put(2, {0, 2});
    stage.engine.advance(0.3);
    // The tap comes at 0.3 s, ahead of the fish's own timed sound, so the one sound counted is the
    // tap's.
    stage.engine.tap(screens::centreOf(fish));
    EXPECT_EQ(stage.effectsPlayed("sound/electricity.mp3"), 1) << "the pending sound was stopped";
    ASSERT_NE(fish->getElectricParticle(), nullptr);
    EXPECT_FLOAT_EQ(fish->getElectricParticle()->getDuration(), 3.0f);
    EXPECT_EQ(fish->getElectricParticle()->getTotalParticles(), 400);
    EXPECT_EQ(fish->getElectricParticle()->getGravity(), eng::Vec2(0, 100));
    // The report waits for the whole effect: at 2.15 s the fish is at three times its size but
    // unreported, and by 2.25 s it is reported and fully transparent.
    stage.engine.advance(2.15);
    EXPECT_EQ(pond->done, 0);
    EXPECT_FLOAT_EQ(fish->getScale(), 3.0f);
    stage.engine.advance(0.1);
    EXPECT_EQ(pond->done, 1);
    EXPECT_EQ(fish->getOpacity(), 0);
    // Unlike a fish that swims off, it remains a child of the pond, so the second tap checks that
    // the invisible fish does not report again.
    EXPECT_EQ(fish->getParent(), pond);
    stage.engine.tap(screens::centreOf(fish));
    EXPECT_EQ(pond->done, 1) << "one shock only";
}

TEST_F(RunningFishTest, AMissingPictureFailsTheFish) {
    std::filesystem::remove(stage.assets / "13fishing/fishing/animation_5_1.png");
    EXPECT_EQ(RunningFish::create(5, 1), nullptr);
    // Kind 6 lies beyond the kinds 1 to 5 used in the other tests, and create answers it with null
    // as well.
    EXPECT_EQ(RunningFish::create(6, 1), nullptr);
}

}  // namespace
