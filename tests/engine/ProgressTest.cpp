/*
 * Checks the progress bar from its stored percentage to the pixels it draws, and the actions that
 * animate it. The fixture builds a bar from a picture that is red on the left and green on the
 * right, so a pixel's colour tells which part of the picture landed there. Percentage, midpoint
 * and change rate together give shownRect, and the drawing tests look at the frame for the same
 * cropping.
 */
#include <gtest/gtest.h>

#include "action/ProgressFromTo.h"
#include "action/ProgressTo.h"
#include "base/RefPtr.h"
#include "kit/GlHarness.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

namespace {

using eng::ProgressBar;
using eng::Rect;
using eng::Vec2;

constexpr eng::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class ProgressBarFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready());
        // 20 x 10: red on the left half, green on the right.
        eng::RefPtr<eng::Image> picture(
            kit::makePicture(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; }));
        eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(*picture, "bar");
        bar = ProgressBar::create(eng::Sprite::createWithTexture(texture));
        ASSERT_TRUE(bar);
        bar->setPosition({20, 10});  // spans x 10..30, y 5..15
    }
    // The parent transform is the identity, so the bar's position is directly a place in the 40 x
    // 20 frame.
    void draw() {
        gl.drawFrame([&] { bar->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    }
    // Members die in reverse order, so the bar is released while the GL context declared before it
    // still exists.
    kit::GlHarness gl{40, 20};
    eng::RefPtr<ProgressBar> bar;
};

TEST_F(ProgressBarFrame, PercentageIsClampedWhenStored) {
    const std::pair<float, float> cases[] = {{-5, 0}, {0, 0}, {37.5f, 37.5f}, {100, 100}, {108, 100}};
    for (auto [given, stored] : cases) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), stored) << given;
    }
}

TEST_F(ProgressBarFrame, ShownPartFollowsMidpointAndChangeRate) {
    // The rate picks the axes that shrink, and the midpoint shares out what is left over. At 25
    // percent the width is 5 of 20; midpoint x = 1 puts all 15 left over before it, so x is 15. At
    // 50 percent on both axes around the middle, 10 x 5 is shown from (5, 2.5).
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    };
    const Case cases[] = {
        {{0, 1}, {1, 0}, 25, {0, 0, 5, 10}},   // fills from the left edge
        {{0, 1}, {1, 0}, 100, {0, 0, 20, 10}},
        {{0, 1}, {1, 0}, 0, {0, 0, 0, 10}},
        {{1, 0}, {1, 0}, 25, {15, 0, 5, 10}},  // from the right edge
        {{0, 0}, {0, 1}, 50, {0, 0, 20, 5}},   // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, {5, 2.5f, 10, 5}},
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        EXPECT_EQ(bar->shownRect(), c.shown) << c.midpoint.x << "," << c.midpoint.y << " " << c.percentage;
    }
}

TEST_F(ProgressBarFrame, DrawsThePictureCroppedNotSquashed) {
    EXPECT_EQ(bar->getContentSize(), eng::Size(20, 10));
    bar->setPercentage(75);  // x 10..25: all the red and half the green
    draw();
    EXPECT_EQ(gl.pixel(12, 10), kRed);
    // A squashed picture would turn green at 17.5, halfway along the 15 pixels shown; a cropped
    // one stays red up to 20.
    EXPECT_EQ(gl.pixel(18, 10), kRed);
    EXPECT_EQ(gl.pixel(22, 10), kGreen);
    EXPECT_EQ(gl.pixel(27, 10), kBlack);
    bar->setPercentage(0);
    draw();
    EXPECT_EQ(gl.pixel(12, 10), kBlack);
}

TEST_F(ProgressBarFrame, ProgressActionsMoveThePercentageAndEndExactly) {
    struct Case {
        const char* name;
        eng::RefPtr<eng::IntervalAction> action;
        float start, half, end;
    };
    const Case cases[] = {
        {"to 100 from the current value", eng::ProgressTo::create(0.2, 100), 40, 70, 100},
        {"from 100 down to 6", eng::ProgressFromTo::create(0.2, 100, 6), 55, 53, 6},
        {"to beyond the top is clamped", eng::ProgressTo::create(0.2, 108), 92, 100, 100},
    };
    for (const Case& c : cases) {
        // ProgressTo takes its start from the bar, so this must come before startWithTarget.
        // ProgressFromTo ignores it: from 100 to 6 the halfway value is 53, whatever the bar held.
        bar->setPercentage(c.start);
        c.action->startWithTarget(bar.get());
        // The first step already counts in full: after 0.1 of 0.2 s, 40 to 100 stands at 70. Going
        // from 92 to 108 reaches 100 at half time and is held there by the bar's clamp.
        c.action->step(0.1);
        EXPECT_NEAR(bar->getPercentage(), c.half, 1e-4) << c.name;
        c.action->step(0.1);
        EXPECT_TRUE(c.action->isDone()) << c.name;
        // The end is compared without tolerance, so the last step has to land on the target and
        // leave no rounding behind.
        EXPECT_EQ(bar->getPercentage(), c.end) << c.name;
    }
}

}  // namespace
