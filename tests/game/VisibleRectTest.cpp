/*
 * Checks the arithmetic that fits a 1024x768 design to frames of other shapes against numbers
 * worked out by hand. WKVisibleRect keeps its result in static state, so a test that reads it
 * first runs setupVisibleRect for its own frame. Tests that also read the visible area go through
 * layOut, which passes the enlarged design size on to the engine's view. VisibleRect is then
 * expected to report the same corners and centre as WKVisibleRect. The containment test uses plain
 * rectangles and needs no setup.
 */
#include <gtest/gtest.h>

#include "kit/EngineHarness.h"

#include "Utils/VisibleRect.h"
#include "Utils/WKVisibleRect.h"
#include "director/Director.h"
#include "node/Node.h"

using namespaceWK::WKVisibleRect;

namespace {

// Offsets such as 512 / 3 have no exact float value, so results are compared within this margin.
constexpr float kTol = 1e-3f;
const eng::Size kDesign(1024, 768);

void expectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

// Sets the layout up for `frame` and gives the engine's view the resulting design resolution.
void layOut(eng::Size frame) {
    // This has to come first: getRealDesignSize() below returns what this call computed, and the
    // view would otherwise get the size for an earlier frame.
    WKVisibleRect::setupVisibleRect(frame, kDesign);
    eng::View& view = eng::Director::instance().getView();
    view.setFrameSize(frame);
    view.setDesignResolution(WKVisibleRect::getRealDesignSize());
}

TEST(WKVisibleRect, FrameDecidesScaleSizeAndOffsets) {
    struct Case {
        eng::Size frame;
        float scale;
        eng::Size real;
        eng::Vec2 designOffset;
        eng::Vec2 topLeftOffset;
    };
    const Case cases[] = {
        {{1024, 768}, 1, {1024, 768}, {0, 0}, {0, 0}},
        {{2048, 1536}, 1, {1024, 768}, {0, 0}, {0, 0}},
        {{1920, 1080}, 4.0f / 3, {1024 * 4.0f / 3, 1024}, {512.0f / 3, 128}, {512.0f / 3, 0}},
        {{1024, 800}, 800.0f / 768, {1024 * 800.0f / 768, 800}, {1024 * (800.0f / 768 - 1) / 2, 16},
         {0, 16}},
    };
    // The scale is the larger of the two frame-to-design ratios divided by the smaller. For
    // 1920x1080 that is 1.875 / 1.40625 = 4/3, giving a real size of 1365.33x1024 and a design
    // offset of half the growth, (170.67, 128). The top-left offset is non-zero only along the
    // axis with the larger ratio: x for 1920x1080, y for 1024x800.
    for (const Case& c : cases) {
        WKVisibleRect::setupVisibleRect(c.frame, kDesign);
        EXPECT_NEAR(WKVisibleRect::getRealDesignScale(), c.scale, kTol) << c.frame.width;
        EXPECT_NEAR(WKVisibleRect::getRealDesignSize().width, c.real.width, kTol) << c.frame.width;
        EXPECT_NEAR(WKVisibleRect::getRealDesignSize().height, c.real.height, kTol) << c.frame.width;
        expectNear(WKVisibleRect::getDesignOffset(), c.designOffset, "design offset");
        expectNear(WKVisibleRect::getTopLeftOffset(), c.topLeftOffset, "top-left offset");
        EXPECT_EQ(WKVisibleRect::getFrameSize(), c.frame);
        EXPECT_EQ(WKVisibleRect::getDesignSize(), kDesign);
    }
}

TEST(WKVisibleRect, EdgeFlagsMoveDesignPointsToTheVisibleEdges) {
    kit::EngineHarness engine;  // drains the nodes the test makes
    struct Case {
        eng::Size frame;
        float x, y;
        bool top, bottom, left, right;
        eng::Vec2 expected;
    };
    // A point normally moves by the design offset, (170.67, 128) here. The left flag drops the x
    // offset and right doubles it; bottom drops the y offset and top doubles it to 256. In the
    // last row the offset is 16, so top takes y from 700 to 700 + 32 = 732.
    const float ox = 512.0f / 3;
    const Case cases[] = {
        {{1024, 768}, 100, 200, false, false, false, false, {100, 200}},
        {{1920, 1080}, 0, 0, false, false, false, false, {ox, 128}},
        {{1920, 1080}, 0, 0, false, false, true, false, {0, 128}},
        {{1920, 1080}, 10, 20, true, false, false, false, {10 + ox, 20 + 256}},
        {{1920, 1080}, 10, 20, false, true, false, false, {10 + ox, 20}},
        {{1920, 1080}, 10, 20, true, true, false, false, {10 + ox, 20 + 256}},  // top wins
        {{1920, 1080}, 10, 20, false, false, true, true, {10 + ox, 20 + 128}},  // left and right cancel
        {{1920, 1080}, 10, 20, false, false, false, true, {10 + 2 * ox, 20 + 128}},
        {{1024, 800}, 0, 700, true, false, false, false, {1024 * (800.0f / 768 - 1) / 2, 732}},
    };
    for (const Case& c : cases) {
        WKVisibleRect::setupVisibleRect(c.frame, kDesign);
        // getPosition takes no right flag, so rows that set it are checked through setPosition
        // alone.
        if (!c.right) expectNear(WKVisibleRect::getPosition(c.x, c.y, c.top, c.bottom, c.left), c.expected, "get");
        eng::RefPtr<eng::Node> node = eng::Node::create();
        WKVisibleRect::setPosition(node.get(), c.x, c.y, c.top, c.bottom, c.left, c.right);
        expectNear(node->getPosition(), c.expected, "set");
    }
}

TEST(WKVisibleRect, VisibleAreaOfAWideFrame) {
    // The real design size is 1365.33x1024, but a 1920x1080 frame shows only 1080 / 1.40625 = 768
    // units of its height. The hidden 256 are split evenly, so visible y runs from 128 to 896 with
    // its middle at 512.
    layOut({1920, 1080});
    expectNear(WKVisibleRect::getOriginalPoint(), {0, 128}, "origin");
    EXPECT_NEAR(WKVisibleRect::getGlvisibleSize().width, 1024 * 4.0f / 3, kTol);
    EXPECT_NEAR(WKVisibleRect::getGlvisibleSize().height, 768, kTol);
    const float w = 1024 * 4.0f / 3;
    expectNear(WKVisibleRect::getCenterOfScene(), {w / 2, 512}, "centre");
    expectNear(WKVisibleRect::getPointOfSceneRightBottom(), {w, 128}, "right bottom");
    expectNear(WKVisibleRect::getPointOfSceneRightUp(), {w, 896}, "right up");
    expectNear(WKVisibleRect::getPointOfSceneLeftUp(), {0, 896}, "left up");
    expectNear(VisibleRect::leftBottom(), {0, 128}, "maze left bottom");
    expectNear(VisibleRect::rightTop(), {w, 896}, "maze right top");
    expectNear(VisibleRect::leftTop(), {0, 896}, "maze left top");
    expectNear(VisibleRect::rightBottom(), {w, 128}, "maze right bottom");
    expectNear(VisibleRect::center(), {w / 2, 512}, "maze centre");
}

TEST(WKVisibleRect, MovableRectLeavesABottomStripByDeviceClass) {
    layOut({1920, 1080});
    struct Case {
        bool tablet;
        float y, height;
    };
    // The strip is 90 units on a phone and 50 on a tablet: 128 + 90 = 218 and 768 - 90 = 678. In
    // both cases the top edge stays at 896.
    for (Case c : {Case{false, 218, 678}, Case{true, 178, 718}}) {
        eng::Rect movable = WKVisibleRect::getMovableRect(c.tablet);
        expectNear(movable.origin, {0, c.y}, c.tablet ? "tablet" : "phone");
        EXPECT_NEAR(movable.size.width, 1024 * 4.0f / 3, kTol);
        EXPECT_NEAR(movable.size.height, c.height, kTol);
    }
    // Unbound, the Java side reads as a tablet.
    EXPECT_EQ(WKVisibleRect::getMovableRect(), WKVisibleRect::getMovableRect(true));
}

TEST(WKVisibleRect, ContainmentIsStrict) {
    struct Case {
        eng::Rect outer, inner;
        bool contained;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, {0, 0, 100, 100}, false},
        {{0, 0, 100, 100}, {10, 10, 80, 80}, true},
        {{0, 0, 100, 100}, {0, 10, 50, 50}, false},
        {{0, 0, 100, 100}, {10, 0, 50, 50}, false},
        {{0, 0, 100, 100}, {10, 10, 90, 50}, false},
        {{0, 0, 100, 100}, {10, 10, 50, 90}, false},
        {{0, 0, 100, 100}, {10, 10, 89.9f, 89.9f}, true},
        {{10, 10, 80, 80}, {0, 0, 100, 100}, false},
    };
    // Touching one edge is enough to fail: 10 + 90 reaches 100 and is refused, while 10 + 89.9
    // stays inside.
    for (const Case& c : cases)
        EXPECT_EQ(WKVisibleRect::JudgeContain(c.outer, c.inner), c.contained)
            << c.inner.origin.x << "," << c.inner.origin.y << " " << c.inner.size.width << "x" << c.inner.size.height;
}

}  // namespace
