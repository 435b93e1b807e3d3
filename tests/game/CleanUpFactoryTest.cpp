/*
 * Drives the clean-up screen with simulated touches, direct calls and stepped time, then checks
 * the layer's children, counters and log. CleaningScreen shows a new layer for a test, and
 * ToyPhase goes on from there by ticking the five tools. Tests either take the touch path, with
 * pressAndMove followed by lift, or hand a tool node straight to spriteMoveBegan, spriteMoveEvent
 * and spriteMoveEnd, which bypasses the tool list. Several timed checks sit just before and just
 * after a moment, so the advances within a test add up and their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CleaningStage.h"
#include "Items/PlugBoxItem.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/CleanUpFactory.h"
#include "Utils/MoveItem.h"
#include "Utils/Scribble/DaubSprite.h"
#include "Utils/SpriteInScrollview.h"
#include "kit/CapturedLog.h"
#include "particle/ParticleSystem.h"
#include "ui/ScrollView.h"

namespace {

using eng::Vec2;

// A bare place far from every piece of dirt (the cleaner spots nearest end at x 540 and 818).
constexpr Vec2 kClearSpot{650, 720};

// GoogleTest builds a new fixture object for each test, so dirt, counters and ticks start over.
// The second stepped in the constructor runs before the test body, and times in the tests count
// from after it.
class CleaningScreen : public ::testing::Test {
protected:
    CleaningScreen() {
        layer = CleanUpFactory::create();
        stage.show(layer);
        stage.engine.advance(1.0);
    }

    eng::Node* icon(const std::string& name) const { return layer->getToolList()->getChildByName(name); }
    // Icons are placed relative to their parent inside the list, while touches are given in world
    // coordinates, so the position is converted through the parent. It can be asked for while the
    // list is hidden.
    Vec2 iconAt(const std::string& name) const {
        eng::Node* node = icon(name);
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    eng::Node* child(const std::string& name) const { return layer->getChildByName(name); }
    // A touch on the icon moved once by `delta`; the finger stays down.
    void pressAndMove(const std::string& name, Vec2 delta) {
        // The finger is kept in a member so that a test can add to it for further moves and lift()
        // can end the touch where it last was.
        finger = iconAt(name);
        stage.engine.touchBegan(finger);
        finger += delta;
        stage.engine.touchMoved(finger);
    }
    void lift() { stage.engine.touchEnded(finger); }
    int copies(const std::string& name) const {
        int n = 0;
        // Counts direct children of the layer that have the name and are also SpriteInScrollview,
        // so the plain sprites from toolAt, which carry the same names, are left out.
        for (eng::Node* node : layer->getChildren()) n += node->getName() == name && eng::refCast<SpriteInScrollview>(node) != nullptr;
        return n;
    }
    // A tool stand-in of no size: it hits what its point touches (the broom: its 150 x 75 box).
    eng::Node* toolAt(const std::string& name, Vec2 at) {
        // A plain sprite at z-order 14, the order a pulled-out copy has. It stays on the layer
        // until the test removes it, which the loops do so that child() and later hits don't meet
        // an old tool.
        eng::Node* tool = eng::Sprite::create();
        tool->setName(name);
        tool->setPosition(at);
        layer->addChild(tool, 14);
        return tool;
    }
    // The item alone at the clear spot, with its hand.
    eng::Node* isolate(const std::string& name) {
        eng::Node* item = child(name);
        item->setPosition(kClearSpot);
        // The hand is named after the item plus "_tip", the name under which the wear test later
        // looks for it to see that it left with the dirt.
        layer->addHandTip(item, 60, {0, 0}, name + "_tip");
        return item;
    }

    cleaning::CleaningStage stage;
    CleanUpFactory* layer = nullptr;
    Vec2 finger;
};

TEST_F(CleaningScreen, TheFirstMoveBeyondTenPointsPullsTheShovelOutOrScrolls) {
    struct Case {
        Vec2 delta;
        bool pulledOut;
    };
    // The second and third cases straddle 60 degrees above the horizontal: 173/100 = 1.73 is just
    // below tan 60 (about 1.73205) and pulls the tool out, while 97/56 = 1.73214 is just above and
    // scrolls. A move to the left or straight up scrolls too.
    const std::vector<Case> cases{{{20, 0}, true}, {{100, 173}, true}, {{56, 97}, false}, {{-20, 0}, false}, {{0, 20}, false}};
    for (const Case& c : cases) {
        // Read again for every case, because the scrolling cases before it may have moved the
        // list. The expected offset below is capped at 0: from -50, a move of 97 up ends at 0, not
        // 47.
        const float offset = layer->getToolList()->getContainerOffset().y;
        pressAndMove("shovel", c.delta);
        EXPECT_EQ(copies("shovel"), c.pulledOut ? 1 : 0) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(layer->getToolList()->isVisible(), !c.pulledOut);
        if (c.pulledOut) EXPECT_EQ(child("shovel")->getLocalZOrder(), 14);
        else EXPECT_FLOAT_EQ(layer->getToolList()->getContainerOffset().y, std::min(offset + c.delta.y, 0.0f));
        lift();
        // Longer than the 0.3 s the list stays hidden after a release, so the next case starts
        // with a visible list and no copy left.
        stage.engine.advance(0.4);
        EXPECT_TRUE(layer->getToolList()->isVisible());
        EXPECT_EQ(copies("shovel"), 0);
    }
}

TEST_F(CleaningScreen, TenPointsDecideNothingAndAScrollStaysAScroll) {
    // Exactly 10 points is not yet beyond the limit, so the gesture is still undecided here.
    pressAndMove("shovel", {10, 0});
    EXPECT_EQ(copies("shovel"), 0);
    // The finger is now (10, 5) from its start, about 11.2 points away and 27 degrees up. That
    // total would lie on the pulling side, yet a scroll is expected, so the latest step (0, 5) has
    // to give the direction.
    finger += {0, 5};
    stage.engine.touchMoved(finger);  // beyond 10 points, moving up: a scroll
    // A long move to the right would pull the tool out if the choice were made again; once
    // scrolling, it must not be.
    finger += {40, 0};
    stage.engine.touchMoved(finger);
    EXPECT_EQ(copies("shovel"), 0);
    EXPECT_TRUE(layer->getToolList()->isVisible());
    lift();
}

TEST_F(CleaningScreen, TheListIsBackThreeTenthsAfterEveryRelease) {
    // Repeating the gesture shows that one release leaves nothing behind that would keep the list
    // hidden after the next.
    for (int round = 0; round < 6; ++round) {
        pressAndMove("besom", {30, 0});
        // The finger is advanced inside the call, giving three more moves of 5 points while the
        // copy is held.
        for (int i = 0; i < 3; ++i) stage.engine.touchMoved(finger += {5, 0});
        lift();
        // The two advances bracket the 0.3 s: at 0.25 s the list is still hidden, at 0.35 s it is
        // back.
        stage.engine.advance(0.25);
        EXPECT_FALSE(layer->getToolList()->isVisible());
        stage.engine.advance(0.1);
        ASSERT_TRUE(layer->getToolList()->isVisible()) << round;
        ASSERT_TRUE(layer->getToolPanel()->isVisible());
    }
}

TEST_F(CleaningScreen, AHiddenListOrASecondFingerMakesNoCopy) {
    pressAndMove("besom", {30, 0});
    ASSERT_EQ(copies("besom"), 1);
    // A second finger on another icon while the first holds the broom.
    const Vec2 other = iconAt("shovel");
    // Touch id 1 is driven by hand and leaves the finger member alone, so lift() below still ends
    // the first touch where it was.
    stage.engine.touchBegan(other, 1);
    stage.engine.touchMoved(other + Vec2{30, 0}, 1);
    stage.engine.touchEnded(other + Vec2{30, 0}, 1);
    EXPECT_EQ(copies("shovel"), 0);
    lift();
    // Within the 0.3 s the list stays hidden, a touch on it makes nothing.
    stage.engine.touchBegan(iconAt("cleaner"));
    stage.engine.touchMoved(iconAt("cleaner") + Vec2{30, 0});
    stage.engine.touchEnded(iconAt("cleaner") + Vec2{30, 0});
    EXPECT_EQ(copies("cleaner"), 0);
}

TEST_F(CleaningScreen, ATickMarksTheIconAndItNoLongerReacts) {
    layer->tick("shovel");
    EXPECT_EQ(layer->getToolsDone(), 1);
    // The tick is a child of the icon, so the child count tells whether it was added, and added
    // once.
    ASSERT_EQ(icon("shovel")->getChildrenCount(), 1u);
    pressAndMove("shovel", {30, 0});
    lift();
    EXPECT_EQ(copies("shovel"), 0);
    // A name without an icon must leave the count of finished tools unchanged.
    layer->tick("no such tool");
    EXPECT_EQ(layer->getToolsDone(), 1);
}

TEST_F(CleaningScreen, EachDirtWearsAwayInItsNumberOfHits) {
    struct Case {
        const char* item;
        const char* tool;
        const char* counter;
        int hits;
    };
    // The number is the hit that removes the dirt: with 20, the loop makes 19 hits that must leave
    // it, and one more must take it away along with its hand.
    const Case cases[] = {{"besom1", "besom", "besom", 20},
                          {"besom12", "besom", "besom", 49},
                          {"cleaner1", "cleaner", "cleaner", 123},
                          {"shovel1", "shovel", "shovel", 20}};
    for (const Case& c : cases) {
        isolate(c.item);
        // The broom's box reaches up and right from its point; the others hit at their point.
        eng::Node* tool = toolAt(c.tool, c.tool == std::string("besom") ? kClearSpot - Vec2{10, 10} : kClearSpot);
        // Two cases share the broom's counter, so the second starts at 1; comparing with the value
        // before keeps the cases independent.
        const int before = layer->getRemoved(c.counter);
        for (int i = 1; i < c.hits; ++i) layer->spriteMoveEvent(tool, {1, 0});
        ASSERT_NE(child(c.item), nullptr) << c.item;
        EXPECT_EQ(layer->getRemoved(c.counter), before);
        layer->spriteMoveEvent(tool, {1, 0});
        EXPECT_EQ(child(c.item), nullptr) << c.item;
        EXPECT_EQ(child(std::string(c.item) + "_tip"), nullptr);
        EXPECT_EQ(layer->getRemoved(c.counter), before + 1);
        tool->removeFromParent();
    }
}

TEST_F(CleaningScreen, OnlyTheBroomsLowerLeftCleans) {
    eng::Node* heap = isolate("besom2");
    const eng::Rect box = heap->getBoundingBox();
    SpriteInScrollview* besom = SpriteInScrollview::create("cleaning/icon/besom.png");
    besom->setName("besom");
    layer->addChild(besom, 14);
    // The copy's picture (100 high) overlaps the heap; its 75-high hit box ends 5 below it.
    besom->setPosition({box.minX() + 60, box.minY() - 80 + 50});
    // Repeated misses must not add up to any wear, so the scale has to be exactly 1 afterwards.
    for (int i = 0; i < 25; ++i) layer->spriteMoveEvent(besom, {0, 0});
    EXPECT_FLOAT_EQ(heap->getScale(), 1.0f);
    // Five points up, the top of the hit box lies on the heap's lower edge. Sharing an edge counts
    // as a hit, so a single move now shrinks the heap.
    besom->setPosition(besom->getPosition() + Vec2{0, 5});
    layer->spriteMoveEvent(besom, {0, 0});
    EXPECT_LT(heap->getScale(), 1.0f);
}

TEST_F(CleaningScreen, TheTwoHundredthSprayMoveBringsTheRag) {
    SpriteInScrollview* spray = SpriteInScrollview::create("cleaning/icon/remover.png");
    spray->setName("remover");
    layer->addChild(spray, 14);
    layer->spriteMoveBegan(spray);
    ASSERT_NE(layer->getSprayParticle(), nullptr);
    // The moves are counted across pick-ups: 199 here and one after the next pick-up make 200.
    // Putting the spray down must end the particles without bringing the rag early.
    for (int i = 0; i < 199; ++i) layer->spriteMoveEvent(spray, {0, 1});
    layer->spriteMoveEnd(spray);
    EXPECT_EQ(layer->getSprayParticle(), nullptr);
    EXPECT_EQ(layer->getRag(), nullptr);
    layer->spriteMoveBegan(spray);
    layer->spriteMoveEvent(spray, {0, 1});
    layer->spriteMoveEnd(spray);
    EXPECT_EQ(layer->getSprayMoves(), 200);
    ASSERT_NE(layer->getRag(), nullptr);
}

TEST_F(CleaningScreen, TheSlidingRagCannotBeCaughtAndAPickUpMidSlideLeavesNoHand) {
    SpriteInScrollview* spray = SpriteInScrollview::create("cleaning/icon/remover.png");
    spray->setName("remover");
    layer->addChild(spray, 14);
    layer->spriteMoveBegan(spray);
    // Moves of zero length count as well, so 200 of them are enough to bring the rag.
    for (int i = 0; i < 200; ++i) layer->spriteMoveEvent(spray, {0, 0});
    layer->spriteMoveEnd(spray);
    eng::Sprite* rag = layer->getRag();
    ASSERT_NE(rag, nullptr);
    // A quarter of a second in, the rag is still sliding, so a touch on its present position must
    // not carry it to where the finger goes.
    stage.engine.advance(0.25);
    const Vec2 midway = rag->getPosition();
    stage.engine.touchBegan(midway);
    stage.engine.touchMoved(midway + Vec2{-40, 0});
    stage.engine.touchEnded(midway + Vec2{-40, 0});
    EXPECT_NE(rag->getPosition(), (midway + Vec2{-40, 0}));
    // The broom picked up while the rag still slides in: it goes, and no hand is left behind.
    layer->spriteMoveBegan(toolAt("besom", kClearSpot));
    // Long enough for the slide to end. If its ending still added a hand, "ragtip" would be found
    // here although the rag is hidden.
    stage.engine.advance(1.0);
    EXPECT_FALSE(rag->isVisible());
    EXPECT_EQ(child("ragtip"), nullptr);
    // Brought back, it rests with one hand.
    layer->spriteMoveEnd(spray);
    stage.engine.advance(1.0);
    EXPECT_TRUE(rag->isVisible());
    int hands = 0;
    // Counted in a loop because a lookup by name returns a node and can't tell one hand from two.
    for (eng::Node* node : layer->getChildren()) hands += node->getName() == "ragtip";
    EXPECT_EQ(hands, 1);
}

TEST_F(CleaningScreen, RustGoesAboveSeventyPercentErasedAndTheThirdTicksTheRemover) {
    // Ten counted 8 x 8 squares 80 apart; a dab on a square's centre clears it alone.
    stage.savePicture("cleaning/rust_remover_1.png", 800, 40, [](int x, int y) {
        // Squares start at x 40, 120 and so on to 760, ten in all, and cover y 16 to 23. Their
        // centres are at 44 + 80k, which on a canvas starting at x 100 gives the 144 + 80k used by
        // wipe.
        const bool square = x >= 40 && (x - 40) % 80 < 8 && y >= 16 && y < 24;
        return square ? eng::Color4B{180, 90, 30, 255} : eng::Color4B{0, 0, 0, 0};
    });
    // The fixture's layer was made before the picture was replaced. The cache is emptied and a
    // second layer created so that the rust is built from the new picture.
    eng::TextureCache::getInstance().removeAllTextures();
    layer = CleanUpFactory::create();
    stage.show(layer);
    eng::Node* rust = child("remover1");
    ASSERT_NE(rust, nullptr);
    rust->setPosition({500, 400});  // canvas 800 x 370: x 100..900
    auto wipe = [&](int square) {
        eng::Node* rag = toolAt("remover_1", {144.0f + 80 * square, 400});
        layer->spriteMoveEvent(rag, {1, 1});
        rag->removeFromParent();
    };
    // Seven of ten squares is exactly 70 percent, which is not above the limit, so the rust stays;
    // the eighth makes it 80 and it goes.
    for (int k = 0; k < 7; ++k) wipe(k);
    layer->checkRemoverFinished();
    EXPECT_NE(child("remover1"), nullptr);
    wipe(7);
    layer->checkRemoverFinished();
    EXPECT_EQ(child("remover1"), nullptr);
    EXPECT_EQ(layer->getRemoved("remover"), 1);
    for (const char* name : {"remover2", "remover3"}) {
        const Vec2 centre = child(name)->getPosition();
        // Eleven columns by nine rows of dabs, 20 apart, cover 200 x 160 points around the centre,
        // more than the 170 x 140 rust picture.
        for (int dx = -100; dx <= 100; dx += 20)
            for (int dy = -80; dy <= 80; dy += 20) {
                eng::Node* rag = toolAt("remover_1", centre + Vec2{float(dx), float(dy)});
                layer->spriteMoveEvent(rag, {1, 1});
                rag->removeFromParent();
            }
    }
    // Wiping alone finishes nothing: the removal and the tick come from checkRemoverFinished, and
    // one call deals with both remaining pieces.
    EXPECT_EQ(layer->getToolsDone(), 0);
    layer->checkRemoverFinished();
    EXPECT_EQ(layer->getRemoved("remover"), 3);
    EXPECT_EQ(layer->getToolsDone(), 1);
    EXPECT_EQ(icon("remover")->getChildrenCount(), 1u);
}

TEST_F(CleaningScreen, TheWireOpensTheBoxOnlyTouchingTheWallWire) {
    eng::Sprite* wall = layer->getWallWire();
    eng::Rect target = wall->getBoundingBox();
    // The wire's box is in the background's coordinates, while the dropped copy is placed in the
    // layer's. Only the origin is converted; the size is taken over as it is.
    target.origin = layer->getBackground()->convertToWorldSpace(target.origin);
    auto drop = [&](float gap) {
        SpriteInScrollview* wire = SpriteInScrollview::create("cleaning/icon/wire.png");
        wire->setName("wire");
        // The copy's left edge at the target's right edge plus the gap.
        wire->setPosition({target.maxX() + gap + 60, target.midY()});
        layer->addChild(wire, 14);
        layer->spriteMoveEnd(wire);
        wire->removeFromParent();
        int boxes = 0;
        for (eng::Node* node : layer->getChildren()) boxes += eng::refCast<PlugBoxItem>(node) != nullptr;
        return boxes;
    };
    // One point of gap opens nothing, and at 0, with the edges just meeting, a box appears. The
    // order matters, since a box opened by the first drop would still be counted in the second.
    EXPECT_EQ(drop(1), 0);
    EXPECT_EQ(drop(0), 1);
}

TEST_F(CleaningScreen, AHandSitsAtTheCornerItsAngleChooses) {
    eng::Node* item = toolAt("target", {500, 400});
    // The sprite has no picture, so it gets a size here to have four distinct corners.
    item->setContentSize({100, 60});  // box 450..550 x 370..430
    struct Case {
        float angle;
        Vec2 corner;
    };
    const Vec2 tl{450, 430}, tr{550, 430}, br{550, 370}, bl{450, 370};
    // The corner changes at multiples of 90, and the lower bound belongs to the new range: 0 and
    // 60 give the lower left, 90 the upper left. -180 counts with the upper left, while -179 is
    // already upper right. For 0 the hand lands at (450, 370) + (3, 4) = (453, 374).
    const Case cases[] = {{-180, tl}, {-179, tr}, {-150, tr}, {-90, br}, {-60, br}, {0, bl}, {60, bl}, {90, tl}, {150, tl}};
    for (const Case& c : cases) {
        layer->addHandTip(item, c.angle, {3, 4}, "probe");
        eng::Node* hand = child("probe");
        EXPECT_EQ(hand->getPosition(), (c.corner + Vec2{3, 4})) << c.angle;
        EXPECT_FLOAT_EQ(hand->getRotation(), c.angle);
        EXPECT_EQ(hand->getLocalZOrder(), 15);
        // Without this the next lookup of "probe" could return the hand of the case before.
        hand->removeFromParent();
    }
}

TEST_F(CleaningScreen, TheBroomsHandsGoToTheFirstHeapLeftOfEachGroup) {
    // Collects the hands' names as strings in the order of the layer's children, then hides the
    // hands, so each call also clears the screen for the next showbesomTip.
    auto tips = [&] {
        std::vector<std::string> names;
        for (eng::Node* node : layer->getChildren())
            if (node->getName().size() > 4 && node->getName().ends_with("_tip")) names.push_back(node->getName());
        layer->hiddenBesomTip();
        return names;
    };
    using Names = std::vector<std::string>;
    layer->showbesomTip();
    EXPECT_EQ(tips(), (Names{"besom10_tip", "besom11_tip", "besom12_tip", "besom13_tip", "besom14_tip"}));
    // With 10 and 11 gone, the first group's hand passes to 5 and the second's to 1, while 12, 13
    // and 14 keep their own.
    child("besom10")->removeFromParent();
    child("besom11")->removeFromParent();
    layer->showbesomTip();
    EXPECT_EQ(tips(), (Names{"besom5_tip", "besom1_tip", "besom12_tip", "besom13_tip", "besom14_tip"}));
    // Removing 5 passes the first group's hand on to 6. Heaps 2 and 9 go as well, yet the second
    // group's stays on 1. The hands of 12, 13 and 14 have no other heap to go to.
    for (int n : {5, 2, 9, 12, 13, 14}) child("besom" + std::to_string(n))->removeFromParent();
    {
        kit::CapturedLog log;
        layer->showbesomTip();
        EXPECT_TRUE(log.contains("tag is 6"));
    }
    EXPECT_EQ(tips(), (Names{"besom6_tip", "besom1_tip"}));
    // With 6 gone the first group has no heap left for a hand, so the "tag is" message must not be
    // written either.
    child("besom6")->removeFromParent();
    kit::CapturedLog log;
    layer->showbesomTip();
    EXPECT_FALSE(log.contains("tag is"));
    EXPECT_EQ(tips(), (Names{"besom1_tip"}));
}

TEST_F(CleaningScreen, TheCleanersHandsGoOnlyToSpotsStillThere) {
    child("cleaner2")->removeFromParent();
    child("cleaner5")->removeFromParent();
    layer->showCleanerTip();
    // A hand is expected exactly where its spot remains: for 1, 3, 4 and 6, and for neither 2 nor
    // 5.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(child("cleaner" + std::to_string(n) + "_tip") != nullptr, n != 2 && n != 5) << n;
    layer->hiddenCleanerTip();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(child("cleaner" + std::to_string(n) + "_tip"), nullptr);
}

// The base constructor has already shown the layer when the five ticks are made here, and the
// ticks bring in the toy box. Its slide and demonstration have not been stepped yet when a test
// begins.
class ToyPhase : public CleaningScreen {
protected:
    ToyPhase() {
        for (const char* tool : {"besom", "cleaner", "remover", "shovel", "wire"}) layer->tick(tool);
    }
    MoveItem* toy(int n) const { return eng::refCast<MoveItem>(child("toy" + std::to_string(n))); }
    // Drags the toy so its box's left edge lies `gap` right of the box front's right edge.
    void dropBeside(int n, float gap) {
        MoveItem* item = toy(n);
        const Vec2 from = item->getPosition();
        // The toy is placed by its centre, so half its width is added. With the 260 wide box at x
        // 150, its right edge is at 280; a 90 wide toy and a gap of 1 give 326, which puts the
        // toy's left edge at 281.
        const float x = layer->getToyBoxFront()->getBoundingBox().maxX() + gap + item->getContentSize().width / 2;
        stage.drag(from, Vec2{x, 300} - from);
    }
};

TEST_F(ToyPhase, TheBoxComesOnceAndTheToysWakeAfterTheDemonstration) {
    eng::Sprite* back = layer->getToyBoxBack();
    ASSERT_NE(back, nullptr);
    // A further call must keep the same box; comparing the pointers would reveal a replacement.
    layer->checkneedShowBox();
    EXPECT_EQ(layer->getToyBoxBack(), back);
    const Vec2 start = toy(2)->getPosition();
    // At 3.1 s the toys still ignore a drag and have no hands. The 0.2 s added below takes the
    // time to 3.3 s, when they are awake.
    stage.engine.advance(0.7 + 2.4);
    stage.drag(start, {0, -60});
    EXPECT_EQ(toy(2)->getPosition(), start);
    EXPECT_EQ(child("toy2_tip"), nullptr);
    stage.engine.advance(0.2);
    EXPECT_NE(child("toy2_tip"), nullptr);
    stage.engine.touchBegan(start);
    stage.engine.touchMoved(start + Vec2{0, -60});
    EXPECT_EQ(toy(2)->getPosition(), (start + Vec2{0, -60}));
    EXPECT_FALSE(child("toy2_tip")->isVisible());
    stage.engine.touchEnded(start + Vec2{0, -60});
}

TEST_F(ToyPhase, AToyTouchingTheBoxsEdgeLandsOnePointOffItReturns) {
    stage.engine.advance(0.7 + 2.6);
    EXPECT_FLOAT_EQ(layer->getToyBoxFront()->getPositionX(), 150);
    const Vec2 start = toy(1)->getPosition();
    dropBeside(1, 1);
    EXPECT_EQ(stage.effectsPlayed("sound/toyfall.mp3"), 0);
    stage.engine.advance(0.2);
    // A toy on its way back can't be picked up. If it could, this drag would change its course and
    // it would not be at its start 0.35 s after the release.
    stage.drag(toy(1)->getPosition(), {0, -30});  // still on its way back
    stage.engine.advance(0.15);
    EXPECT_EQ(toy(1)->getPosition(), start);
    dropBeside(1, 0);
    EXPECT_EQ(stage.effectsPlayed("sound/toyfall.mp3"), 1);
    stage.engine.advance(0.85);
    EXPECT_EQ(child("toy1"), nullptr);
    // The toy that landed moves from the layer to the back part of the box, so a search of the
    // layer no longer finds it.
    EXPECT_NE(layer->getToyBoxBack()->getChildByName("toy1"), nullptr);
    EXPECT_EQ(layer->getToysInBox(), 1);
}

TEST_F(ToyPhase, TheFifthToyShowsOneOverlaySixTenthsAfterItsSpin) {
    stage.engine.advance(0.7 + 2.6);
    for (int n = 1; n <= 4; ++n) dropBeside(n, -20);
    // Sets the fifth drop apart in time from the first four, so the waits below are measured from
    // the last toy.
    stage.engine.advance(0.1);
    dropBeside(5, -20);
    auto overlays = [&] {
        int count = 0;
        for (eng::Node* node : layer->getChildren()) count += eng::refCast<ShellBeachSucceed>(node) != nullptr;
        return count;
    };
    // At 1.35 s after the fifth drop there is no overlay yet; at 1.45 s there is. The expected
    // moment, 0.6 s after a 0.8 s spin, lies between them at 1.4 s.
    stage.engine.advance(0.8 + 0.55);
    EXPECT_EQ(overlays(), 0);
    // The counter is expected at 6 after five toys, while the box's back ends with 5 children, so
    // don't take it as the number of toys from here on.
    EXPECT_EQ(layer->getToysInBox(), 6);
    stage.engine.advance(0.1);
    EXPECT_EQ(overlays(), 1);
    EXPECT_FLOAT_EQ(layer->getToyBoxFront()->getPositionX(), 512);
    // Two more seconds give a second overlay time to appear if the finish were handled twice.
    stage.engine.advance(2.0);
    EXPECT_EQ(overlays(), 1);
    EXPECT_EQ(layer->getToyBoxBack()->getChildrenCount(), 5u);
}

}  // namespace
