/*
 * Grills single foods frame by frame and checks how ticks turn into stage pictures, marks and
 * callbacks. A food counts its two sides separately: a tap turns it to the other side, and a tap
 * on a finished second side shrinks it and reports it as served, while a side left too long is
 * reported as burnt. The fixture records these reports, with true for served and false for burnt.
 * The last test drives a separate component that has its own progress and speed.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GrillStage.h"
#include "Items/BBQItem.h"
#include "Items/BarbequeComp.h"
#include "base/NotificationCenter.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "node/Scene.h"

namespace {


// One food of 40 x 20 centred on (100, 100) in a running scene; its callbacks are recorded.
class GrillItem : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no food is created without a
    // working graphics context.
    void SetUp() override { ASSERT_TRUE(stage.gl.ready()); }

    // The pictures and marks must be there before the food is created, and the callback must be
    // set before the test starts cooking, or an early report would be lost.
    BBQItem* place(int n) {
        grilltest::addFood(stage, n, 40, 20);
        grilltest::addMarks(stage);
        BBQItem* item = BBQItem::createWithIndex(n);
        EXPECT_NE(item, nullptr);
        item->setPosition({100, 100});
        item->setBurningCallBack([this](BBQItem* from, bool served) { calls.emplace_back(from, served); });
        stage.show(item);
        return item;
    }
    void tap(eng::Vec2 point) { stage.engine.tap(point); }
    // Steps frames until the side's count reaches `ticks` (the scheduler starts a new entry on the
    // next frame, so counting frames would test the scheduler, not the food).
    void cookTo(BBQItem* item, int ticks, bool sideTwo = false) {
        auto count = [&] { return sideTwo ? item->getSideTwoTicks() : item->getSideOneTicks(); };
        // The guard ends the loop if the side isn't cooking; the longest wait here, 1600 ticks, is
        // far below 5000. A count already past the target also fails the check after the loop, so
        // a test may only ask for rising values.
        for (int guard = 0; count() < ticks && guard < 5000; ++guard) stage.engine.step();
        ASSERT_EQ(count(), ticks);
    }
    bool shows(BBQItem* item, int n, int s) { return item->getTexture() == grilltest::texture(bbqFoodPicture(n, s)); }

    stage::SceneStage stage;
    std::vector<std::pair<BBQItem*, bool>> calls;
};

// What a food must show on its first side after a number of ticks.
struct StagePoint {
    int ticks;
    int stage;
    bool mark;
};

class GrillItemStages : public GrillItem, public ::testing::WithParamInterface<int> {};

// T = 50 n + 100: stage c div T, the mark strictly after 3T, burnt at 4T.
TEST_P(GrillItemStages, CooksThroughItsStagesMarksAfterThreeStagesAndBurnsOnce) {
    const int n = GetParam();
    BBQItem* item = place(n);
    // Food 1 has 150 ticks per stage: its mark appears at 451 and it burns at 600. Food 6 has 400
    // per stage, with 1201 and 1600.
    const int t = n * 50 + 100;
    EXPECT_EQ(item->getTicksPerStage(), t);
    item->startUpdate();
    // Taken on one food without a restart, so the ticks must rise. The entries lie on both sides
    // of a limit, such as t - 1 and t, to catch a change that comes one tick early or late.
    const StagePoint points[] = {{1, 0, false},     {t - 1, 0, false},     {t, 1, false},    {2 * t, 2, false},
                                 {3 * t, 3, false}, {3 * t + 1, 3, true},  {4 * t - 1, 3, true}};
    for (const StagePoint& p : points) {
        cookTo(item, p.ticks);
        EXPECT_TRUE(shows(item, n, p.stage)) << p.ticks;
        EXPECT_EQ(item->getChildByName(BBQItem::kTurnMarkName) != nullptr, p.mark) << p.ticks;
        EXPECT_TRUE(calls.empty()) << p.ticks;
    }
    cookTo(item, 4 * t);
    EXPECT_TRUE(shows(item, n, 4));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(item, false));
    // Thirty more frames prove that burning ends the cooking: neither the count nor the number of
    // reports grows.
    stage.engine.step(30);
    EXPECT_EQ(item->getSideOneTicks(), 4 * t);
    EXPECT_EQ(calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastFood, GrillItemStages, ::testing::Values(1, 6));

TEST_F(GrillItem, EachSideKeepsItsOwnCountAcrossTurns) {
    BBQItem* item = place(1);
    item->startUpdate();
    cookTo(item, 100);
    tap({100, 100});
    stage.engine.advance(1.0);  // the turn ends at 0.7 s; side two cooks meanwhile
    EXPECT_TRUE(item->isFlippedX());
    EXPECT_EQ(item->getSideOneTicks(), 100);
    const int sideTwo = item->getSideTwoTicks();
    EXPECT_GT(sideTwo, 0);
    // Side two has had less than one stage of 150 ticks, so the raw picture is back although side
    // one was partly cooked.
    EXPECT_TRUE(shows(item, 1, 0));

    tap({100, 100});
    stage.engine.step();
    // One frame after the tap side one already counts on from 100 to 101, long before the turn has
    // ended. Which side cooks is thus settled by the tap, not by the mirrored picture.
    EXPECT_EQ(item->getSideOneTicks(), 101);
    EXPECT_EQ(item->getSideTwoTicks(), sideTwo);
    stage.engine.advance(1.0);
    EXPECT_FALSE(item->isFlippedX());
}

TEST_F(GrillItem, ASecondTapDuringATurnDoesNotCookTwiceAsFast) {
    BBQItem* item = place(2);
    item->startUpdate();
    cookTo(item, 10);
    tap({100, 100});
    stage.engine.step(6);
    tap({100, 100});  // still before the mirror: turns to side two once more
    stage.engine.step();
    const int before = item->getSideTwoTicks();
    // Thirty frames must add exactly thirty ticks. If the second tap started another counter
    // beside the first, the side would gain sixty.
    stage.engine.step(30);
    EXPECT_EQ(item->getSideTwoTicks(), before + 30);
    EXPECT_EQ(item->getSideOneTicks(), 10);
}

TEST_F(GrillItem, ServingCallsBackOnceAfterTheShrinkEvenWhenTappedAgain) {
    BBQItem* item = place(1);
    item->startUpdate();
    tap({100, 100});  // turned raw: side two can be served though side one never showed its mark
    // One tick past three stages of 150, which is the first tick at which the done mark can
    // appear.
    cookTo(item, 3 * 150 + 1, true);
    ASSERT_NE(item->getChildByName(BBQItem::kDoneMarkName), nullptr);

    tap({100, 100});
    stage.engine.advance(0.1);
    tap({100, 100});  // restarts the shrink
    const int cooked = item->getSideTwoTicks();
    // That is 0.25 s after the first tap but only 0.15 s after the second. A report at this point
    // would mean that the first shrink had gone on; 0.1 s later the restarted one has ended.
    stage.engine.advance(0.15);
    EXPECT_TRUE(calls.empty());
    stage.engine.advance(0.1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(item, true));
    EXPECT_EQ(item->getChildByName(BBQItem::kDoneMarkName), nullptr);
    stage.engine.advance(1.0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(item->getSideTwoTicks(), cooked);
}

TEST_F(GrillItem, TouchesOffTheFoodOrAfterStopFallThrough) {
    BBQItem* item = place(3);
    int below = 0;
    auto* floor = eng::TouchListener::create();
    // Counts the touches that get past the food and accepts them. The food's own listener is asked
    // first, so a touch it takes never raises this number.
    floor->onBegan = [&below](eng::Touch*, eng::TouchEvent*) { return ++below > 0; };
    eng::Director::instance().getEventDispatcher()->addListenerWithFixedPriority(floor, 1);
    item->startUpdate();
    stage.engine.step();

    // Just one point beyond the right edge, while (119, 109) below is just inside the top right
    // corner of the 40 x 20 food. The scheduled step for side two tells whether the tap turned it.
    tap({121, 100});  // the food covers x 80..120
    EXPECT_EQ(below, 1);
    EXPECT_FALSE(item->isScheduled("updateStep2"));
    tap({119, 109});
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(item->isScheduled("updateStep2"));

    item->stopUpdate();
    const int cooked = item->getSideTwoTicks();
    // The same place turned the food before the stop; now the touch passes through to the listener
    // below and side two gains nothing.
    tap({100, 100});
    stage.engine.step(10);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(item->getSideTwoTicks(), cooked);
    EXPECT_TRUE(item->isStopped());
}

TEST_F(GrillItem, MissingRawPictureFailsCreation) {
    // No pictures were added in this test, so there is no raw picture to build the food from.
    EXPECT_EQ(BBQItem::createWithIndex(5), nullptr);
}

// The unused cooking component: faster each move, a stage per 3000, game over past stage 4.
TEST_F(GrillItem, BarbequeCompStepsPicturesThenPostsGameOver) {
    for (int s = 0; s <= 4; ++s) {
        const std::string path = "9barbecue/corn_" + std::to_string(s) + ".png";
        stage.addPicture({path.c_str(), 8, 8, {90, 60, 30, 255}});
    }
    eng::Sprite* owner = eng::Sprite::create("9barbecue/corn_0.png");
    ASSERT_NE(owner, nullptr);
    BarbequeComp* comp = BarbequeComp::create("corn");
    owner->addComponent(comp);
    // Scheduled so that the check at the end means something: the component must switch the
    // owner's updates off when the game is over.
    owner->scheduleUpdate();
    int gameOvers = 0;
    eng::NotificationCenter::instance().addObserver(this, "BarbequeGameover", [&](eng::Ref*) { ++gameOvers; });

    // Progress grows by speed times time, 100 * 1 = 100, and the speed then rises by 1.
    comp->update(1);
    EXPECT_FLOAT_EQ(comp->getProgress(), 100);
    EXPECT_FLOAT_EQ(comp->getSpeed(), 101);
    // Despite its name this call lowers the speed, here from 101 back to 100.
    comp->increaseSpeed();
    EXPECT_FLOAT_EQ(comp->getSpeed(), 100);  // never below 100
    comp->update(29);                         // 100 + 2900: not above 3000 yet
    EXPECT_EQ(comp->getStage(), 0);
    // The smallest push over 3000 changes the stage, and progress starts again at 0 without
    // carrying the rest over.
    comp->update(0.01f);
    EXPECT_EQ(comp->getStage(), 1);
    EXPECT_FLOAT_EQ(comp->getProgress(), 0);
    EXPECT_EQ(owner->getTexture(), grilltest::texture("9barbecue/corn_1.png"));
    while (comp->getStage() < 5) comp->update(31);
    // Steps of 31 at a speed of at least 100 give 3100 or more, so each call in the loop passes a
    // stage. Stage 5 has no picture of its own, and the owner keeps that of stage 4.
    EXPECT_EQ(owner->getTexture(), grilltest::texture("9barbecue/corn_4.png"));
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(owner->isUpdateScheduled());
    // The observer holds a reference to the local counter, so it has to be removed before the test
    // returns.
    eng::NotificationCenter::instance().removeAllObservers(this);
}

}  // namespace
