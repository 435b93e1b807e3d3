/*
 * Plays the washing screen: the vegetable and the bottle are dragged into the pot, and once both
 * have arrived a stir area appears. Finger moves then shift an invisible hand, whose angle round
 * the pot's centre turns the vegetable and the water. Counted moves change the vegetable's picture
 * at 100, 200 and 300, and the last change also brings a sound and a burst of particles. The tests
 * depend on timing, so the fixture normally steps past the opening demonstration, and readyToStir
 * runs the whole way up to the first touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CookStage.h"
#include "Scenes/BBQWashLayer.h"
#include "Utils/MoveItem.h"
#include "action/Speed.h"
#include "particle/ParticleSystem.h"
#include "render/TextureCache.h"

namespace {

// Pot 260 x 200 at (724.5, 395): its box runs from x 594.5; the 80-wide bottle at 549.5 ends at 589.5.
class WashScreen : public ::testing::Test {
protected:
    // Passing false leaves the layer at the start of its demonstration, for tests of that phase.
    explicit WashScreen(bool pastTheDemonstration = true) {
        stage.add({{"8prepare_barbecue/bg.jpg", 64, 48},
                   {"8prepare_barbecue/wash/dish.png", 220, 100},
                   {"8prepare_barbecue/wash/hand.png", 90, 110},
                   {"8prepare_barbecue/wash/pot.png", 260, 200},
                   {"8prepare_barbecue/wash/vegetable.png", 140, 120}});
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            stage.add({{"8prepare_barbecue/wash/vegetable_3_" + n + ".png", 140, 120},
                       {"8prepare_barbecue/wash/bottle_" + n + ".png", 80, 160},
                       {"8prepare_barbecue/wash/water_" + n + ".png", 220, 140}});
        }
        stage.particles("8prepare_barbecue/finishedParticle.plist", 10);
        layer = BBQWashLayer::create();
        stage.show(layer);
        if (pastTheDemonstration) stage.engine.advance(4.45);
    }
    bool shows(eng::Sprite* sprite, const std::string& picture) const {
        return sprite->getTexture() == eng::TextureCache::getInstance().getTextureForKey("8prepare_barbecue/wash/" + picture);
    }
    // From (199, 309) this ends at (699, 395), well inside the pot.
    void dropVegetable() { stage.drag({199, 309}, {500, 86}); }
    // Moves the bottle's right edge from 589.5 to 594.5, exactly the pot's left edge.
    void dropBottle() { stage.drag({549, 357}, {5, 0}); }
    bool stirring() const { return layer->getChildByTag(BBQWashLayer::kStirAreaTag) != nullptr; }
    // Both pieces in, the hand's two rounds done: the finger rests on the pot.
    void readyToStir() {
        dropVegetable();
        dropBottle();
        // 1.6 s lets the bottle finish pouring, and 2.2 s covers the hand's rounds.
        stage.engine.advance(1.6 + 2.2);
        ASSERT_TRUE(stirring());
        // The finger starts on the pot's centre while the hand rests 120 to its right. That is no
        // conflict, since the hand follows the finger's moves and not its position.
        finger = layer->getPot()->getPosition();
        stage.engine.touchBegan(finger);
    }
    // Moves the invisible hand by `by` (the finger moves alike).
    void move(eng::Vec2 by) {
        finger += by;
        stage.engine.touchMoved(finger);
    }
    eng::Vec2 handOffset() const { return layer->getStirHand()->getPosition() - layer->getPot()->getPosition(); }

    cook::CookStage stage;
    BBQWashLayer* layer = nullptr;
    eng::Vec2 finger;
};

TEST_F(WashScreen, ADropTouchingThePotsEdgeIsAHitAMissReturnsBeforeItCanBeDraggedAgain) {
    MoveItem* bottle = layer->getBottle();
    const eng::Vec2 start = bottle->getPosition();
    // The right edge stops at 593.5, so the boxes do not meet and the bottle has to go back.
    stage.drag({549, 357}, {4, 0});  // a point short of the pot
    EXPECT_EQ(stage.effectsPlayed("sound/pourwater.mp3"), 0);
    stage.engine.advance(0.2);
    stage.drag({549, 357}, {0, 30});  // still on its way back: not draggable
    // 0.2 + 0.15 = 0.35 s completes the return. Had the drag in between been taken, the bottle
    // would not be at its start.
    stage.engine.advance(0.15);
    EXPECT_EQ(bottle->getPosition(), start);
    EXPECT_EQ(bottle->getLocalZOrder(), 2);
    dropBottle();  // edge to edge
    EXPECT_EQ(stage.effectsPlayed("sound/pourwater.mp3"), 1);
    stage.engine.advance(0.35 + 0.45);
    EXPECT_TRUE(shows(bottle, "bottle_4.png"));  // pouring frames, the last one stays
    stage.engine.advance(0.8);
    EXPECT_TRUE(shows(bottle, "bottle_1.png"));
    EXPECT_EQ(layer->getWater()->getOpacity(), 200);
}

TEST_F(WashScreen, StirringStartsWhenTheLaterPieceArrives) {
    dropVegetable();
    // The vegetable has arrived and changed its picture, but the bottle is still missing.
    stage.engine.advance(0.4);
    EXPECT_TRUE(shows(layer->getVegetable(), "vegetable_3_1.png"));
    dropBottle();
    stage.engine.advance(1.5);
    EXPECT_FALSE(stirring());
    stage.engine.advance(0.1);  // 1.55 s after the bottle's drop
    EXPECT_TRUE(stirring());
}

TEST_F(WashScreen, StirringStartsOnTheVegetablesArrivalWhenTheBottleCameFirst) {
    dropBottle();
    // More than the bottle's 1.55 s, so what is still missing is the vegetable alone.
    stage.engine.advance(2);
    EXPECT_FALSE(stirring());
    dropVegetable();
    // 0.25 s and then 0.35 s lie on either side of the vegetable's arrival; no pouring has to be
    // waited for this time.
    stage.engine.advance(0.25);
    EXPECT_FALSE(stirring());
    stage.engine.advance(0.1);
    EXPECT_TRUE(stirring());
}

// What must be seen after a given move: the vegetable's picture and how often the success sound
// has played so far.
struct StirStage {
    int move;
    const char* picture;
    int goodSounds;
};
// Each change is checked on its own move; the rows for 99, 299 and 301 show that it comes neither
// early nor twice.
const StirStage kStirStages[] = {{99, "vegetable_3_1.png", 0},  {100, "vegetable_3_2.png", 0},
                                 {200, "vegetable_3_3.png", 0}, {299, "vegetable_3_3.png", 0},
                                 {300, "vegetable_3_4.png", 1}, {301, "vegetable_3_4.png", 1}};

TEST_F(WashScreen, HundredsOfStirsCleanTheVegetableOnce) {
    readyToStir();
    EXPECT_NEAR(handOffset().x, 120, 1e-3);  // the demonstration hand rests at pot + (120, 0)
    EXPECT_EQ(layer->getStirHand()->getOpacity(), 0);
    // Takes the hand from (120, 0) to (90, 0), the start of the circle. It counts as the first
    // stir, which is why the loop begins at 2.
    move({-30, 0});
    const float vegetableBefore = layer->getVegetable()->getRotation();
    const float waterBefore = layer->getWater()->getRotation();
    for (int n = 2; n <= 301; ++n) {
        // Round a 90-point circle, 36 steps a turn.
        const double a0 = (n - 2) * 3.141592653589793 / 18, a1 = (n - 1) * 3.141592653589793 / 18;
        // The step between two neighbouring points of the circle, 10 degrees apart. For n = 2 it
        // leads from angle 0 to pi/18.
        move({static_cast<float>(90 * (std::cos(a1) - std::cos(a0))), static_cast<float>(90 * (std::sin(a1) - std::sin(a0)))});
        // The 300th stir makes the counter jump by 100, so it reads 400 there and 401 after the
        // next move.
        ASSERT_EQ(layer->getStirCount(), n >= 300 ? n + 100 : n);
        if (n == 2) {
            // The hand's first pi/18 rad counter-clockwise turns the vegetable and the water
            // counter-clockwise too (the engine's rotations are clockwise), 10 pi degrees a radian.
            const float turn = static_cast<float>(3.141592653589793 / 18 * 10 * 3.141592653589793);
            // The expected turn is about 5.48 degrees, negative because it runs counter-clockwise.
            EXPECT_NEAR(layer->getVegetable()->getRotation() - vegetableBefore, -turn, 1e-3);
            EXPECT_NEAR(layer->getWater()->getRotation() - waterBefore, -turn, 1e-3);
        }
        for (const auto& [at, picture, sounds] : kStirStages) {
            if (n != at) continue;
            EXPECT_TRUE(shows(layer->getVegetable(), picture)) << "move " << n;
            EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), sounds) << "move " << n;
        }
    }
    EXPECT_GT(layer->getWaterSpeed()->getSpeed(), 0.8f);  // pi/18 a move over 0.2
    int bursts = 0;
    for (eng::Node* child : layer->getChildren()) bursts += eng::refCast<eng::ParticleSystem>(child) != nullptr;
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), 1);
    // Lifting the finger must stop the water at once, without any time passing.
    stage.engine.touchEnded(finger);
    EXPECT_EQ(layer->getWaterSpeed()->getSpeed(), 0);
}

TEST_F(WashScreen, MovesOffThePotAreIgnoredAndTheWrapLeftOfThePotRepeatsTheLastChange) {
    readyToStir();
    // The pot reaches only 130 to either side of its centre. The move is dropped as a whole: no
    // count, and the hand stays at 120.
    move({50, 0});  // hand to x + 170: outside the pot's box
    EXPECT_EQ(layer->getStirCount(), 0);
    EXPECT_NEAR(handOffset().x, 120, 1e-3);
    // To (0, 90), still inside the pot's half height of 100.
    move({-120, 90});
    move({-90, -75});  // to (-90, 15), left of the pot
    ASSERT_EQ(layer->getStirCount(), 2);
    const float r0 = layer->getVegetable()->getRotation();
    // To (-90, 5): the angle grows from about 170.5 to 176.8 degrees, and this ordinary change is
    // the one to be repeated.
    move({0, -10});
    const float r1 = layer->getVegetable()->getRotation();
    // To (-90, -5): atan2 falls from about 176.8 to -176.8 degrees. Taken as it is, that would
    // spin the vegetable almost a full turn backwards.
    move({0, -10});  // across the line where atan2 wraps
    const float r2 = layer->getVegetable()->getRotation();
    EXPECT_NE(r1, r0);
    EXPECT_NEAR(r2 - r1, r1 - r0, 1e-3);
    EXPECT_EQ(layer->getStirCount(), 4);
}

class WashDemonstration : public WashScreen {
protected:
    WashDemonstration() : WashScreen(false) {}
};

// Neither piece can be dragged while the hand shows the way (4.4 s).
TEST_F(WashDemonstration, PiecesWaitForTheHandsEnd) {
    // 0.1 s before the demonstration ends, so both drags must leave the pieces at their starts.
    stage.engine.advance(4.3);
    dropVegetable();
    dropBottle();
    EXPECT_EQ(layer->getVegetable()->getPosition(), eng::Vec2(199.5f, 309.5f));
    EXPECT_EQ(layer->getBottle()->getPosition(), eng::Vec2(549.5f, 357.5f));
    stage.engine.advance(0.15);
    dropVegetable();
    dropBottle();
    // One sound for each piece shows that the later drags worked and that the early ones had
    // played nothing.
    EXPECT_EQ(stage.effectsPlayed("sound/addIngredient.mp3"), 1);
    EXPECT_EQ(stage.effectsPlayed("sound/pourwater.mp3"), 1);
}

TEST_F(WashScreen, NextLeavesAtAnyMoment) {
    // Neither piece has been moved yet, so Next does not wait for the washing.
    stage.pressNext();
    EXPECT_TRUE(stage.leaving());
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
}

}  // namespace
