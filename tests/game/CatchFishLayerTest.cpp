/*
 * Plays the fish-catching game on simulated time: the fixture shows a CatchFishLayer on a
 * FishStage, and tests feed it taps, direct reports and queued random draws, then read levels,
 * counts, bar, panels and sounds. Draws have to be queued before the advance that creates their
 * fish. A catch counts when it lands 0.5 s after the tap, and the level changes 0.3 s after the
 * deciding landing, so many tests turn on what happens inside those two gaps. Checks often sit
 * about 0.05 s either side of an expected moment, which makes the length of each advance part of
 * the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FishStage.h"
#include "Items/GameFinishedLayer.h"
#include "Items/ReadyGoTip.h"
#include "Items/RunningFish.h"
#include "ScreenProbes.h"
#include "Scenes/CatchFishLayer.h"
#include "action/ActionManager.h"
#include "base/Random.h"
#include "sprite/ProgressBar.h"

namespace {

using eng::Random;
using Stream = Random::Stream;

// Scene points for touches in the pause test: (959, 703) brings up the pause and (667, 294)
// answers it so that the fish move again.
constexpr eng::Vec2 kHome{1024 - 65, 768 - 65};
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};

// Draws for one new fish: no electric fish, kind 4 (or `kind`), from the left at the lowest line.
std::vector<std::uint32_t> plainFish(std::uint32_t kindDraw = 3) { return {9, kindDraw, 0, 0, 2}; }

// googletest builds a new fixture for each test, so level, counts and clocks start afresh. The
// helpers below act on whatever level the layer has reached, so their order within a test matters.
class CatchFishLayerTest : public ::testing::Test {
protected:
    // Both streams are seeded before the layer is created, so draws that a test does not queue
    // repeat from run to run.
    CatchFishLayerTest() {
        Random::instance().seed(Stream::Unsigned32, 7);
        Random::instance().seed(Stream::Rand, 7);
        lake = CatchFishLayer::create();
        stage.show(lake);
    }
    // Through the banner and ready/go to the first fish (5.0 s after the entrance).
    void toFirstFish() { stage.engine.advance(5.0); }
    // `n` fish tapped out at once; they land 0.5 s later.
    void catchNow(int n) {
        // Calls onClickDone directly, so no touch has to hit a moving fish. A count of zero or
        // less does nothing.
        for (int k = 0; k < n; ++k) {
            // These are the same three values that end plainFish. The kind is passed to create as
            // an argument, so neither the electric draw nor the kind draw is queued here.
            Random::instance().queue(Stream::Unsigned32, {0, 0, 2});
            RunningFish* fish = RunningFish::create(4, lake->getLevel());
            // Set before addChild so that the fish runs on the lake's fish clock, which pausing
            // holds while the boat keeps rocking.
            fish->setActionManager(lake->getFishActionManager());
            fish->setScheduler(lake->getFishScheduler());
            lake->addChild(fish, CatchFishLayer::kFishZOrder);
            lake->onClickDone(fish);
        }
    }
    // Reports escapes with no fish at all, so just the counting is exercised; five in a row lose
    // the game.
    void escapeNow(int n) {
        for (int k = 0; k < n; ++k) lake->onFishRunAway(nullptr);
    }
    // The rest of the level's catches land together; the next level begins 0.3 s later.
    void finishLevel() {
        // getCaughtCount holds landed catches only, so call this with none in flight or the
        // surplus lands beyond the target. With 3 of level 1's 10 landed it taps out 10 - 3 = 7
        // more. The wait is the 0.5 s flight plus 0.35 s, just past the level change at 0.3 s.
        catchNow(CatchFishLayer::catchTarget(lake->getLevel()) - lake->getCaughtCount());
        stage.engine.advance(0.5 + 0.35);
    }
    // Tells a win from a loss by the picture on the panel. Each matching layer adds 1; a layer
    // whose panel is still null adds 0.
    int panels(bool win) {
        int n = 0;
        for (eng::Node* child : lake->getChildren())
            if (auto* panel = eng::refCast<GameFinishedLayer>(child)) n += panel->getPanel() && screens::showing(panel->getPanel(), win ? "ui/13fishing/well_dome.png" : "ui/publish/failed.png");
        return n;
    }
    // refCast yields null for another type, so each direct child adds 0 or 1. The result can
    // differ from getFishInPlay: a tapped electric fish is still a child of the layer after that
    // list has been emptied.
    template <class T>
    int childrenOf() {
        int n = 0;
        for (eng::Node* child : lake->getChildren()) n += eng::refCast<T>(child) != nullptr;
        return n;
    }
    float bar() const { return lake->getProgressBar()->getPercentage(); }
    // Takes the button's getter as a member pointer, so Restart and Next share one path. It uses
    // up 1.7 s in total, which the checks after it have to reckon with.
    void pressPanel(eng::PushButton* (GameFinishedLayer::*button)() const) {
        stage.engine.advance(0.7);
        for (eng::Node* child : lake->getChildren())
            if (auto* panel = eng::refCast<GameFinishedLayer>(child)) stage.engine.tap((panel->*button)()->getPosition());
        stage.engine.advance(1.0);
    }

    fish::FishStage stage;
    CatchFishLayer* lake = nullptr;
};

TEST_F(CatchFishLayerTest, TheBoatCarriesThePrincessAndPoleAndTheBarStartsAtSix) {
    eng::Sprite* boat = lake->getBoat();
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->getPosition(), eng::Vec2(788, 600.5f));
    // Both child positions are offsets from (150, 85) in the boat's own space, so they hold
    // wherever the boat stands in the scene.
    ASSERT_EQ(boat->getChildrenCount(), 2u);
    EXPECT_EQ(boat->getChildren()[0]->getPosition(), eng::Vec2(150 - 38, 85 + 83.5f));
    EXPECT_EQ(boat->getChildren()[1]->getPosition(), eng::Vec2(150 - 231.5f, 85 - 18.5f));
    EXPECT_EQ(lake->getFishIconCentre(), eng::Vec2(30 + 40, 768 - 20 - 30));
    EXPECT_FLOAT_EQ(bar(), 6.0f);
    // The bar begins 30 points right of the icon's centre, 70 + 30 = 100, at the same height of
    // 768 - 50 = 718.
    EXPECT_EQ(lake->getProgressBar()->getPosition(), eng::Vec2(30 + 40 + 30, 768 - 20 - 30));
    stage.engine.advance(2.0);
    EXPECT_NEAR(boat->getRotation(), -8, 1e-3) << "rocks 8 degrees in 2 s";
}

TEST_F(CatchFishLayerTest, BannerThenReadyGoThenAFishASecond) {
    // The advances bracket each event: the tip comes between 1.15 and 1.25 s, the first fish
    // between 4.95 and 5.05 s, and the second within the following second.
    stage.engine.advance(1.15);
    EXPECT_EQ(childrenOf<ReadyGoTip>(), 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(childrenOf<ReadyGoTip>(), 1);
    stage.engine.advance(3.7);  // 4.95 s
    EXPECT_EQ(childrenOf<RunningFish>(), 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(childrenOf<RunningFish>(), 1);
    stage.engine.advance(1.0);
    EXPECT_EQ(childrenOf<RunningFish>(), 2);
    EXPECT_EQ(lake->getFishInPlay().size(), 2u);
}

// One reading of the bar: `percent` is 6 + 94 * catches / target, with the target of `level`.
struct BarRow {
    int level, catches;
    float percent;
};

TEST_F(CatchFishLayerTest, TheBarFillsByTheLevelsTarget) {
    toFirstFish();
    // Rows have to rise in level, and in catches within a level, because play carries on from row
    // to row: the second row adds 9 - 1 = 8 catches. Level 1 needs 10, so one catch gives 6 + 9.4
    // = 15.4; level 4 needs 20, so seven give 6 + 32.9 = 38.9.
    const BarRow rows[] = {{1, 1, 15.4f}, {1, 9, 90.6f}, {4, 7, 38.9f}, {10, 39, 6 + 94 * 39 / 40.0f}};
    for (const BarRow& row : rows) {
        SCOPED_TRACE(row.level);
        while (lake->getLevel() < row.level) finishLevel();
        catchNow(row.catches - lake->getCaughtCount());
        stage.engine.advance(0.55);
        EXPECT_EQ(lake->getLevel(), row.level);
        EXPECT_NEAR(bar(), row.percent, 1e-4);
    }
}

// Counted from the taps, the catches land at 0.5 s and fill the bar, level 2 begins at 0.8 s with
// the count at zero, and by 1.1 s the bar is back at 6.
TEST_F(CatchFishLayerTest, TheTargetCatchLevelsUpOnceAndTheBarRunsBack) {
    toFirstFish();
    catchNow(10);
    stage.engine.advance(0.55);
    EXPECT_FLOAT_EQ(bar(), 100);
    EXPECT_EQ(stage.effectsPlayed("sound/levelup.mp3"), 1);
    EXPECT_EQ(stage.effectsPlayed("sound/leveladd.mp3"), 10);
    EXPECT_TRUE(lake->getFishInPlay().empty()) << "the lake was cleared";
    EXPECT_EQ(stage.audio->musicPlayCount("sound/gamebg.mp3"), 1) << "the music starts again";
    stage.engine.advance(0.3);
    EXPECT_EQ(lake->getLevel(), 2);
    EXPECT_EQ(lake->getCaughtCount(), 0);
    stage.engine.advance(0.25);
    EXPECT_FLOAT_EQ(bar(), 6);
    EXPECT_EQ(childrenOf<ReadyGoTip>(), 0) << "no ready/go between levels";
}

// The tenth catch lands at 0.5 s and the eleventh at 0.6 s, before the level changes at 0.8 s. The
// late one must neither trigger a second level-up nor vanish: it is carried into level 2, whose
// target is 12.
TEST_F(CatchFishLayerTest, TwoCatchesLandingAcrossTheTargetLevelUpOnce) {
    toFirstFish();
    catchNow(9);
    stage.engine.advance(0.55);
    catchNow(1);
    stage.engine.advance(0.1);
    catchNow(1);
    stage.engine.advance(0.5 + 0.35 + 0.1);
    EXPECT_EQ(lake->getLevel(), 2);
    EXPECT_EQ(lake->getCaughtCount(), 1) << "the second catch counts toward level 2";
    EXPECT_EQ(stage.effectsPlayed("sound/levelup.mp3"), 1);
    EXPECT_NEAR(bar(), CatchFishLayer::percentFor(1, 12), 1e-4);
}

// Here the extra catch is tapped at 0.4 s and lands at 0.9 s, after the change at 0.8 s, so it was
// tapped in level 1 but counts in level 2.
TEST_F(CatchFishLayerTest, AFlightLandingAfterTheLevelAdvancedCountsThere) {
    toFirstFish();
    catchNow(9);
    stage.engine.advance(0.55);
    catchNow(1);
    stage.engine.advance(0.4);
    catchNow(1);  // lands 0.1 s after the level change
    stage.engine.advance(0.6);
    EXPECT_EQ(lake->getLevel(), 2);
    EXPECT_EQ(lake->getCaughtCount(), 1);
}

TEST_F(CatchFishLayerTest, FiveEscapesInARowLose) {
    toFirstFish();
    escapeNow(4);
    // No time passes between these calls, so the row is broken by the tap itself and not by the
    // landing 0.5 s later. Eight escapes are reported, yet the count stands at 4.
    catchNow(1);
    escapeNow(4);
    stage.engine.advance(2.0);
    EXPECT_EQ(panels(false), 0) << "the catch broke the row";
    EXPECT_EQ(lake->getEscapeCount(), 4);
    escapeNow(1);
    EXPECT_TRUE(lake->getFishInPlay().empty());
    stage.engine.advance(0.95);
    EXPECT_EQ(panels(false), 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(panels(false), 1);
    // Fish may still leave the layer after the loss, so the number of children may fall but must
    // not grow.
    const int fish = childrenOf<RunningFish>();
    stage.engine.advance(3.0);
    EXPECT_LE(childrenOf<RunningFish>(), fish) << "no fish after the end";
}

TEST_F(CatchFishLayerTest, AnElectricFishSwimmingOffIsNoEscapeButARisingFadeIs) {
    toFirstFish();
    while (lake->getLevel() < 3) finishLevel();
    Random::instance().queue(Stream::Unsigned32, {0, 0, 2});  // electric, from the left
    Random::instance().queue(Stream::Unsigned32, {9, 2});      // kind 3, rising
    Random::instance().queue(Stream::Rand, {300});
    stage.engine.advance(2.25);
    ASSERT_EQ(lake->getFishInPlay().size(), 2u);
    EXPECT_EQ(lake->getFishInPlay()[0]->getKind(), 2);
    EXPECT_EQ(lake->getFishInPlay()[1]->getKind(), 3);
    RunningFish* electric = lake->getFishInPlay()[0].get();
    RunningFish* rising = lake->getFishInPlay()[1].get();
    // Both fish are watched until they have left the layer, so the test holds its own references;
    // otherwise getParent could be called on a freed object. The releases at the end balance
    // these.
    electric->retain();
    rising->retain();
    const int before = lake->getEscapeCount();
    stage.secondsUntil([&] { return rising->getParent() == nullptr; });
    EXPECT_EQ(lake->getEscapeCount(), before + 1) << "the rising fish faded out";
    const int after = lake->getEscapeCount();
    // The count must stay equal over this whole stretch, so the test also relies on no other fish
    // getting away meanwhile, which the seeded draws settle.
    stage.secondsUntil([&] { return electric->getParent() == nullptr; });
    EXPECT_EQ(lake->getEscapeCount(), after) << "the electric fish swam off unreported";
    electric->release();
    rising->release();
}

TEST_F(CatchFishLayerTest, AnElectricFishThatSwamOffLeavesNothingOnTheFishClockAtTheLevelUp) {
    toFirstFish();
    while (lake->getLevel() < 3) finishLevel();
    Random::instance().queue(Stream::Unsigned32, {0, 0, 2});
    stage.engine.advance(1.25);
    // The RefPtr keeps the fish alive after it has left the scene, so that the fish action manager
    // can still be asked about it.
    eng::RefPtr<RunningFish> electric = lake->getFishInPlay()[0];
    ASSERT_EQ(electric->getKind(), 2);
    stage.secondsUntil([&] { return electric->getParent() == nullptr; });
    finishLevel();
    EXPECT_EQ(lake->getLevel(), 4);
    EXPECT_EQ(lake->getFishActionManager()->getNumberOfRunningActionsInTarget(electric.get()), 0u)
        << "nothing waits on the clock for a fish off the scene";
}

TEST_F(CatchFishLayerTest, TappingTheElectricFishLosesAfterItsShowAndCatchesMeanwhileCount) {
    toFirstFish();
    while (lake->getLevel() < 3) finishLevel();
    Random::instance().queue(Stream::Unsigned32, {0, 0, 2});
    stage.engine.advance(1.25 + 2.0);
    RunningFish* electric = lake->getFishInPlay()[0].get();
    ASSERT_EQ(electric->getKind(), 2);
    // The shock lasts 2.2 s from this tap. At 2.1 s the lake is still full, at 2.25 s it is
    // cleared, and the losing panel follows by 2.55 s. The two catches land at 0.5 s, well inside
    // the show.
    stage.engine.tap(screens::centreOf(electric));
    catchNow(2);
    stage.engine.advance(2.1);
    EXPECT_EQ(lake->getCaughtCount(), 2) << "catches during the show count";
    EXPECT_FALSE(lake->getFishInPlay().empty()) << "not cleared before the report";
    stage.engine.advance(0.15);
    EXPECT_TRUE(lake->getFishInPlay().empty()) << "the report clears the lake";
    EXPECT_EQ(electric->getParent(), lake) << "the electric fish stays, invisible";
    EXPECT_EQ(panels(false), 0);
    stage.engine.advance(0.3);
    EXPECT_EQ(panels(false), 1);
}

// The tenth catch would reach the target, but the five escapes are reported while it is in the
// air, so the loss is settled first. The landing then leaves the count at 9 and the level at 1.
TEST_F(CatchFishLayerTest, AFlightLandingAfterAPanelWasScheduledChangesNothing) {
    toFirstFish();
    catchNow(9);
    stage.engine.advance(0.55);
    catchNow(1);
    escapeNow(5);  // the catch is still flying: five escapes since it was tapped
    stage.engine.advance(0.55);
    EXPECT_EQ(lake->getCaughtCount(), 9);
    EXPECT_EQ(lake->getLevel(), 1);
    stage.engine.advance(3.0);
    EXPECT_EQ(panels(false), 1);
    EXPECT_EQ(childrenOf<GameFinishedLayer>(), 1);
    EXPECT_FALSE(lake->isScheduled("putFish"));
}

TEST_F(CatchFishLayerTest, LevelTenWonShowsOneWinningPanelAndLateFlightsReadNoEleventhLevel) {
    toFirstFish();
    while (lake->getLevel() < 10) finishLevel();
    catchNow(39);
    stage.engine.advance(0.55);
    catchNow(1);
    stage.engine.advance(0.1);
    catchNow(1);
    stage.engine.advance(0.5 + 0.35);
    EXPECT_EQ(lake->getLevel(), 11);
    EXPECT_EQ(panels(true), 1);
    catchNow(3);
    stage.engine.advance(1.0);
    EXPECT_EQ(childrenOf<GameFinishedLayer>(), 1);
    EXPECT_EQ(lake->getLevel(), 11);
    EXPECT_EQ(lake->getCaughtCount(), 0);
    EXPECT_FALSE(lake->isScheduled("putFish"));
}

TEST_F(CatchFishLayerTest, RestartAfterTheWinStartsLevelOneWithoutReadyGo) {
    toFirstFish();
    while (lake->getLevel() <= 10) finishLevel();
    pressPanel(&GameFinishedLayer::getRestartButton);
    stage.engine.advance(0.3);
    EXPECT_EQ(lake->getLevel(), 1);
    EXPECT_EQ(childrenOf<ReadyGoTip>(), 0);
    EXPECT_NEAR(bar(), 6, 1e-4);
    EXPECT_TRUE(lake->isScheduled("putFish"));
}

// A loss keeps the level but drops its progress: the three catches and five escapes both go back
// to zero, and fish arrive again at one a second.
TEST_F(CatchFishLayerTest, RestartAfterALossReplaysTheSameLevel) {
    toFirstFish();
    while (lake->getLevel() < 2) finishLevel();
    catchNow(3);
    stage.engine.advance(0.55);
    escapeNow(5);
    stage.engine.advance(1.05);
    pressPanel(&GameFinishedLayer::getRestartButton);
    EXPECT_EQ(lake->getLevel(), 2);
    EXPECT_EQ(lake->getCaughtCount(), 0);
    EXPECT_EQ(lake->getEscapeCount(), 0);
    EXPECT_EQ(childrenOf<ReadyGoTip>(), 0);
    stage.engine.advance(0.3);
    EXPECT_EQ(childrenOf<GameFinishedLayer>(), 0);
    const std::size_t before = lake->getFishInPlay().size();
    stage.engine.advance(1.0);
    EXPECT_EQ(lake->getFishInPlay().size(), before + 1) << "fish come again";
}

TEST_F(CatchFishLayerTest, ThePanelsNextGoesToTheMapLost) {
    toFirstFish();
    escapeNow(5);
    stage.engine.advance(1.05);
    pressPanel(&GameFinishedLayer::getNextButton);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

TEST_F(CatchFishLayerTest, ThePanelsNextGoesToTheMapWon) {
    toFirstFish();
    while (lake->getLevel() <= 10) finishLevel();
    ASSERT_EQ(panels(true), 1);
    pressPanel(&GameFinishedLayer::getNextButton);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

TEST_F(CatchFishLayerTest, ALevelUpDuringTheShockClearsTheElectricFishAndNoClearedFishReports) {
    toFirstFish();
    while (lake->getLevel() < 3) finishLevel();
    Random::instance().queue(Stream::Unsigned32, {0, 0, 2});  // electric, from the left
    Random::instance().queue(Stream::Unsigned32, plainFish());
    stage.engine.advance(1.25 + 2.0);
    ASSERT_GE(lake->getFishInPlay().size(), 2u);
    eng::RefPtr<RunningFish> electric = lake->getFishInPlay()[0];  // held: the clearing removes it
    ASSERT_EQ(electric->getKind(), 2);
    stage.engine.tap(screens::centreOf(electric.get()));
    // finishLevel takes 0.85 s, so the level changes while the 2.2 s shock is still running. The
    // electric fish is removed with the rest, and its report, which would lose the game, must not
    // come later.
    finishLevel();
    EXPECT_EQ(lake->getLevel(), 4);
    EXPECT_EQ(electric->getParent(), nullptr) << "cleared with the lake";
    stage.engine.advance(3.0);  // past the shock's 2.2 s
    EXPECT_EQ(panels(false), 0) << "the shock's report never comes";
    EXPECT_EQ(lake->getEscapeCount(), 0) << "cleared fish never get away";
    EXPECT_EQ(lake->getLevel(), 4);
}

TEST_F(CatchFishLayerTest, PausedFishHoldWhileTheBoatRocks) {
    toFirstFish();
    stage.engine.advance(1.0);
    ASSERT_FALSE(lake->getFishInPlay().empty());
    RunningFish* fish = lake->getFishInPlay()[0].get();
    stage.engine.tap(kHome);
    stage.engine.advance(0.8);
    // Sampled 0.8 s after the tap, once the pause holds, so that the next 60 frames can show the
    // fish still and the boat turning.
    const eng::Vec2 held = fish->getPosition();
    const float rocking = lake->getBoat()->getRotation();
    const std::size_t count = lake->getFishInPlay().size();
    stage.engine.step(60);
    EXPECT_EQ(fish->getPosition(), held);
    EXPECT_NE(lake->getBoat()->getRotation(), rocking);
    EXPECT_EQ(lake->getFishInPlay().size(), count) << "no new fish";
    stage.engine.tap(kNo);
    stage.engine.advance(0.5);
    EXPECT_NE(fish->getPosition(), held);
}

}  // namespace
