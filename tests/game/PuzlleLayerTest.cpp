/*
 * Drives the jigsaw screen with simulated touches and checks what results: which icons, places and
 * drag copies show, which sounds have played and how many pieces count as placed. The helpers
 * build on each other: one presses and carries a piece with the finger left down, the next also
 * lifts the finger, and the last also waits until the piece has settled. Time moves when a test
 * advances the engine, so the delays checked here are simulated seconds, and a test can stop
 * halfway through a flight or a fade to look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FishStage.h"
#include "Items/ShellBeachSucceed.h"
#include "ScreenProbes.h"
#include "Scenes/PuzlleLayer.h"
#include "Utils/SpriteInScrollview.h"
#include "input/EventDispatcher.h"
#include "ui/ScrollView.h"

namespace {

using eng::Vec2;

constexpr Vec2 kNext{1024 - 65, 65};

class PuzlleLayerTest : public ::testing::Test {
protected:
    PuzlleLayerTest() {
        jigsaw = PuzlleLayer::create();
        stage.show(jigsaw);
    }
    // Icons are found by name inside the scrolling list, while places are found by tag on the
    // layer itself: piece 3 has the icon "icon_3" and the place with tag 103.
    eng::Sprite* icon(int n) const {
        return eng::refCast<eng::Sprite>(jigsaw->getIconList()->getChildByName("icon_" + std::to_string(n)));
    }
    eng::Sprite* place(int n) const { return eng::refCast<eng::Sprite>(jigsaw->getChildByTag(100 + n)); }
    Vec2 iconCentre(int n) const { return screens::centreOf(icon(n)); }
    // Counts the pieces being dragged or flying back. They are direct children of the layer, not
    // of the list, and the cast yields null for children of other types, so each match adds one.
    int copies() const {
        int count = 0;
        for (eng::Node* child : jigsaw->getChildren()) count += eng::refCast<SpriteInScrollview>(child) != nullptr;
        return count;
    }
    float listOffset() const { return jigsaw->getIconList()->getContainerOffset().y; }
    // Presses icon n, pulls its piece out to the right and carries it until its centre is at `to`.
    void carry(int n, Vec2 to, int finger = 0) {
        // The start is read before the press. The first move of 20 points straight to the right is
        // past the ten-point threshold at angle 0, so it pulls the piece out instead of scrolling;
        // the second move then carries the copy. The finger stays down, so the caller must end the
        // touch.
        const Vec2 start = iconCentre(n);
        stage.engine.touchBegan(start, finger);
        stage.engine.touchMoved(start + Vec2{20, 0}, finger);
        stage.engine.touchMoved(to, finger);
    }
    void drop(int n, Vec2 to) {
        carry(n, to);
        stage.engine.touchEnded(to);
    }
    // Drops piece n on its place and lets the placement and its pop play out.
    void placePiece(int n) {
        // Icons 6 and 7 sit at the low end of the list, so it is scrolled down before their
        // centres are taken as touch points. It is not scrolled back afterwards.
        if (n >= 6) jigsaw->getIconList()->jumpToBottom();
        drop(n, place(n)->getPosition());
        stage.engine.advance(0.6);
    }

    fish::FishStage stage;
    // A plain pointer that holds no reference of its own, so it is good for as long as the layer
    // stays on the stage.
    PuzlleLayer* jigsaw = nullptr;
};

TEST_F(PuzlleLayerTest, PlacesPanelAndAScrollingListOfSevenIcons) {
    const float places[7][2] = {{319.5f, 265}, {487, 166.5f}, {492.5f, 402}, {652, 253}, {862.5f, 387}, {894, 147.5f}, {788, 600.5f}};
    for (int n = 1; n <= 7; ++n) {
        ASSERT_NE(place(n), nullptr) << n;
        EXPECT_EQ(place(n)->getPosition(), Vec2(places[n - 1][0], places[n - 1][1])) << n;
        EXPECT_EQ(place(n)->getLocalZOrder(), PuzlleLayer::kPlaceZOrder);
        EXPECT_TRUE(screens::showing(place(n), "13fishing/puzzle/" + std::to_string(n) + "_2.png"));
        // The list is 170 wide, so x 85 is its middle; the same number comes from half the panel's
        // 180 less 5.
        EXPECT_EQ(icon(n)->getPositionX(), 180 / 2 - 5) << n;
    }
    EXPECT_EQ(jigsaw->getPanel()->getBoundingBox(), eng::Rect(30, 84, 180, 600));
    EXPECT_EQ(jigsaw->getIconList()->getContentSize(), eng::Size(170, 550));
    // The panel's rectangle has its centre at 30 + 90 = 120 and 84 + 300 = 384, so this puts the
    // list in the middle of the panel.
    EXPECT_EQ(jigsaw->getIconList()->getBoundingBox().center(), Vec2(120, 384));
    EXPECT_GT(icon(1)->getPositionY(), icon(2)->getPositionY()) << "icon 1 at the top";
    // The last icon fixes the bottom of the column: a margin of 20 plus half of 85 gives 62.5 in
    // the list's inner container.
    EXPECT_EQ(icon(7)->getPositionY(), 20 + 85 / 2.0f);
    EXPECT_GT(jigsaw->getIconList()->getInnerContainerSize().height, 550) << "the list scrolls";
    EXPECT_GT(iconCentre(1).y, 600) << "the list opens at its top";
    ASSERT_NE(screens::childAtZ(jigsaw, 10), nullptr);
    EXPECT_EQ(screens::childAtZ(jigsaw, 10)->getPosition(), Vec2(750, 684)) << "the princess";
    EXPECT_EQ(screens::childAtZ(jigsaw, 2)->getPosition(), Vec2(556.5f, 582)) << "the pole";
    EXPECT_TRUE(jigsaw->getNextButton()->isVisible());
}

struct Move {
    float degrees;
    bool pullsOut;
};

// Within 60 degrees of straight right the piece comes out; steeper moves scroll the list. The rows
// sit a tenth of a degree on either side of that limit, above and below the horizontal. A move
// straight to the left, 180 degrees, does not pull out either.
TEST_F(PuzlleLayerTest, TheMoveThatFirstPassesTenPointsDecidesByItsAngle) {
    const Move moves[] = {{0, true}, {59.9f, true}, {-59.9f, true}, {60.1f, false}, {90, false}, {-90, false}, {180, false}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.degrees);
        // Starting each row from an offset of -70 leaves room to scroll by 15 points in both
        // directions, so the list's ends do not cut a move short.
        jigsaw->getIconList()->setContainerOffset({0, -70});
        const Vec2 start = iconCentre(3);
        const float before = listOffset();
        const double a = move.degrees * 3.14159265358979 / 180;
        // A length of 15 passes the ten-point threshold in a single move, so this one move
        // decides.
        const Vec2 delta{static_cast<float>(15 * std::cos(a)), static_cast<float>(15 * std::sin(a))};
        stage.engine.touchBegan(start);
        stage.engine.touchMoved(start + delta);
        EXPECT_EQ(copies(), move.pullsOut ? 1 : 0);
        EXPECT_EQ(icon(3)->isVisible(), !move.pullsOut);
        if (!move.pullsOut) EXPECT_NEAR(listOffset(), before + delta.y, 1e-3) << "the list scrolled by the move";
        stage.engine.touchEnded(start + delta);
        // Lets a pulled-out copy fly back, so that the next row starts with icon 3 visible and no
        // copy left.
        stage.engine.advance(0.5);
        EXPECT_EQ(copies(), 0);
        EXPECT_TRUE(icon(3)->isVisible());
    }
}

TEST_F(PuzlleLayerTest, AWiggleInsideTenPointsDoesNothingAndALaterScrollGetsOnlyItsMoves) {
    const Vec2 start = iconCentre(2);
    const float before = listOffset();
    stage.engine.touchBegan(start);
    // The two moves end 6 and 8 points from the start. Distance is measured from where the finger
    // went down, so neither reaches ten and the list stays still.
    stage.engine.touchMoved(start + Vec2{6, 0});
    stage.engine.touchMoved(start + Vec2{0, 8});
    EXPECT_EQ(copies(), 0);
    EXPECT_FLOAT_EQ(listOffset(), before);
    stage.engine.touchMoved(start + Vec2{0, 20});
    // The list gets the step since the previous move, 20 - 8 = 12, not the full 20 from the start.
    // The 8 points moved before the decision are lost to it.
    EXPECT_NEAR(listOffset(), before + 12, 1e-3) << "the deciding move scrolls, with no began before it";
    stage.engine.touchEnded(start + Vec2{0, 20});
    EXPECT_EQ(copies(), 0);
}

TEST_F(PuzlleLayerTest, APieceTouchingItsPlaceAlongAnEdgeIsPlaced) {
    // The miss has to come first, because a hit uses the icon up and the second pass could not
    // pull it out again.
    for (float gap : {1.0f, 0.0f}) {
        SCOPED_TRACE(gap);
        const eng::Rect target = place(1)->getBoundingBox();
        // 55 is half the copy's width, so its right edge lands at minX - gap. With a gap of 1 the
        // piece flies back; with 0 the two boxes share just an edge, and that already counts as a
        // hit.
        const Vec2 to{target.minX() - 55 - gap, target.midY()};
        carry(1, to);
        ASSERT_NE(jigsaw->getDragCopy(), nullptr);
        EXPECT_EQ(jigsaw->getDragCopy()->getBoundingBox().maxX(), target.minX() - gap);
        stage.engine.touchEnded(to);
        stage.engine.advance(0.6);
        const bool placed = gap == 0;
        EXPECT_EQ(stage.effectsPlayed("sound/puzzle_right.mp3"), placed ? 1 : 0);
        EXPECT_EQ(screens::showing(place(1), "13fishing/puzzle/1_1.png"), placed);
        EXPECT_EQ(icon(1)->getColor() == eng::Color3B::black(), placed);
        // A placed icon loses its touch listener as well as its colour, so it stays in the list
        // but can no longer be dragged.
        EXPECT_EQ(jigsaw->getEventDispatcher()->getListenersForNode(icon(1)).empty(), placed);
        EXPECT_EQ(jigsaw->getPlacedCount(), placed ? 1 : 0);
    }
}

TEST_F(PuzlleLayerTest, AWrongDropFliesBackAndTheIconReturnsAfterAThirdOfASecond) {
    drop(1, place(4)->getPosition());
    EXPECT_EQ(stage.effectsPlayed("sound/puzzle_right.mp3"), 0);
    EXPECT_TRUE(screens::showing(place(4), "13fishing/puzzle/4_2.png")) << "another piece's place";
    // The two checks bracket the third of a second: at 0.25 s the copy is still flying and the
    // icon hidden, at 0.35 s the icon is back and the copy gone.
    stage.engine.advance(0.25);
    EXPECT_FALSE(icon(1)->isVisible());
    ASSERT_EQ(copies(), 1);
    stage.engine.advance(0.1);
    EXPECT_TRUE(icon(1)->isVisible());
    EXPECT_EQ(copies(), 0);
}

TEST_F(PuzlleLayerTest, TheWrongSoundWeighsTheCopysLeftEdgeAgainstTheListsRightEdge) {
    const float listRight = jigsaw->getIconList()->getBoundingBox().maxX();
    // The list ends at 120 + 85 = 205 and the panel at 30 + 180 = 210. The row at 206 is therefore
    // still over the panel but already clear of the list, and its silence shows which of the two
    // edges is compared.
    EXPECT_LT(listRight, jigsaw->getPanel()->getBoundingBox().maxX());
    const std::pair<float, int> rows[] = {{listRight - 1, 1}, {listRight + 1, 0}, {600, 0}};
    int played = 0;
    for (auto [left, sounds] : rows) {
        // Adding half the copy's width, 55, turns the wanted left edge into the centre that the
        // drop takes.
        drop(1, {left + 55, 500});
        // The stage's count runs on over the rows, so the expected number is a running total as
        // well.
        played += sounds;
        EXPECT_EQ(stage.effectsPlayed("sound/puzzle_wrong.mp3"), played) << left;
        stage.engine.advance(0.5);
    }
}

TEST_F(PuzlleLayerTest, OneDragAtATime) {
    carry(1, {400, 500});
    const Vec2 second = iconCentre(2);
    stage.engine.touchBegan(second, 1);
    stage.engine.touchMoved(second + Vec2{30, 0}, 1);
    EXPECT_EQ(copies(), 1) << "a second finger starts nothing";
    EXPECT_TRUE(icon(2)->isVisible());
    stage.engine.touchEnded(second + Vec2{30, 0}, 1);
    stage.engine.touchEnded({400, 500});
    // After 0.1 s the released copy is still on its way back, which leaves icon 1 hidden while a
    // new touch is tried on it.
    stage.engine.advance(0.1);
    const Vec2 hidden = iconCentre(1);
    stage.engine.touchBegan(hidden);
    stage.engine.touchMoved(hidden + Vec2{30, 0});
    EXPECT_EQ(copies(), 1) << "only the copy flying back: the hidden icon takes no touch";
    stage.engine.touchEnded(hidden + Vec2{30, 0});
    stage.engine.advance(0.5);
    EXPECT_EQ(copies(), 0);
    placePiece(1);
    stage.engine.touchBegan(iconCentre(1));
    stage.engine.touchMoved(iconCentre(1) + Vec2{30, 0});
    EXPECT_EQ(copies(), 0) << "a placed icon is a mark only";
    stage.engine.touchEnded(iconCentre(1) + Vec2{30, 0});
    EXPECT_EQ(jigsaw->getPlacedCount(), 1);
}

TEST_F(PuzlleLayerTest, TheSeventhPieceBringsTheOverlayOnce) {
    for (int n = 1; n <= 7; ++n) {
        // Checked before each placement, the seventh included, so the overlay cannot have come
        // early.
        EXPECT_EQ(screens::childAtZ(jigsaw, PuzlleLayer::kSucceedZOrder), nullptr) << n;
        placePiece(n);
        EXPECT_EQ(jigsaw->getPlacedCount(), n);
    }
    int overlays = 0;
    for (eng::Node* child : jigsaw->getChildren())
        if (eng::refCast<ShellBeachSucceed>(child)) {
            ++overlays;
            EXPECT_EQ(child->getLocalZOrder(), 90);
        }
    EXPECT_EQ(overlays, 1);
    // Another tap on the last icon and a further second must not raise the count past seven.
    stage.engine.tap(iconCentre(7));
    stage.engine.advance(1.0);
    EXPECT_EQ(jigsaw->getPlacedCount(), 7);
}

TEST_F(PuzlleLayerTest, PlacedFishSwimInTwoFramesEveryTwoSecondsAndAStepPerPiece) {
    // Two and a half sixtieths of a second, about 0.042 s. That is less than the 0.1 s by which
    // placePiece would overrun the pop, so this test drops the piece and waits 0.5 s itself.
    constexpr double kTolerance = 2.5 / 60;
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        const std::string swim = "13fishing/fishing/animation_" + std::to_string(n);
        drop(n, place(n)->getPosition());
        stage.engine.advance(0.5);  // the flight and the pop
        // The first frame holds for 1.5 + 0.6n seconds and the second for 0.5. The whole cycle is
        // thus 2.6 s for piece 1 and 5 s for piece 5, so the fish do not all flick together.
        EXPECT_NEAR(stage.secondsUntil([&] { return screens::showing(place(n), swim + "_2.png"); }), 1.5 + 0.6 * n, kTolerance);
        EXPECT_NEAR(stage.secondsUntil([&] { return screens::showing(place(n), swim + "_1.png"); }), 0.5, kTolerance);
        EXPECT_NEAR(stage.secondsUntil([&] { return screens::showing(place(n), swim + "_2.png"); }), 1.5 + 0.6 * n, kTolerance);
    }
}

TEST_F(PuzlleLayerTest, TheLastTwoPiecesStayStill) {
    placePiece(6);
    placePiece(7);
    // Long enough to expose a swim: the timing of the other pieces would give cycles of 5.6 s and
    // 6.2 s for 6 and 7.
    stage.engine.advance(10);
    for (int n : {6, 7}) {
        EXPECT_TRUE(screens::showing(place(n), "13fishing/puzzle/" + std::to_string(n) + "_1.png")) << n;
        EXPECT_EQ(place(n)->getNumberOfRunningActions(), 0u) << n;
    }
}

TEST_F(PuzlleLayerTest, NextLeadsToTheFishingGame) {
    stage.engine.tap(kNext);
    stage.engine.advance(0.8);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
    EXPECT_TRUE(screens::fadingTo("CatchFishLayer"));
}

}  // namespace
