/*
 * Checks how a view fits a design size to a window frame by filling the frame and cropping what
 * sticks out. The first test compares scale, visible area and viewport, the second maps window
 * pixels to scene points, and the last covers a frame without width.
 */
#include <gtest/gtest.h>

#include "director/View.h"

namespace {

// The scale is in pixels per design point. The visible area is in design points, while viewportY
// is in pixels.
struct NoBorderCase {
    eng::Size frame, design;
    float scale;
    eng::Vec2 visibleOrigin;
    eng::Size visibleSize;
    float viewportY;
};

// The larger of the two ratios wins: 1920 / 1365.33 = 1.40625 against 1080 / 1024. Then 1080 /
// 1.40625 = 768 points of height stay visible, 128 are cut at each end, and the viewport starts
// 128 x 1.40625 = 180 pixels below the frame.
TEST(View, NoBorderPolicyFillsTheFrameAndCropsEvenly) {
    const NoBorderCase cases[] = {
        {{1024, 768}, {1024, 768}, 1, {0, 0}, {1024, 768}, 0},
        {{2048, 1536}, {1024, 768}, 2, {0, 0}, {1024, 768}, 0},
        {{1920, 1080}, {1365.3334f, 1024}, 1.40625f, {0, 128}, {1365.3334f, 768}, -180},
        {{1024, 800}, {1066.6667f, 800}, 1, {21.33335f, 0}, {1024, 800}, 0},
    };
    for (const NoBorderCase& c : cases) {
        eng::View view;
        view.setFrameSize(c.frame);
        view.setDesignResolution(c.design);
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        EXPECT_NEAR(view.getScale(), c.scale, 1e-4);
        EXPECT_NEAR(view.getVisibleOrigin().x, c.visibleOrigin.x, 1e-2);
        EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleOrigin.y, 1e-2);
        EXPECT_NEAR(view.getVisibleSize().width, c.visibleSize.width, 1e-2);
        EXPECT_NEAR(view.getVisibleSize().height, c.visibleSize.height, 1e-2);
        EXPECT_NEAR(view.getViewport().origin.y, c.viewportY, 1e-2);
        EXPECT_EQ(view.getDesignSize(), c.design);
    }
}

TEST(View, WindowPixelsFromTheTopMapToScenePoints) {
    eng::View view;
    view.setFrameSize({1920, 1080});
    view.setDesignResolution({1365.3334f, 1024});
    // Window y grows downwards, so pixel row 1080 is the bottom edge and maps to the visible
    // origin at 128. The top edge maps to 128 + 768 = 896.
    eng::Vec2 bottomLeft = view.pixelToScene({0, 1080});
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 128, 1e-3);
    eng::Vec2 topRight = view.pixelToScene({1920, 0});
    EXPECT_NEAR(topRight.x, 1365.333, 1e-2);
    EXPECT_NEAR(topRight.y, 896, 1e-2);
}

TEST(View, ZeroFrameSideFallsBackToTheDesignSize) {
    eng::View view;
    view.setDesignResolution({1024, 768});
    // One side of zero is enough for the fallback: the scale becomes 1 and the whole design size
    // counts as visible.
    view.setFrameSize({0, 768});
    EXPECT_EQ(view.getScale(), 1);
    EXPECT_EQ(view.getVisibleSize(), eng::Size(1024, 768));
}

}  // namespace
