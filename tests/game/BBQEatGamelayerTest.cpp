/*
 * Plays the eating contest from entry to exit in a simulated stage, with the random draws queued
 * so that the opponent is known. After the ready and go signs a countdown of thirty seconds runs
 * while both princesses can eat, and the higher count decides which result layer appears. The
 * tests depend on that timeline: the clock appears about 3.6 s after entry and the result about
 * 33.6 s. The chosen princess is held in a shared controller, so it must be set before a contest
 * is created.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "Items/BBQModel.h"
#include "Items/GameController.h"
#include "Items/GameFinishedLayer.h"
#include "Items/ShellBeachSucceed.h"
#include "ParkStage.h"
#include "Scenes/BBQEatGamelayer.h"
#include "Utils/Scribble/DaubSprite.h"
#include "base/Random.h"
#include "text/BitmapLabel.h"

namespace {

using eng::Random;
using Stream = Random::Stream;

// Screen points for taps: Home lies 65 in from the top right corner, at (959, 703). The two
// answers of the dialog share the height 294, with no at x 667 and yes at x 387.
constexpr eng::Vec2 kHome{1024 - 65, 768 - 65};
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};

class BBQEatGamelayerTest : public ::testing::Test {
protected:
    BBQEatGamelayerTest() {
        // The contest loads figures, pictures and font when it is created, so they are prepared
        // here, before a test can call enter.
        for (int i = 1; i <= 4; ++i) stage.addEatingFigure(i, [](int, int) { return eng::Color4B{200, 100, 45, 255}; });
        stage.addPicture({"10eat_barbecue/bg_2.jpg", 64, 48, {255, 214, 236, 255}});
        stage.addPicture({"10eat_barbecue/bg_1.png", 1600, 300, {160, 82, 45, 255}});
        stage.addPicture({"8prepare_barbecue/wash/hand.png", 90, 110, {255, 216, 168, 255}});
        stage.addPicture({"ui/publish/ready.png", 320, 160, {255, 210, 60, 255}});
        stage.addPicture({"ui/publish/go.png", 320, 160, {55, 178, 77, 255}});
        stage.addPicture({"10eat_barbecue/impact_60.png", 16, 16, {255, 255, 255, 255}});
        // A minimal bitmap font with the eleven characters that the clock needs, the ten digits
        // and the colon; they all use the same 8 x 8 patch, since only the label's text is
        // checked. The stream closes when the constructor ends, which puts the text on disk before
        // a contest reads it.
        std::ofstream font(stage.assets / "10eat_barbecue/impact_60.fnt");
        font << "info face=\"Impact\" size=60\ncommon lineHeight=60 base=50 scaleW=16 scaleH=16 pages=1\n"
                "page id=0 file=\"impact_60.png\"\nchars count=11\n";
        for (char c : std::string("0123456789:"))
            font << "char id=" << int(c) << " x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=30 page=0\n";
    }
    // The controller outlives the test, so the choice is set back to 1 for whatever runs next in
    // the same process.
    ~BBQEatGamelayerTest() override { SingleTon<GameController>::getInstance()->setSelectModel(1); }

    // The contest for princess `chosen`; the opponent's draws follow the player's blink draw.
    BBQEatGamelayer* enter(int chosen, std::vector<std::uint32_t> opponentDraws = {1, 2, 3}) {
        SingleTon<GameController>::getInstance()->setSelectModel(chosen);
        // The leading 0 is used up by the player's blink. Without it the first opponent draw would
        // go there and the opponent would be picked from the wrong number.
        std::vector<std::uint32_t> draws{0};
        draws.insert(draws.end(), opponentDraws.begin(), opponentDraws.end());
        Random::instance().queue(Stream::Unsigned32, draws);
        BBQEatGamelayer* contest = BBQEatGamelayer::create();
        stage.show(contest);
        return contest;
    }
    std::string timerText(BBQEatGamelayer* contest) {
        // The label doesn't exist until the countdown starts; until then this gives an empty text
        // instead of reading through a null pointer.
        return contest->getTimerLabel() ? contest->getTimerLabel()->getString() : "";
    }
    template <class T>
    int childrenOf(eng::Node* parent) {
        // Looks at direct children only and counts those that the cast accepts as T.
        int n = 0;
        for (eng::Node* child : parent->getChildren()) n += eng::refCast<T>(child) != nullptr;
        return n;
    }

    park::ParkStage stage;
};

TEST_F(BBQEatGamelayerTest, TheOpponentIsRedrawnWhileSheIsTheChosenPrincess) {
    for (int chosen = 1; chosen <= 4; ++chosen) {
        const std::uint32_t other = chosen % 4;  // the next princess, 0-based
        // The first draw points at the chosen princess and must be refused; the second is 4 too
        // high and is brought back into range by its remainder. For princess 4 the draws are 3 and
        // 4: 3 is herself, and 4 % 4 = 0 gives princess 1.
        BBQEatGamelayer* contest = enter(chosen, {static_cast<std::uint32_t>(chosen - 1), 4 + other});
        EXPECT_EQ(contest->getPlayerModel()->getModelIndex(), chosen);
        EXPECT_EQ(contest->getOpponentModel()->getModelIndex(), static_cast<int>(other) + 1) << chosen;
        stage.engine.step();
    }
}

TEST_F(BBQEatGamelayerTest, FiguresStandAGoldenGapApartAroundTheCentre) {
    BBQEatGamelayer* contest = enter(1);
    // The gap is negative, -24 / 1.618 = -14.8, so the figures overlap: the player's right edge
    // lies near 519.4 and the opponent's left edge near 504.6.
    const float gap = (1024 - 1048) / 1.618f;
    EXPECT_NEAR(contest->getPlayerModel()->getBoundingBox().maxX(), 512 - gap / 2, 1e-3);
    EXPECT_NEAR(contest->getOpponentModel()->getBoundingBox().minX(), 512 + gap / 2, 1e-3);
    EXPECT_NEAR(contest->getPlayerModel()->getPositionY(), 384 - 0.35f * 524, 1e-3);
    EXPECT_NE(contest->getNextButton(), nullptr);
}

TEST_F(BBQEatGamelayerTest, ReadyGoThenThirtySecondsThenTheResult) {
    BBQEatGamelayer* contest = enter(1);
    // The waits add up from the moment of entry and close in on each event from both sides: ready
    // between 0.55 and 0.65 s, the clock between 3.55 and 3.65 s. Changing one wait shifts the
    // later checks.
    stage.engine.advance(0.55);
    EXPECT_EQ(stage.effectsPlayed("sound/ready.mp3"), 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(stage.effectsPlayed("sound/ready.mp3"), 1);
    stage.engine.advance(1.5);  // 2.15 s
    EXPECT_EQ(stage.effectsPlayed("sound/go.mp3"), 1);
    stage.engine.advance(1.4);  // 3.55 s
    EXPECT_EQ(contest->getTimerLabel(), nullptr);
    stage.engine.advance(0.1);
    EXPECT_EQ(timerText(contest), "00:30");
    // The clock stands at 30 for a full second: it is unchanged at 4.55 s and shows 29 at 4.65 s.
    stage.engine.advance(0.9);
    EXPECT_EQ(timerText(contest), "00:30");
    stage.engine.advance(0.1);
    EXPECT_EQ(timerText(contest), "00:29");
    stage.engine.advance(28.0);
    EXPECT_EQ(timerText(contest), "00:01");
    EXPECT_EQ(childrenOf<GameFinishedLayer>(contest), 0);
    stage.engine.advance(1.0);
    EXPECT_EQ(timerText(contest), "00:00");
    EXPECT_EQ(childrenOf<GameFinishedLayer>(contest), 1) << "the idle player lost";
    // Taken after the end, to show that the opponent did eat and that her count then stays the
    // same for three more seconds.
    const float opponent = contest->getOpponentModel()->getEatCount();
    EXPECT_GT(opponent, 2.0f);
    stage.engine.advance(3.0);
    EXPECT_FLOAT_EQ(contest->getOpponentModel()->getEatCount(), opponent) << "both stopped";
}

// Who eats during the contest, and whether the player must win by it.
struct Ending {
    const char* name;
    bool playerTaps;
    bool opponentEats;
    bool win;
};
// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const Ending& e, std::ostream* out) { *out << e.name; }

class ContestEnding : public BBQEatGamelayerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ContestEnding, OnlyAStrictlyGreaterCountWins) {
    const Ending& c = GetParam();
    BBQEatGamelayer* contest = enter(1);
    stage.engine.advance(3.7);
    // Stopped right after the start, before her first bite, so that both counts stay at zero and
    // the contest is a draw.
    if (!c.opponentEats) contest->getOpponentModel()->stopEat(true);
    // Entry plus 3.7 s and 75 waits of 0.4 s make 33.7 s, just past the end of the countdown.
    for (int tap = 0; tap < 75; ++tap) {
        if (c.playerTaps) {
            DaubSprite* canvas = contest->getPlayerModel()->getFoodCanvas();
            // A 7 x 3 grid of dabs covers the whole food.
            const float x = 28 + 54 * (tap % 7), y = 133 + 54 * ((tap / 7) % 3);
            stage.engine.tap(canvas->convertToWorldSpace({x, y}));
        }
        stage.engine.advance(0.4);
    }
    // The two layers exclude each other, and a draw brings up the losing one.
    EXPECT_EQ(childrenOf<ShellBeachSucceed>(contest), c.win ? 1 : 0);
    EXPECT_EQ(childrenOf<GameFinishedLayer>(contest), c.win ? 0 : 1);
    for (eng::Node* child : contest->getChildren()) {
        if (eng::refCast<ShellBeachSucceed>(child)) {
            EXPECT_EQ(child->getLocalZOrder(), 60);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ContestEnding,
                         ::testing::Values(Ending{"draw", false, false, false}, Ending{"lose", false, true, false},
                                           Ending{"win", true, true, true}));

// Where a tap lands on the middle of a button of the losing panel.
eng::Vec2 centreOf(eng::Node* button) { return button->getParent()->convertToWorldSpace(button->getPosition()); }

// The contest's own Next and the losing panel's three buttons, each from a fresh contest.
TEST_F(BBQEatGamelayerTest, EveryWayOutLeadsWhereItSays) {
    // The panel passed to press is null when the contest is still running, so only the ways timed
    // after its end may use it.
    struct Way {
        const char* name;
        double at;  // seconds after entering
        std::function<void(park::ParkStage&, GameFinishedLayer*)> press;
        const char* screen;
    };
    const Way ways[] = {
        {"contest's Next", 1.0, [](park::ParkStage& s, GameFinishedLayer*) {
             s.engine.tap({1024 - 65, 65 + SingleTon<GameController>::getInstance()->getBottomStripHeight()});
         }, "BBQSelectLayer"},
        {"panel's next", 34.2, [](park::ParkStage& s, GameFinishedLayer* panel) { s.engine.tap(centreOf(panel->getNextButton())); },
         "BBQSelectLayer"},
        {"panel's restart", 34.2, [](park::ParkStage& s, GameFinishedLayer* panel) { s.engine.tap(centreOf(panel->getRestartButton())); },
         "BBQEatGamelayer"},
        {"panel's home, then yes", 34.2, [](park::ParkStage& s, GameFinishedLayer* panel) {
             s.engine.tap(centreOf(panel->getHomeButton()));
             s.engine.advance(0.9);
             EXPECT_NE(panel->getChildByTag(kConfirmDialogTag), nullptr) << "Home asks first";
             s.engine.tap(kYes);
         }, "HomeScene"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        BBQEatGamelayer* contest = enter(1);
        stage.engine.advance(way.at);
        // Stays null for the contest's own Next, which is pressed at 1.0 s; at 34.2 s the
        // countdown has ended and the panel is there.
        GameFinishedLayer* panel = nullptr;
        for (eng::Node* child : contest->getChildren())
            if (auto* found = eng::refCast<GameFinishedLayer>(child)) panel = found;
        // The stage and its sound counts are shared by the four ways, so the check compares with
        // the number before the press, not with a fixed total.
        const int nextSounds = stage.effectsPlayed("sound/studio basic/next.mp3");
        way.press(stage, panel);
        stage.engine.advance(1.5);
        EXPECT_EQ(park::screenOf(stage.arriving()), way.screen);
        // Only tells the two kinds of exit apart. The panel belongs to the contest that was just
        // left, so it must not be read through here.
        if (!panel) {
            EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), nextSounds + 1);
        }
        stage.engine.advance(1.0);
    }
}

TEST_F(BBQEatGamelayerTest, TheDialogFreezesTheCountdownAndBothPlatesEvenInARefill) {
    BBQEatGamelayer* contest = enter(1);
    // The opponent bites about once a second after the clock starts, so 10.1 s later her tenth
    // bite has emptied the plate.
    stage.engine.advance(3.6 + 10.1);  // the opponent's tenth bite: her refill runs
    ASSERT_TRUE(contest->getOpponentModel()->isRefilling());
    stage.engine.tap(kHome);
    // Gives the dialog time to come up before the values are taken; they must then hold still for
    // five seconds.
    stage.engine.advance(0.7);
    const std::string label = timerText(contest);
    const float player = contest->getPlayerModel()->getEatCount();
    const float opponent = contest->getOpponentModel()->getEatCount();
    stage.engine.advance(5.0);
    EXPECT_EQ(timerText(contest), label);
    EXPECT_FLOAT_EQ(contest->getPlayerModel()->getEatCount(), player);
    EXPECT_FLOAT_EQ(contest->getOpponentModel()->getEatCount(), opponent);
    // The refilled plate has its ten bite points back, and none is eaten while the dialog is open.
    EXPECT_EQ(contest->getOpponentModel()->getRemainingBitePoints().size(), 10u);

    stage.engine.tap(kNo);
    stage.engine.advance(1.5);
    EXPECT_NE(timerText(contest), label) << "going on after no";
    // One point fewer shows that the interrupted refill was completed and that she has bitten
    // again since.
    EXPECT_EQ(contest->getOpponentModel()->getRemainingBitePoints().size(), 9u);
}

}  // namespace
