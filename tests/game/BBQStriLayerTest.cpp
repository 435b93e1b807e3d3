/*
 * Plays the stirring screen by touch: ingredients are dragged into the pot, and then a brush is
 * moved over it until the pot's picture has changed twice. The fixture adds the art, creates the
 * layer and shows it, and its helpers find pieces by tag and turn a target point into a drag.
 * Dragging works only after a demonstration of about 0.85 s, so the tests step past it first,
 * except the one that checks the refusal. The last test does no touching: it builds the layer for
 * two frame sizes and compares positions.
 */
#include <gtest/gtest.h>

#include "CookStage.h"
#include "Scenes/BBQStriLayer.h"
#include "Utils/MoveItem.h"
#include "Utils/WKVisibleRect.h"
#include "director/Director.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;

// The index is the piece's tag, so kNames[3] names the piece with tag 3. The pictures inside the
// pot are also looked up by these names.
const char* const kNames[] = {"drumstick", "garlic", "lemon", "oil", "pepper", "salt", "shallot", "soy"};

void addStirArt(cook::CookStage& stage) {
    stage.add({{"8prepare_barbecue/bg.jpg", 64, 48},
               {"8prepare_barbecue/wash/hand.png", 90, 110},
               {"8prepare_barbecue/boiled/drumstick_1.png", 357, 222},
               {"8prepare_barbecue/boiled/drumstick_2.png", 357, 222},
               {"8prepare_barbecue/boiled/pot.png", 420, 260},
               {"8prepare_barbecue/boiled/animation_2.png", 420, 260},
               {"8prepare_barbecue/boiled/animation_3.png", 420, 260},
               {"8prepare_barbecue/boiled/brush.png", 120, 200}});
    for (const char* name : kNames) {
        const std::string base = std::string("8prepare_barbecue/boiled/") + name;
        stage.add({{"8prepare_barbecue/boiled/animation_1/" + std::string(name) + ".png", 65, 65}});
        // The drumstick's larger pictures were added above, so it must not get the 60 x 60 ones
        // too.
        if (std::string(name) == "drumstick") continue;
        stage.add({{base + "_1.png", 60, 60}, {base + "_2.png", 60, 60}});
    }
    stage.particles("8prepare_barbecue/finishedParticle.plist", 10);
}

class StirScreen : public ::testing::Test {
protected:
    StirScreen() {
        // The pictures have to be there before the layer is created from them.
        addStirArt(stage);
        layer = BBQStriLayer::create();
        stage.show(layer);
    }
    // Gives null once the piece has gone into the pot, which the drop test relies on.
    MoveItem* piece(int tag) const { return static_cast<MoveItem*>(layer->getChildByTag(tag)); }
    eng::Vec2 pot() const { return layer->getPot()->getPosition(); }
    // Drags an ingredient from its start so its centre lands on `to`.
    void dropAt(int tag, eng::Vec2 to) {
        const eng::Vec2 from = piece(tag)->getPosition();
        stage.drag(from, to - from);
    }
    void fillPot() {
        for (int tag = 0; tag < 8; ++tag) dropAt(tag, pot());
        stage.engine.advance(0.6);
    }
    MoveItem* brush() const { return static_cast<MoveItem*>(layer->getChildByTag(BBQStriLayer::kBrushTag)); }
    // Null until enough strokes have put the first stew picture into the pot.
    eng::Sprite* stew() const { return static_cast<eng::Sprite*>(layer->getPotLayer()->getChildByName("animation")); }
    // Compares the sprite's texture with the one cached under the picture's path; without a stew
    // the answer is false.
    bool stewShows(const char* picture) const {
        return stew() && stew()->getTexture() ==
                             eng::TextureCache::getInstance().getTextureForKey(std::string("8prepare_barbecue/boiled/") + picture);
    }

    cook::CookStage stage;
    BBQStriLayer* layer = nullptr;
};

TEST_F(StirScreen, DragsBeforeTheDemonstrationEndsDoNothingButTheirLiftStopsEffects) {
    stage.engine.advance(0.5);
    const eng::Vec2 start = piece(3)->getPosition();
    // Earlier calls may already be recorded, so the test looks for one more than this number.
    const int stops = stage.callsOf(eng::RecordingBackend::Kind::EffectStopAll);
    dropAt(3, pot());
    EXPECT_EQ(piece(3)->getPosition(), start);
    EXPECT_EQ(stage.callsOf(eng::RecordingBackend::Kind::EffectStopAll), stops + 1);
    // 0.5 + 0.35 reaches the 0.85 s at which the pieces become touchable.
    stage.engine.advance(0.35);
    EXPECT_TRUE(layer->canTouchPieces());
}

TEST_F(StirScreen, DropsIntoThePotAreJudgedByTheBoxes) {
    stage.engine.advance(0.85);
    // Taken from the layer, so the drops below stay exact to the point if the pot is moved or
    // resized.
    const eng::Rect potBox = layer->getPot()->getBoundingBox();
    // A 60-wide piece: its box touches the pot's left edge from 30 outside, and misses from 31.
    const struct {
        int tag;
        eng::Vec2 at;
        bool hit;
    } drops[] = {
        {1, {potBox.minX() - 30, potBox.midY()}, true},
        {2, {potBox.midX(), potBox.midY()}, true},
        {3, {potBox.minX() - 31, potBox.midY()}, false},
    };
    for (const auto& d : drops) {
        const eng::Vec2 start = piece(d.tag)->getPosition();
        dropAt(d.tag, d.at);
        // Long enough for either outcome: a hit has arrived in the pot, and a miss is back at its
        // start.
        stage.engine.advance(0.55);
        if (d.hit) {
            EXPECT_EQ(piece(d.tag), nullptr) << d.tag;  // gone into the pot
        } else {
            ASSERT_NE(piece(d.tag), nullptr);
            EXPECT_EQ(piece(d.tag)->getPosition(), start);
        }
    }
    stage.engine.advance(0.5);
    // Each picture that lands in the pot stands on its own point there.
    for (int tag : {1, 2}) {
        // The dragged piece is gone by now; what stands in the pot is a separate child, found by
        // name.
        eng::Node* inPot = layer->getPotLayer()->getChildByName(kNames[tag]);
        ASSERT_NE(inPot, nullptr) << kNames[tag];
        const eng::Vec2 point = layer->getPotPoints()[tag];
        // The pot's points are design coordinates of the layer, while the pictures live in the
        // pot's own layer. Both are turned into world coordinates to be comparable.
        const eng::Vec2 expected = layer->convertToWorldSpace(WKVisibleRect::getPosition(point.x, point.y));
        const eng::Vec2 at = layer->getPotLayer()->convertToWorldSpace(inPot->getPosition());
        EXPECT_NEAR(at.x, expected.x, 1e-3) << kNames[tag];
        EXPECT_NEAR(at.y, expected.y, 1e-3) << kNames[tag];
    }
    EXPECT_EQ(layer->getPlacedCount(), 2);
    EXPECT_EQ(layer->getPotLayer()->getChildrenCount(), 2u);
    EXPECT_EQ(stage.effectsPlayed("sound/addIngredient.mp3"), 2);
}

TEST_F(StirScreen, TheBrushComesAfterTheLastArrivalAndItsStrokesChangeThePotTwice) {
    stage.engine.advance(0.85);
    for (int tag = 0; tag < 7; ++tag) dropAt(tag, pot());
    stage.engine.advance(0.3);
    dropAt(7, pot());  // two arrivals close together
    // The first seven drops are 0.55 s old and the last only 0.25 s, so the brush has to wait for
    // the eighth arrival and not for the eighth drop.
    stage.engine.advance(0.25);
    EXPECT_EQ(brush(), nullptr);
    stage.engine.advance(0.3);
    ASSERT_NE(brush(), nullptr);
    EXPECT_EQ(layer->getPlacedCount(), 8);
    stage.engine.advance(0.55);  // slid in, touchable

    // The tip (lower-right corner) put just inside the pot's lower-left corner.
    const eng::Rect potBox = layer->getPot()->getBoundingBox();
    eng::Vec2 finger = brush()->getPosition();
    const eng::Rect box = brush()->getBoundingBox();
    stage.engine.touchBegan(finger);
    auto stroke = [&](eng::Vec2 by) {
        finger += by;
        stage.engine.touchMoved(finger);
    };
    // Brings the box's right edge and bottom edge to 2 points inside the pot. From there 10 to the
    // left leaves it by 8, and 5 down leaves it by 3.
    stroke({potBox.minX() + 2 - box.maxX(), potBox.minY() + 2 - box.minY()});
    ASSERT_EQ(layer->getBrushCount(), 1);
    // Each step off the pot (left, then below) moves the brush without counting.
    const struct {
        eng::Vec2 by;
        int count;
    } edges[] = {{{-10, 0}, 1}, {{10, 0}, 2}, {{0, -5}, 2}, {{0, 5}, 3}};
    for (const auto& e : edges) {
        stroke(e.by);
        EXPECT_EQ(layer->getBrushCount(), e.count);
    }
    // Three strokes have counted so far. Even ones go right, to 12 inside the pot, and odd ones
    // return to 2 inside, so none of them leaves it.
    for (int n = 4; n <= 150; ++n) {
        stroke({n % 2 ? -10.0f : 10.0f, 0});
        if (n == 149) {
            EXPECT_EQ(stew(), nullptr);
            // Still the eight ingredients; the next stroke replaces them with a single stew
            // picture.
            EXPECT_EQ(layer->getPotLayer()->getChildrenCount(), 8u);
        }
    }
    // The 150th stroke makes the counter jump from 150 to 300.
    EXPECT_EQ(layer->getBrushCount(), 300);
    EXPECT_TRUE(stewShows("animation_2.png"));
    EXPECT_EQ(layer->getPotLayer()->getChildrenCount(), 1u);
    // These 149 strokes bring the counter from 300 to 449, one short of the second change.
    for (int n = 151; n <= 299; ++n) stroke({n % 2 ? -10.0f : 10.0f, 0});
    EXPECT_TRUE(stewShows("animation_2.png"));
    EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), 0);
    const eng::Vec2 before = brush()->getPosition();
    stroke({0, -2000});  // refused by the movable rectangle, counted: the tip is still over the pot
    EXPECT_EQ(brush()->getPosition(), before);
    // The 150th stroke since the first change takes 449 to 450, and the counter jumps again, to
    // 600.
    EXPECT_EQ(layer->getBrushCount(), 600);
    EXPECT_TRUE(stewShows("animation_3.png"));
    EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), 1);
    int bursts = 0;
    // The cast is null for other nodes, so this counts the particle systems among the layer's
    // children.
    for (eng::Node* child : layer->getChildren()) bursts += eng::refCast<eng::ParticleSystem>(child) != nullptr;
    EXPECT_EQ(bursts, 1);
    // Takes the finger back to where it was before the refused stroke. The 200 strokes after it
    // must not set off the finish again.
    stroke({0, 2000});
    for (int n = 0; n < 200; ++n) stroke({n % 2 ? -10.0f : 10.0f, 0});
    EXPECT_EQ(stage.effectsPlayed("sound/good.mp3"), 1);
    stage.engine.touchEnded(finger);
}

TEST_F(StirScreen, NextGoesBackToTheHub) {
    // Nothing has been cooked here, so leaving does not depend on finishing the work.
    stage.pressNext();
    EXPECT_TRUE(stage.leaving());
}

void layOut(eng::Size frame) {
    // The visible rectangle comes first, because the design size given to the view below is worked
    // out from it.
    WKVisibleRect::setupVisibleRect(frame, {1024, 768});
    eng::View& view = eng::Director::instance().getView();
    view.setFrameSize(frame);
    view.setDesignResolution(WKVisibleRect::getRealDesignSize());
}

TEST(BBQStriLayer, TheDrumstickPutsEveryPieceOnItsDesignPoint) {
    // The first frame has the 4:3 shape of the design and the second is wider, at 16:9, so the
    // conversion is tested with and without a change of shape.
    for (eng::Size frame : {eng::Size{1024, 768}, eng::Size{1920, 1080}}) {
        cook::CookStage stage;
        addStirArt(stage);
        // Has to come before the layer is created, as the pieces are placed by the visible
        // rectangle in force then.
        layOut(frame);
        BBQStriLayer* layer = BBQStriLayer::create();
        ASSERT_NE(layer, nullptr);
        for (int tag = 0; tag < 8; ++tag) {
            const eng::Vec2 design = layer->getStartPoints()[tag];
            const eng::Vec2 expected = WKVisibleRect::getPosition(design.x, design.y);
            const eng::Vec2 at = layer->getChildByTag(tag)->getPosition();
            EXPECT_NEAR(at.x, expected.x, 1e-3) << kNames[tag] << " at " << frame.width;
            EXPECT_NEAR(at.y, expected.y, 1e-3) << kNames[tag] << " at " << frame.width;
        }
        const eng::Vec2 pot = WKVisibleRect::getPosition(703.5f, 456.5f);
        EXPECT_NEAR(layer->getPot()->getPositionX(), pot.x, 1e-3);
        EXPECT_NEAR(layer->getPot()->getPositionY(), pot.y, 1e-3);
        // The rectangle and the view are shared with other tests, so the usual size is put back.
        layOut({1024, 768});
    }
}

}  // namespace
