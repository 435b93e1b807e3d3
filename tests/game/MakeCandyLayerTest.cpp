/*
 * Runs the candy game, in which bowls ride a belt past five machines and each bowl wants syrup of
 * its own kind. start() scripts the kinds, shows the layer and waits out the prompt, so the tests
 * count time from the start of play. They then either let the belt run or freeze it and place
 * bowls by hand, tap a machine, and read hearts, fillings and the timer. A bowl left armed costs a
 * heart when missed, so tests about something else step with advanceDisarmed(). Many waits stop a
 * frame or two beside an event to pin its moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConveyorStage.h"
#include "Items/BowlComp.h"
#include "Items/GameFinishedLayer.h"
#include "Items/PromptLayer.h"
#include "Items/ReadyGoTip.h"
#include "Items/ShellBeachSucceed.h"
#include "ScreenProbes.h"
#include "Scenes/MakeCandyLayer.h"
#include "base/Random.h"
#include "director/Director.h"
#include "scheduler/Scheduler.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

namespace {

using eng::Random;

constexpr eng::Vec2 kHome{1024 - 65, 768 - 65};
// The point (647, 294), tapped to answer no to the home question.
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};
// At 1024 wide: gap 89 / 7.236, the row starting 1.618 gaps in.
constexpr double kGap = 89 / 7.236;
constexpr double kRowStart = 1.618 * kGap;
// A bowl is 228 wide and rides from wholly out of view on the left to wholly out of view on the
// right in 8 s, which gives 156.5 points a second.
constexpr double kBowlSpeed = (1024 + 228) / 8.0;

// Half a machine is 93.5, so machine 1 is centred at 113.4 and the others follow every 199.3, up
// to 910.6 for machine 5.
double machineCentre(int kind) { return kRowStart + 93.5 + (kind - 1) * (187 + kGap); }

template <class T>
int childrenOf(eng::Node* parent) {
    int n = 0;
    // The cast gives null for other types, so the comparison adds 0 or 1. Grandchildren are not
    // counted.
    for (eng::Node* child : parent->getChildren()) n += eng::refCast<T>(child) != nullptr;
    return n;
}

class MakeCandyLayerTest : public ::testing::Test {
protected:
    // Kinds past the scripted ones are drawn from a fixed seed.
    MakeCandyLayerTest() { Random::instance().seed(Random::Stream::Unsigned32, 1); }
    // The generator outlives the test, so kinds that were queued but never drawn would otherwise
    // script the next test's bowls.
    ~MakeCandyLayerTest() override { Random::instance().clearQueued(); }
    // Bowls of these kinds, in order, once the prompt and its ready-go are over (time 0).
    void start(std::vector<std::uint32_t> kinds) {
        // Tests name kinds 1 to 5 while the layer draws 0 to 4; a queued 4 gives the bowl tagged
        // 5.
        for (std::uint32_t& kind : kinds) kind -= 1;
        Random::instance().queue(Random::Stream::Unsigned32, kinds);
        layer = MakeCandyLayer::create();
        stage.show(layer);
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_GT(stage.secondsUntil([this] { return childrenOf<PromptLayer>(layer) == 0; }), 5.0);
    }
    void advance(double seconds) { stage.engine.advance(seconds); }
    // Steps `seconds`, keeping every bowl from counting as missed.
    void advanceDisarmed(double seconds) {
        for (int frame = 0; frame < seconds * 60 + 0.5; ++frame) {
            // Repeated before every step, because a bowl may have joined the belt in the step
            // before.
            for (eng::Sprite* bowl : layer->getBowls()) watch(bowl)->setNeedIncrease(false);
            stage.engine.step();
        }
    }
    // The cast is unchecked, so pass only sprites that carry this component.
    static BowlComp* watch(eng::Sprite* bowl) { return static_cast<BowlComp*>(bowl->getComponent("BowlComp")); }
    void tapMachine(int kind) { stage.engine.tap(screens::centreOf(layer->getChildByTag(kind))); }
    // Stops the belt so bowls can be put where a case needs them; pours and watches go on.
    void freezeBelt() { eng::Director::instance().getScheduler()->pauseTarget(layer->getConveyorScheduler()); }
    // Bowls are positioned by their centre, and 114 is half their width.
    static void putLeftEdge(eng::Sprite* bowl, double left) { bowl->setPositionX(static_cast<float>(left + 114)); }
    bool showsHearts(int k) const {
        // The number in the picture's name is the number of hearts left.
        return screens::showing(layer->getHeartsSprite(), "ui/16making_candy/star_" + std::to_string(k) + ".png");
    }

    candy::ConveyorStage stage;
    MakeCandyLayer* layer = nullptr;
};

TEST_F(MakeCandyLayerTest, MachinesSpreadByTheGoldenGapAndBowlsRideAcrossInEightSeconds) {
    start({3, 1});
    EXPECT_NEAR(layer->getMachineGap(), kGap, 1e-4);
    EXPECT_FLOAT_EQ(layer->getTrackSprite()->getPositionY(), 216);
    EXPECT_FLOAT_EQ(layer->getPourTargetY(), 216 + 269);
    for (int kind = 1; kind <= 5; ++kind) {
        eng::Node* machine = layer->getChildByTag(kind);
        EXPECT_NEAR(machine->getPositionX(), machineCentre(kind), 1e-3);
        EXPECT_FLOAT_EQ(machine->getPositionY(), 216 + 307.5f);
        // A bowl's threshold is where the next machine would begin: 19.9 + 199.3 = 219.2 for kind
        // 1.
        EXPECT_NEAR(layer->getBowlThresholds()[kind - 1], kRowStart + kind * (187 + kGap), 1e-3);
    }
    // Stopping two frames short of 2.5 s and then adding them pins the first spawn to within that
    // margin.
    advance(2.5 - 2 / 60.0);
    EXPECT_TRUE(layer->getBowls().empty()) << "the first bowl comes one interval after the start";
    advance(2 / 60.0);
    ASSERT_EQ(layer->getBowls().size(), 1u);
    // The reference keeps the bowl alive after the layer drops it, so its parent can still be read
    // at the end.
    eng::RefPtr<eng::Sprite> bowl(layer->getBowls()[0]);
    EXPECT_EQ(bowl->getTag(), 3);
    EXPECT_EQ(bowl->getLocalZOrder(), MakeCandyLayer::kBowlZOrder);
    EXPECT_FLOAT_EQ(bowl->getPositionY(), 216 + 29.5f);
    const float x0 = bowl->getPositionX();
    // A centre at -114 puts the right edge at 0, just out of view. The bowl may already have moved
    // for one frame, 2.6 points.
    EXPECT_NEAR(x0, -114, kBowlSpeed / 60 + 1e-3);
    advanceDisarmed(2.0);
    EXPECT_NEAR(bowl->getPositionX() - x0, 2 * kBowlSpeed, kBowlSpeed / 60 + 1e-3);
    ASSERT_EQ(layer->getBowls().size(), 1u);
    advanceDisarmed(0.5 + 2 / 60.0);
    EXPECT_EQ(layer->getBowls().size(), 2u);
    EXPECT_EQ(layer->getBowls()[1]->getTag(), 1) << "oldest first";
    // The first bowl has now ridden for more than 8.1 s, past the 8 s its trip takes.
    advanceDisarmed(5.6);
    EXPECT_EQ(bowl->getParent(), nullptr) << "gone just out of sight on the right";
}

TEST_F(MakeCandyLayerTest, TheTwentyNinthTickWinsAndLaterPoursCostNothing) {
    // A bowl every 2.5 s makes eleven within 29 s, so twelve scripted kinds last until the win.
    start({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2});
    advanceDisarmed(28.0 + 1 / 60.0);
    EXPECT_FALSE(layer->isTimeUp());
    // Each tick takes a thirtieth of the bar, about 3.3333, so 28 ticks leave 6.6667. The next
    // would leave just under one step, and the bar goes to 0 instead.
    EXPECT_NEAR(layer->getTimerBar()->getPercentage(), 6.66665, 1e-4);
    EXPECT_EQ(childrenOf<ShellBeachSucceed>(layer), 0);
    advanceDisarmed(1.0);
    EXPECT_TRUE(layer->isTimeUp()) << "the 29th step leaves less than a step";
    EXPECT_EQ(layer->getTimerBar()->getPercentage(), 0);
    ASSERT_EQ(childrenOf<ShellBeachSucceed>(layer), 1);
    ASSERT_NE(screens::childAtZ(layer, 101), nullptr);
    EXPECT_NE(eng::refCast<ShellBeachSucceed>(screens::childAtZ(layer, 101)), nullptr);
    const std::size_t riding = layer->getBowls().size();
    ASSERT_GT(riding, 0u);
    const float x = layer->getBowls()[0]->getPositionX();
    advance(0.5);
    // The belt alone would carry a bowl 78 points in half a second, so 300 proves that it was sent
    // off faster.
    EXPECT_GT(layer->getBowls()[0]->getPositionX(), x + 300) << "the bowls fly off";
    advance(2.0);
    EXPECT_TRUE(layer->getBowls().empty()) << "no bowl spawns after the win";
    tapMachine(2);
    advance(0.1);
    EXPECT_EQ(stage::childrenTagged(layer, 2), 2) << "the machine and its pour";
    advance(1.5);
    EXPECT_EQ(layer->getHearts(), 3);
    EXPECT_EQ(stage::childrenTagged(layer, 2), 1) << "the pour faded away";
}

// Two bowls on a frozen belt, their left edges at these offsets from machine 1's centre m when
// the pour is judged (0.5 s after the tap).
struct Judging {
    // The name also labels the case through PrintTo().
    const char* name;
    int firstKind, secondKind;
    double firstLeft, secondLeft;
    int takenBy;  // 0 none, 1 the older bowl, 2 the newer
    int heartsLost;
};
void PrintTo(const Judging& c, std::ostream* out) { *out << c.name; }

class PourJudging : public MakeCandyLayerTest, public ::testing::WithParamInterface<Judging> {};

TEST_P(PourJudging, TheOldestBowlWithTheSpoutInsideItsWindowTakesThePour) {
    const Judging& c = GetParam();
    start({static_cast<std::uint32_t>(c.firstKind), static_cast<std::uint32_t>(c.secondKind)});
    // Bowls arrive at 2.5 s and 5.0 s, so two frames after the second arrival exactly two are on
    // the belt.
    advanceDisarmed(5.0 + 2 / 60.0);
    ASSERT_EQ(layer->getBowls().size(), 2u);
    freezeBelt();
    eng::Sprite* bowls[] = {layer->getBowls()[0], layer->getBowls()[1]};
    // advanceDisarmed() cleared this flag, so the bowls are armed again here. Their updates
    // restart only after they have been placed, so the watch starts from the case's position.
    for (eng::Sprite* bowl : bowls) watch(bowl)->setNeedIncrease(true);
    const double m = machineCentre(1);
    putLeftEdge(bowls[0], m + c.firstLeft);
    putLeftEdge(bowls[1], m + c.secondLeft);
    for (eng::Sprite* bowl : bowls) bowl->scheduleUpdate();
    tapMachine(1);
    // The pour is judged half a second after the tap, and two frames more make sure that this has
    // happened.
    advance(0.5 + 2 / 60.0);
    // Syrup that is caught becomes a child of the bowl, so counting children tells which bowl took
    // it.
    for (int k = 0; k < 2; ++k) EXPECT_EQ(bowls[k]->getChildrenCount(), c.takenBy == k + 1 ? 1u : 0u) << "bowl " << k;
    if (c.takenBy) {
        eng::Node* filling = bowls[c.takenBy - 1]->getChildren()[0];
        EXPECT_EQ(filling->getTag(), 1);
        if (c.heartsLost == 0) {
            // The middle of a 228-wide bowl is 114. A wrong filling gets there only after the
            // blink, which the check after the next wait covers.
            EXPECT_FLOAT_EQ(filling->getPositionX(), 114) << "settles at once";
        }
    }
    advance(0.4);
    EXPECT_EQ(layer->getHearts(), 3 - c.heartsLost);
    if (c.takenBy && c.heartsLost) {
        EXPECT_FLOAT_EQ(bowls[c.takenBy - 1]->getChildren()[0]->getPositionX(), 114);
    }
}

// With the left edge at offset d from the spout, a bowl catches the pour when -178 < d < 0,
// because the last 50 of its 228 points do not count. So 0 and -178 miss, -177 is caught, and at
// -200 the older bowl is already past and the newer one at -20 takes it.
INSTANTIATE_TEST_SUITE_P(
    Edges, PourJudging,
    ::testing::Values(Judging{"spout_on_the_left_edge", 1, 1, 0, 400, 0, 1},
                      Judging{"spout_at_right_less_50", 1, 1, 50 - 228, 400, 0, 1},
                      Judging{"just_inside_the_window", 1, 1, 1 - 228 + 50, 400, 1, 0},
                      Judging{"both_in_the_window_older_takes", 1, 1, -100, -20, 1, 0},
                      Judging{"newer_when_the_older_is_past", 1, 1, -200, -20, 2, 0},
                      Judging{"wrong_kind_after_the_blink", 2, 2, -100, 400, 1, 1}));

TEST_F(MakeCandyLayerTest, AWrongFillingCostsOnceAndASecondRightOneCostsNothing) {
    start({2, 1});
    advanceDisarmed(5.0 + 2 / 60.0);
    freezeBelt();
    eng::Sprite* wrong = layer->getBowls()[0];
    eng::Sprite* right = layer->getBowls()[1];
    for (eng::Sprite* bowl : {wrong, right}) {
        watch(bowl)->setNeedIncrease(true);
        bowl->scheduleUpdate();
    }
    putLeftEdge(wrong, machineCentre(1) - 100);
    // An offset of +400 keeps the right bowl far outside the pour's window while the wrong one is
    // tested.
    putLeftEdge(right, machineCentre(1) + 400);
    tapMachine(1);
    advance(1.0);
    EXPECT_EQ(layer->getHearts(), 2);
    // Left at 900, the kind 2 bowl is well past its threshold of 418.5. It already holds syrup, so
    // it must not cost a second heart.
    putLeftEdge(wrong, 900);
    putLeftEdge(right, machineCentre(1) - 100);
    tapMachine(1);
    // Waiting 0.6 s lets the first pour be judged, at 0.5 s, before the second tap.
    advance(0.6);
    tapMachine(1);
    advance(1.0);
    EXPECT_EQ(right->getChildrenCount(), 2u) << "a bowl that holds syrup takes more";
    EXPECT_EQ(layer->getHearts(), 2) << "the wrong bowl, past its machine, is never missed";
}

TEST_F(MakeCandyLayerTest, APourOnNoBowlDisarmsOnlyTheFirstBowlOfItsKindNearby) {
    start({3, 1, 1});
    advanceDisarmed(7.5 + 2 / 60.0);
    ASSERT_EQ(layer->getBowls().size(), 3u);
    freezeBelt();
    // A copy, so the checks below do not depend on the layer's own list staying unchanged.
    const std::vector<eng::Sprite*> bowls = layer->getBowls();
    const double m = machineCentre(1);
    // Left edges just right of the spout: out of the window, inside (left - 200, right + 150).
    putLeftEdge(bowls[0], m + 10);
    putLeftEdge(bowls[1], m + 20);
    putLeftEdge(bowls[2], m + 30);
    for (eng::Sprite* bowl : bowls) {
        watch(bowl)->setNeedIncrease(true);
        bowl->scheduleUpdate();
    }
    tapMachine(1);
    advance(0.5 + 2 / 60.0);
    EXPECT_TRUE(watch(bowls[0])->getNeedIncrease()) << "another kind";
    // The spilled pour has already charged this bowl's miss. Clearing its flag and stopping its
    // update keeps the same bowl from costing another heart later.
    EXPECT_FALSE(watch(bowls[1])->getNeedIncrease());
    EXPECT_FALSE(bowls[1]->isUpdateScheduled());
    EXPECT_TRUE(watch(bowls[2])->getNeedIncrease()) << "only the first of its kind";
    // The heart goes when the spilled pour has faded, not when it is judged, so three are still
    // there.
    EXPECT_EQ(layer->getHearts(), 3);
    advance(0.3);
    EXPECT_EQ(layer->getHearts(), 2) << "after the fade";
}

TEST_F(MakeCandyLayerTest, AnEmptyBowlPastItsMachineCostsOneHeartOnceAndRidesOn) {
    // The followers are of kind 5, whose threshold lies at 1016. They cannot reach it before the
    // test ends, so any heart lost belongs to the first bowl.
    start({1, 5, 5});
    // The left edge starts at -228 and is counted as past at 219.2: 447.2 / 156.5 = 2.86 s after
    // the spawn.
    const double passes = (layer->getBowlThresholds()[0] + 228) / kBowlSpeed;
    advance(2.5 + passes - 1 / 60.0);
    EXPECT_EQ(layer->getHearts(), 3);
    advance(0.3 + 2 / 60.0);
    EXPECT_EQ(layer->getHearts(), 2) << "after the 0.3 s blink";
    EXPECT_TRUE(showsHearts(2));
    ASSERT_NE(layer->getChildByName("particles"), nullptr);
    EXPECT_EQ(layer->getChildByName("particles")->getLocalZOrder(), 16);
    eng::Sprite* bowl = layer->getBowls()[0];
    EXPECT_FALSE(bowl->isUpdateScheduled());
    // By now the first bowl has ridden about 6.2 of its 8 s, so it must still be on the belt.
    advance(3.0);
    EXPECT_EQ(layer->getHearts(), 2);
    EXPECT_EQ(bowl->getParent(), layer) << "still riding";
    EXPECT_EQ(stage.effectsPlayed("sound/heartbroken.mp3"), 1);
}

TEST_F(MakeCandyLayerTest, TheHomeQuestionFreezesTheBeltAndTheTimerButJudgesAFallingPour) {
    start({4, 4});
    advanceDisarmed(3.0);
    eng::Sprite* bowl = layer->getBowls()[0];
    const float percent = layer->getTimerBar()->getPercentage();
    // The pour has to be falling before the question opens, since it is the part that goes on
    // during the pause.
    tapMachine(1);
    stage.engine.backKey();
    advance(0.2);
    const float x = bowl->getPositionX();
    advance(2.0);
    EXPECT_FLOAT_EQ(bowl->getPositionX(), x);
    EXPECT_EQ(layer->getBowls().size(), 1u) << "none spawns";
    EXPECT_FLOAT_EQ(layer->getTimerBar()->getPercentage(), percent);
    EXPECT_EQ(layer->getHearts(), 2) << "the pour fell on no bowl and was judged";
    stage.engine.tap(kNo);
    advance(1.0);
    // A full second of belt is 156 points. Asking for 80 leaves time for the question to close.
    EXPECT_GT(bowl->getPositionX(), x + 80);
    advanceDisarmed(1.5);
    EXPECT_EQ(layer->getBowls().size(), 2u);
    EXPECT_LT(layer->getTimerBar()->getPercentage(), percent);
}

TEST_F(MakeCandyLayerTest, TheThirdHeartLosesAndRestartWaitsForReadyGo) {
    start({1, 1, 1});
    // Untouched, the three bowls pass machine 1 about 5.4, 7.9 and 10.4 s into play, each followed
    // by its blink, so the last heart goes well within the limit of 20 s.
    ASSERT_GT(stage.secondsUntil([this] { return layer->getHearts() == 0; }, 20), 0);
    EXPECT_TRUE(showsHearts(0));
    ASSERT_EQ(childrenOf<GameFinishedLayer>(layer), 1);
    auto* panel = eng::refCast<GameFinishedLayer>(screens::childAtZ(layer, 101));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDelegate(), static_cast<MazeFinishedDelegate*>(layer));
    const float percent = layer->getTimerBar()->getPercentage();
    const std::size_t spawned = layer->getBowls().size();
    advance(3.0);
    EXPECT_FLOAT_EQ(layer->getTimerBar()->getPercentage(), percent);
    EXPECT_LE(layer->getBowls().size(), spawned);
    EXPECT_TRUE(layer->getBowls().empty()) << "flown off";
    // A pour on an empty belt would normally cost a heart, so this tries to push the count below
    // zero.
    tapMachine(1);
    advance(1.0);
    EXPECT_EQ(layer->getHearts(), 0) << "nothing below zero";

    // The three scripted kinds were drawn before the loss, so this value goes to the first bowl
    // after the restart.
    Random::instance().queue(Random::Stream::Unsigned32, {4});
    layer->onFinishRestartClicked();
    EXPECT_EQ(layer->getHearts(), 3);
    EXPECT_TRUE(showsHearts(3));
    advance(0.2 + 1 / 60.0);
    EXPECT_FLOAT_EQ(layer->getTimerBar()->getPercentage(), 100);
    EXPECT_EQ(childrenOf<ReadyGoTip>(layer), 1);
    // The ready-go takes 2.8 s and the first interval 2.5 s, so a bowl is due 5.3 s after the
    // restart. This stops two frames short of that, and the four frames below cross it.
    advance(2.8 + 2.5 - 0.2 - 3 / 60.0);
    EXPECT_TRUE(layer->getBowls().empty());
    advance(4 / 60.0);
    ASSERT_EQ(layer->getBowls().size(), 1u);
    EXPECT_EQ(layer->getBowls()[0]->getTag(), 5);
}

TEST_F(MakeCandyLayerTest, LeavingWithBowlsOnTheBeltLeavesNothingRunning) {
    start({1, 2, 3});
    advanceDisarmed(5.5);
    ASSERT_EQ(layer->getBowls().size(), 2u);
    // The reference lets the bowl be examined after the layer that owned it has gone.
    eng::RefPtr<eng::Sprite> bowl(layer->getBowls()[0]);
    layer->nextClickEvent();
    stage.engine.step();
    EXPECT_TRUE(screens::fadingTo("CandyPlayLayer"));
    // Long enough for the fade to finish and the old scene to be torn down.
    advance(1.5);
    EXPECT_EQ(bowl->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(bowl->getParent(), nullptr);
}

}  // namespace
