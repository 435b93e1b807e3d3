/*
 * Plays the crab beach through simulated touches and a stepped clock, then reads the layer's
 * state, pictures, sounds and panels. The fixture opens a stage with a painted beach and offers
 * helpers that build on each other: a dig queues the random draws and returns the creature, a wait
 * lets it out of its hole, and a carry or a tap ends its part. The random source and the
 * notification center are shared beyond a single test, so the fixture's destructor uses up queued
 * draws and removes its observer. Waits are chosen just before or just after the moment under
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CrabStage.h"
#include "Items/CrabComp.h"
#include "Items/GameFinishedLayer.h"
#include "Items/InsectComp.h"
#include "ScreenProbes.h"
#include "Scenes/FindCrabLayer.h"
#include "Utils/MoveItem.h"
#include "base/NotificationCenter.h"
#include "base/Random.h"
#include "base/TextObject.h"
#include "sprite/ClippingNode.h"
#include "text/BitmapLabel.h"

namespace {

using screens::centreOf;

// A 4 x 4 beach sits at the centre: its pixel (column, row from the top) is under this point.
eng::Vec2 pixel(int column, int row) { return {510.5f + column, 385.5f - row}; }

class CrabScreen : public ::testing::Test {
protected:
    // The constructor has already opened an all-sand beach by the time a test body runs, so a test
    // that wants another picture calls this again. That replaces the stage and points layer at the
    // new screen; pointers into the old one must not be used afterwards.
    void open(const stage::Painter& beach = crab::allSand, int width = 1024, int height = 768) {
        stage.reset();
        stage.emplace(beach, width, height);
        layer = FindCrabLayer::create();
        stage->show(layer);
        stage->engine.advance(2.7);  // the instruction card has gone
    }
    CrabScreen() { open(); }
    // Creatures still in their holes draw their queued heading and speed, so no queued draw
    // reaches the next test.
    ~CrabScreen() override {
        stage->engine.advance(0.7);
        // The center is a shared instance, so an observer registered under this fixture has to go
        // before the fixture does.
        eng::NotificationCenter::instance().removeAllObservers(this);
    }

    int digs() const { return stage->effectsPlayed("sound/dig.mp3"); }
    // Each dig on a fresh spot of the upper beach, clear of the barrel and of earlier creatures.
    eng::Vec2 nextSpot() {
        // Spots run in rows of six, 150 apart: 0 to 5 at height 620, 6 to 11 at 470, then the
        // first row again. Spot 7 is (280, 470).
        const int n = spots++;
        return {static_cast<float>(130 + 150 * (n % 6)), n / 6 % 2 ? 470.0f : 620.0f};
    }
    // Digs with the roll (below 40 a crab) and the creature's heading and speed queued.
    MoveItem* dig(unsigned roll, unsigned angle = 90, unsigned speedStep = 0) {
        // The draws are taken in this order, but only the roll at the dig itself; heading and
        // speed wait until the creature comes out. Digging again before then would let the next
        // roll meet these leftovers.
        eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {roll, angle, speedStep});
        const std::size_t before = layer->getChildrenCount();
        lastSpot = nextSpot();
        stage->engine.tap(lastSpot);
        MoveItem* creature = nullptr;
        // Each match overwrites the one before, so the last MoveItem in child order is returned.
        // The count check below guards against a tap that dug nothing, which would hand back an
        // older creature.
        for (eng::Node* child : layer->getChildren())
            if (auto* item = eng::refCast<MoveItem>(child)) creature = item;
        EXPECT_GT(layer->getChildrenCount(), before);
        return creature;
    }
    MoveItem* dugOut(unsigned roll, unsigned angle = 90) {
        MoveItem* creature = dig(roll, angle);
        // A creature comes out after 0.6 s; from then on it walks and can be picked up.
        stage->engine.advance(0.62);
        return creature;
    }
    // A crab carried from where it is to `to` (its centre) and let go.
    void carry(MoveItem* item, eng::Vec2 to, int id = 0) {
        const eng::Vec2 from = item->getPosition();
        stage->engine.touchBegan(from, id);
        // The half-way move makes this a drag rather than a leap to the target. The engine isn't
        // stepped in between, so the item has no time to walk.
        stage->engine.touchMoved(from + (to - from) * 0.5f, id);
        stage->engine.touchMoved(to, id);
        stage->engine.touchEnded(to, id);
    }
    // The centre at which a 90 x 70 crab's box just touches the barrel's top edge.
    eng::Vec2 barrelTouch() const {
        const eng::Rect& barrel = layer->getBarrelRect();
        return {barrel.midX(), barrel.maxY() + 35};
    }
    void crabIntoBarrel() {
        MoveItem* crab = dugOut(0);
        carry(crab, barrelTouch());
        // Outlasts the 0.7 s during which a caught crab blocks the next touch, so calls can follow
        // one another directly.
        stage->engine.advance(0.75);
    }
    GameFinishedLayer* panel() const {
        for (eng::Node* child : layer->getChildren())
            if (auto* found = eng::refCast<GameFinishedLayer>(child)) return found;
        return nullptr;
    }
    bool heartsShow(int left) const {
        return screens::showing(layer->getHeartsSprite(), "ui/16making_candy/star_" + std::to_string(left) + ".png");
    }
    void touchInsect() {
        MoveItem* insect = dugOut(99, 90);
        stage->engine.tap(insect->getPosition());
        // Outlasts the insect's effect, which ends a little over 0.75 s after the touch.
        stage->engine.advance(0.85);
    }

    std::optional<crab::CrabStage> stage;
    FindCrabLayer* layer = nullptr;
    int spots = 0;
    eng::Vec2 lastSpot;
};

struct SandCase {
    eng::Vec2 at;
    bool digs;
    const char* what;
};

// The beach's top row holds red 225, 226, 236 and 237; the rest is 230.
TEST_F(CrabScreen, OnlyRed226To236InsideThePictureIsSand) {
    // Only red differs between the pixels, so red alone decides. Indexing top by x is in range
    // because the picture is 4 wide.
    open([](int x, int y) -> eng::Color4B {
        const std::uint8_t top[] = {225, 226, 236, 237};
        return {y == 0 ? top[x] : std::uint8_t{230}, 10, 10, 255};
    }, 4, 4);
    // On a 1024 x 768 screen the picture covers x from 510 to 514 and y from 382 to 386. The lower
    // edge at exactly 382 is already outside, while the bottom row's middle at 382.5 is sand.
    const SandCase cases[] = {
        {pixel(0, 0), false, "225"},       {pixel(1, 0), true, "226"},          {pixel(2, 0), true, "236"},
        {pixel(3, 0), false, "237"},       {pixel(1, 3), true, "bottom row"},   {{511, 382}, false, "bottom edge"},
        {{511, 381}, false, "below"},      {{509.5f, 384}, false, "left of it"}, {{514.5f, 384}, false, "right of it"},
        {{511, 386.5f}, false, "above it"},
    };
    for (const SandCase& c : cases) {
        EXPECT_EQ(layer->isSandAt(c.at), c.digs) << c.what;
        // The tap has to agree with isSandAt, so each point is checked through both; the
        // difference keeps earlier digs out of the count.
        const int before = digs();
        stage->engine.tap(c.at);
        EXPECT_EQ(digs() - before, c.digs ? 1 : 0) << c.what;
    }
}

TEST_F(CrabScreen, ADigBringsACrabOrAnInsectOutOfItsHoleTouchableAfterPointSixSeconds) {
    // 39 is the highest roll that gives a crab; 40 below is the lowest that gives an insect.
    MoveItem* crab = dig(39);
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->getName(), "crab");
    EXPECT_EQ(crab->getPosition(), lastSpot);
    // The reference keeps the hole alive after the layer drops it, so its missing parent can be
    // read below.
    eng::RefPtr<eng::Node> hole(screens::childAtZ(layer, FindCrabLayer::kHoleZOrder));
    ASSERT_TRUE(hole);
    // With the step below this is still short of 0.6 s; the further 0.1 s goes past it.
    stage->engine.advance(0.55);
    stage->engine.touchBegan(crab->getPosition());
    stage->engine.step();
    EXPECT_TRUE(layer->getCanTouch());  // not out yet: nothing picked up
    EXPECT_EQ(crab->getComponent("CrabComp"), nullptr);
    EXPECT_EQ(hole->getParent(), layer);
    stage->engine.touchCancelled(crab->getPosition());
    stage->engine.advance(0.1);
    EXPECT_NE(crab->getComponent("CrabComp"), nullptr);
    EXPECT_EQ(hole->getParent(), nullptr);

    MoveItem* insect = dig(40);
    EXPECT_EQ(insect->getName(), "insect");
    EXPECT_TRUE(screens::showing(insect, "6shell_beach/insect_1.png"));
    // Once the light is switched, a newly dug insect wears the other picture.
    layer->lightButtonClicked();
    MoveItem* glowing = dig(99);
    EXPECT_TRUE(screens::showing(glowing, "6shell_beach/1_insect_1.png"));
}

TEST_F(CrabScreen, ATouchACreatureTheSwitchOrAButtonTookDigsNothing) {
    MoveItem* crab = dugOut(0, 90);
    // Read after the dig that produced the crab, so only the touches below could raise it.
    const int before = digs();
    carry(crab, crab->getPosition() + eng::Vec2(0, 100));
    stage->engine.tap(centreOf(layer->getLightButton()));
    stage->engine.tap(centreOf(layer->getHomeButton()));
    EXPECT_EQ(digs(), before);
}

TEST_F(CrabScreen, ACrabJustTouchingTheBarrelCountsAndFreesTheNextTouchAfterPointSevenSeconds) {
    MoveItem* crab = dugOut(0);
    carry(crab, barrelTouch());
    EXPECT_FALSE(layer->getCanTouch());
    // The count has risen while touches are still blocked: a crab is counted 0.2 s after the drop
    // and the block ends at 0.7 s, which the next 0.25 s passes.
    stage->engine.advance(0.5);
    EXPECT_EQ(layer->getCountLabel()->getString(), "1");
    EXPECT_EQ(crab->getLocalZOrder(), FindCrabLayer::kInBarrelZOrder);
    EXPECT_FALSE(layer->getCanTouch());
    stage->engine.advance(0.25);
    EXPECT_TRUE(layer->getCanTouch());
    EXPECT_EQ(stage->effectsPlayed("sound/crabfall.mp3"), 1);

    MoveItem* missed = dugOut(0);
    // One point higher the boxes no longer meet. There is no wait this time: touches are free at
    // once and the crab walks on.
    carry(missed, barrelTouch() + eng::Vec2(0, 1));  // a point above the barrel: put down
    EXPECT_TRUE(layer->getCanTouch());
    EXPECT_EQ(missed->getLocalZOrder(), FindCrabLayer::kCreatureZOrder);
    EXPECT_TRUE(missed->isUpdateScheduled());
}

TEST_F(CrabScreen, WhileACrabIsHeldOtherCreaturesRefuseButASecondFingerStillDigs) {
    MoveItem* insect = dugOut(99, 0);
    MoveItem* crab = dugOut(0, 90);
    stage->engine.touchBegan(crab->getPosition(), 0);
    stage->engine.step();
    const int before = digs();
    // The insect refuses, so the layer has the touch: it digs where the insect is.
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {99});
    stage->engine.tap(insect->getPosition(), 1);
    // Three full hearts show that the tap was taken as a dig and not as a touch of the insect.
    EXPECT_TRUE(heartsShow(3));
    EXPECT_EQ(digs(), before + 1);
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {99});
    stage->engine.tap(nextSpot(), 2);
    EXPECT_EQ(digs(), before + 2);
    stage->engine.touchEnded(crab->getPosition(), 0);
}

TEST_F(CrabScreen, TheTwentiethCrabShowsTheWonPanelThenItsFallSound) {
    for (int n = 1; n < FindCrabLayer::kCrabsToWin; ++n) crabIntoBarrel();
    EXPECT_EQ(layer->getCountLabel()->getString(), "19");
    MoveItem* last = dugOut(0);
    carry(last, barrelTouch());
    // 0.48 s is just short of the panel's 0.5 s, and the next 0.04 s passes it. The fall sound
    // comes later still, at 0.7 s, so it plays with the panel already up.
    stage->engine.advance(0.2 + 0.28);  // counted at 0.2 s; the panel 0.3 s later
    EXPECT_EQ(panel(), nullptr);
    stage->engine.advance(0.04);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(layer->getIsFinished());
    const int falls = stage->effectsPlayed("sound/crabfall.mp3");
    stage->engine.advance(0.25);
    EXPECT_EQ(stage->effectsPlayed("sound/crabfall.mp3"), falls + 1);
    // Once the game is finished this call must leave the hearts as they are.
    layer->increaseBlood();
    EXPECT_EQ(layer->getHearts(), 3);
}

TEST_F(CrabScreen, EachInsectTouchCostsAHeartAndTheLastFreezesTheBeachAndLoses) {
    touchInsect();
    EXPECT_TRUE(heartsShow(2));
    EXPECT_TRUE(layer->getCanTouch());
    touchInsect();
    EXPECT_TRUE(heartsShow(1));
    // Both are dug out while one heart is left, so the crab is walking when the insect ends the
    // game.
    MoveItem* crab = dugOut(0, 90);
    MoveItem* insect = dugOut(99, 90);
    stage->engine.tap(insect->getPosition());
    // A single step is enough to freeze the crab; the last heart and the panel follow only about
    // 0.8 s later.
    stage->engine.step();
    EXPECT_FALSE(crab->isUpdateScheduled());
    const eng::Vec2 frozen = crab->getPosition();
    stage->engine.advance(0.75);
    EXPECT_EQ(panel(), nullptr);
    stage->engine.advance(0.1);
    EXPECT_TRUE(heartsShow(0));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(crab->getPosition(), frozen);
    EXPECT_FALSE(insect->isUpdateScheduled());
    EXPECT_EQ(stage->effectsPlayed("sound/heartbroken.mp3"), 3);
    // After the loss neither call may change anything: no heart returns and all the crabs are
    // still to be caught.
    layer->increaseBlood();
    layer->increaseCount();
    EXPECT_EQ(layer->getHearts(), 0);
    EXPECT_EQ(layer->getCrabsLeft(), FindCrabLayer::kCrabsToWin);
}

TEST_F(CrabScreen, TheSwitchPostsTheLightAndShowsTheNightWithTheHolesGoingAlong) {
    std::vector<std::string> posts;
    // The lambda writes to a local vector, so the switch must not be used after this test body
    // ends.
    eng::NotificationCenter::instance().addObserver(this, "LightOnOff", [&posts](eng::Ref* object) {
        posts.push_back(eng::refCast<eng::TextObject>(object)->text());
    });
    EXPECT_FALSE(layer->getNightNode()->isVisible());
    stage->engine.tap(centreOf(layer->getLightButton()));
    EXPECT_TRUE(layer->getNightNode()->isVisible());
    // The component exists only once the crab is out, so the full wait is needed before it is
    // fetched.
    MoveItem* crab = dugOut(0, 90);
    auto* comp = eng::refCast<CrabComp>(crab->getComponent("CrabComp"));
    // The spot is lit exactly where the crab walks: its hole stays on it.
    stage->engine.advance(0.5);
    // Each position is relative to its own parent, the stencil for the light and the layer for the
    // crab, so equal numbers also need the two parents to line up.
    EXPECT_EQ(comp->getLightHole()->getPosition(), crab->getPosition());
    EXPECT_EQ(comp->getLightHole()->getParent(), layer->getLightStencil());
    // Without this, a crab and a light that both stood still would pass the check above.
    EXPECT_NE(crab->getPosition(), lastSpot);
    stage->engine.tap(centreOf(layer->getLightButton()));
    EXPECT_FALSE(layer->getNightNode()->isVisible());
    EXPECT_EQ(posts, (std::vector<std::string>{"yes", "no"}));
}

}  // namespace
