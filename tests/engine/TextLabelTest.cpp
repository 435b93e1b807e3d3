/*
 * Renders text labels into a small GL frame and looks for ink, so the checks hold without knowing
 * exact glyph shapes. LabelFrame supplies the frame and a draw method that visits one node without
 * a scene, and litRows reduces the result to lit and dark rows. Labels are kept in a RefPtr
 * because no parent node holds them. The last test draws nothing and checks which font a label
 * ends up with.
 */
#include <gtest/gtest.h>

#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "render/Renderer.h"
#include "text/FontFace.h"
#include "text/TrueTypeLabel.h"

namespace {

using eng::TrueTypeLabel;

// Frame rows (bottom first) with any lit pixel inside [x0, x1).
std::vector<bool> litRows(const kit::GlHarness& gl, int width, int height) {
    std::vector<bool> rows(height, false);
    eng::RefPtr<eng::Image> frame = gl.frame();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Image data starts with the top row, while y counts from the bottom, so y 0 reads row
            // height - 1. Each pixel takes 4 bytes.
            const std::uint8_t* p = frame->getData() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            if (p[0] > 0 || p[1] > 0 || p[2] > 0) rows[y] = true;
        }
    return rows;
}

class LabelFrame : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;
    void draw(eng::Node* node) {
        // The identity transform makes the label's position a frame pixel position.
        gl.drawFrame([&] { node->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    }
    kit::GlHarness gl{kWidth, kHeight};
};

TEST_F(LabelFrame, BoxLabelWrapsCentresAndTintsItsText) {
    ASSERT_TRUE(gl.ready());
    eng::RefPtr<TrueTypeLabel> label =
        TrueTypeLabel::create("Hello world", eng::FontFace::kFallbackPath, 20, {100, 80});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getContentSize(), eng::Size(100, 80));
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    label->setPosition({80, 60});  // box spans x 30..130, y 20..100
    label->setColor({255, 0, 0});
    draw(label.get());

    eng::RefPtr<eng::Image> frame = gl.frame();
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            eng::Color4B c = gl.pixel(x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            ++lit;
            // A fatal check stops at the first stray pixel instead of reporting thousands.
            ASSERT_TRUE(x >= 30 && x < 130 && y >= 20 && y < 100) << x << "," << y;
            ASSERT_EQ(c.g, 0);  // red ink only
            ASSERT_EQ(c.b, 0);
        }
    EXPECT_GT(lit, 50);
    // "Hello world" is wider than 100 at 20 pt: two lines, one band of ink each, centred on y 60.
    std::vector<bool> rows = litRows(gl, kWidth, kHeight);
    int bands = 0, low = -1, high = -1;
    for (int y = 0; y < kHeight; ++y) {
        if (!rows[y]) continue;
        // A band starts at a lit row with a dark row below it. The test for y 0 comes first so
        // that rows[-1] is never read.
        if (y == 0 || !rows[y - 1]) ++bands;
        if (low < 0) low = y;
        high = y;
    }
    EXPECT_EQ(bands, 2);
    // Glyphs do not fill their line evenly above and below, so the middle of the ink may lie up to
    // 6 rows from the box's centre.
    EXPECT_NEAR((low + high) / 2.0, 60, 6);
}

TEST_F(LabelFrame, SetStringRedrawsAndEmptyTextDrawsNothing) {
    ASSERT_TRUE(gl.ready());
    eng::RefPtr<TrueTypeLabel> label = TrueTypeLabel::create("A", eng::FontFace::kFallbackPath, 30, {60, 60});
    label->setPosition({80, 60});
    label->setString("");
    EXPECT_EQ(label->getString(), "");
    draw(label.get());
    // Sampling every third pixel each way keeps the number of pixel reads low.
    for (int y = 0; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 3) ASSERT_EQ(gl.pixel(x, y).r, 0);
    label->setString("W");
    draw(label.get());
    // Any single sample could fall between the strokes of the W, so three points near the centre
    // are added up.
    EXPECT_GT(gl.pixel(80, 60).r + gl.pixel(78, 58).r + gl.pixel(82, 62).r, 0);
}

TEST(TrueTypeLabel, MissingFontFileFallsBackToTheSystemFont) {
    kit::GlHarness gl(32, 32);
    ASSERT_TRUE(gl.ready());
    // The capture has to be in place before the label is made, because the missing font is
    // reported during creation.
    kit::CapturedLog log;
    eng::RefPtr<TrueTypeLabel> label =
        TrueTypeLabel::create("Do you want to start over?", "fonts/No Such Font.ttf", 40, {500, 240});
    ASSERT_TRUE(label);
    EXPECT_TRUE(log.contains("fonts/No Such Font.ttf"));
    EXPECT_EQ(label->getFontPath(), eng::FontFace::kFallbackPath);
    ASSERT_NE(label->getTexture(), nullptr);
    // The texture has the size of the requested box, not of the text, and may be larger than the
    // 32 x 32 frame.
    EXPECT_EQ(label->getTexture()->getContentSize(), eng::Size(500, 240));
}

}  // namespace
