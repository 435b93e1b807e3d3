/*
 * Checks how a finger on a list is judged: a mostly rightward move pulls an item out, and other
 * moves scroll the list. The rule tests hand a move vector straight to decide() or angleOf(). The
 * fixture tests drive one touch through began, moved and ended on a live scroll view, and watch
 * the returned step, the mode and the list's offset. They start with the finger already down at
 * (50, 50), so their distances count from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/CapturedLog.h"
#include "kit/EngineHarness.h"
#include "Utils/ListDragGesture.h"
#include "base/RefPtr.h"
#include "input/Touch.h"
#include "input/TouchEvent.h"
#include "node/Scene.h"
#include "ui/ScrollView.h"

namespace {

using eng::Vec2;
using Mode = ListDragGesture::Mode;
using Step = ListDragGesture::Step;

// A 100 x 100 list over 400 points of content, shown at the scene's origin, its top in view.
class ListDragGestureTest : public ::testing::Test {
protected:
    ListDragGestureTest() {
        eng::Scene* scene = eng::Scene::create();
        list->setInnerContainerSize({100, 400});
        scene->addChild(list);
        harness.runScene(scene);
        touch = eng::Touch::create(0, {50, 50});
        gesture.began(touch.get());
    }

    float offset() const { return list->getContainerOffset().y; }
    // The touch has to move first, because the gesture reads the new point from it.
    Step moveTo(Vec2 point) {
        touch->moveTo(point);
        return gesture.moved(touch.get(), event.get());
    }

    kit::EngineHarness harness;
    eng::ScrollView* list = eng::ScrollView::create({100, 100});
    // Members are built in the order they are declared, and the gesture takes the list's pointer,
    // so list must stay above it.
    ListDragGesture gesture{list};
    eng::RefPtr<eng::Touch> touch;
    eng::RefPtr<eng::TouchEvent> event{eng::TouchEvent::create(eng::TouchEvent::Code::Moved)};
};

TEST(ListDragGestureRule, FirstDecisiveMoveDecidesByItsOwnAngle) {
    struct Case {
        Vec2 delta;
        Mode mode;
    };
    // The rows close in on sixty degrees from both sides: (100, 173) lies at 59.97 and pulls out,
    // (56, 97) lies at 60.001 and scrolls. Leftward moves scroll even when nearly flat, as (-5, 1)
    // does.
    const std::vector<Case> cases{
        {{20, 0}, Mode::PullOut},   {{100, 173}, Mode::PullOut}, {{100, -173}, Mode::PullOut},
        {{56, 97}, Mode::Scroll},   {{-20, 0}, Mode::Scroll},    {{0, 20}, Mode::Scroll},
        {{0, -20}, Mode::Scroll},   {{-5, 1}, Mode::Scroll},
    };
    for (const Case& c : cases) EXPECT_EQ(ListDragGesture::decide(c.delta), c.mode) << c.delta.x << "," << c.delta.y;
}

TEST(ListDragGestureRule, AnExactSixtyDegreeMoveLandsJustAboveSixty) {
    const float angle = ListDragGesture::angleOf({0.5f, 0.8660254f});
    EXPECT_GT(angle, 60.0f);
    EXPECT_LT(angle, 60.001f);
}

TEST(ListDragGestureRule, TheDecisionIsLoggedWithItsAngle) {
    kit::CapturedLog log;
    ListDragGesture::decide({100, 173});
    EXPECT_TRUE(log.contains("operator() : angle:59.97"));
}

TEST_F(ListDragGestureTest, TenPointsFromTheStartDecidesNothingYet) {
    EXPECT_EQ(moveTo({60, 50}), Step::None);
    EXPECT_EQ(gesture.mode(), Mode::Undecided);
    // Ten points are still undecided and eleven decide, so the limit itself does not count as
    // passed.
    EXPECT_EQ(moveTo({61, 50}), Step::PullOut);
    EXPECT_EQ(moveTo({70, 55}), Step::Drag);
    EXPECT_EQ(gesture.mode(), Mode::PullOut);
}

TEST_F(ListDragGestureTest, DistanceIsFromTheStartButTheAngleFromTheLastMove) {
    // Eight points up stay below the limit. The next move is also eight points long, but it ends
    // 11.3 points from the start, so it decides.
    moveTo({50, 58});
    // The whole path points up; the deciding move itself points right.
    EXPECT_EQ(moveTo({58, 58}), Step::PullOut);
}

TEST_F(ListDragGestureTest, AScrollHoldsEvenWhenTheFingerTurnsRight) {
    const float before = offset();
    EXPECT_EQ(moveTo({50, 70}), Step::None);
    EXPECT_EQ(gesture.mode(), Mode::Scroll);
    EXPECT_FLOAT_EQ(offset(), before + 20);
    // This move of (40, 5) lies at about 7 degrees and would pull out if it were judged afresh.
    // The list takes just its 5 points of height, 20 + 5 = 25.
    EXPECT_EQ(moveTo({90, 75}), Step::None);
    EXPECT_EQ(gesture.mode(), Mode::Scroll);
    EXPECT_FLOAT_EQ(offset(), before + 25);
}

TEST_F(ListDragGestureTest, SmallMovesFirstLeaveTheListWithMovesAndNoBegan) {
    const float before = offset();
    moveTo({50, 55});
    moveTo({50, 59});
    // The finger is now 14 points from the start, but this last move covers 5 of them.
    EXPECT_EQ(moveTo({50, 64}), Step::None);
    EXPECT_EQ(gesture.mode(), Mode::Scroll);
    // Only the deciding move scrolled; the list never saw a began.
    EXPECT_FLOAT_EQ(offset(), before + 5);
}

TEST_F(ListDragGestureTest, EndingReportsTheModeAndStartsTheNextTouchUndecided) {
    moveTo({50, 70});
    EXPECT_EQ(gesture.ended(touch.get(), event.get()), Mode::Scroll);
    EXPECT_EQ(gesture.mode(), Mode::Undecided);
    touch = eng::Touch::create(1, {50, 50});
    gesture.began(touch.get());
    EXPECT_EQ(moveTo({70, 50}), Step::PullOut);
    EXPECT_EQ(gesture.ended(touch.get(), event.get()), Mode::PullOut);
    // A second end with no began between finds the mode already reset.
    EXPECT_EQ(gesture.ended(touch.get(), event.get()), Mode::Undecided);
}

}  // namespace
