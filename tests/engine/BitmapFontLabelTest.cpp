/*
 * Writes a two-glyph font into a temporary directory, draws labels with it through a GL context
 * and reads pixels and log lines back, so loading, layout and drawing are checked together. The
 * harness must be ready and writeFont must have run before a label is created. Fonts that can't be
 * loaded are checked twice over, by the null label and by the report in the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/Renderer.h"
#include "text/BitmapLabel.h"

namespace {

using eng::BitmapLabel;
using eng::Color4B;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0};

// A 16 x 8 page: "0" is a red 6 x 8 block at x 0, ":" a green 2 x 4 block at x 8.
void writeFont(const kit::TempDir& dir, const char* pageName = "digits.png") {
    eng::RefPtr<eng::Image> page(kit::makePicture(16, 8, [](int x, int y) {
        if (x < 6) return kRed;
        if (x >= 8 && x < 10 && y >= 2 && y < 6) return kGreen;
        return kClear;
    }));
    // The picture keeps this name whatever pageName says, so passing another name yields a sound
    // descriptor whose page does not exist. A failed save ends only this helper, since ASSERT
    // returns from the function it stands in.
    ASSERT_TRUE(page->saveToFile((dir / "digits.png").string(), false));
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // label reads the file.
    std::ofstream(dir / "digits.fnt") << "info face=\"Digits\" size=8\n"
                                         "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                                         "page id=0 file=\"" << pageName << "\"\n"
                                         "chars count=2\n"
                                         "char id=48 x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7 page=0\n"
                                         "char id=58 x=8 y=2 width=2 height=4 xoffset=1 yoffset=3 xadvance=4 page=0\n";
}

TEST(BitmapLabel, DrawsGlyphsFromThePagePictureLeftAligned) {
    kit::GlHarness gl(64, 32);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    writeFont(dir);
    eng::RefPtr<BitmapLabel> label = BitmapLabel::create("0:0", (dir / "digits.fnt").string());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getContentSize(), eng::Size(7 + 4 + 7, 10));
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    label->setPosition({19, 15});  // the label's box spans x 10..28, y 10..20
    gl.drawFrame([&] { label->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });

    // First "0": x 10..16, y 11..19 (one below the line's top); ":" x 18..20, y 13..17; second "0" x 21..27.
    struct Probe {
        int x, y;
        Color4B expected;
    };
    // The black probes pin the edges. x 17 is the gap left by the colon's xoffset (10 + 7 = 17,
    // ink from 18), and y 10 is the row under the digits, whose bottom is 10 + 10 - 1 - 8 = 11.
    const Probe probes[] = {{13, 15, kRed},   {19, 15, kGreen}, {24, 15, kRed},  {17, 15, {0, 0, 0, 255}},
                            {13, 10, {0, 0, 0, 255}}, {30, 15, {0, 0, 0, 255}}, {8, 15, {0, 0, 0, 255}}};
    for (const Probe& p : probes) {
        Color4B c = gl.pixel(p.x, p.y);
        EXPECT_EQ(c.r, p.expected.r) << p.x << "," << p.y;
        EXPECT_EQ(c.g, p.expected.g) << p.x << "," << p.y;
    }
    // Setting the text lays it out again at once: two advances of 7 give 14 without another frame.
    label->setString("00");
    EXPECT_EQ(label->getContentSize(), eng::Size(14, 10));
}

TEST(BitmapLabel, UnknownCharactersAreReportedAndSkipped) {
    kit::GlHarness gl(16, 16);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    writeFont(dir);
    kit::CapturedLog log;
    eng::RefPtr<BitmapLabel> label = BitmapLabel::create("0x", (dir / "digits.fnt").string());
    ASSERT_TRUE(label);
    EXPECT_TRUE(log.contains("U+0078"));
    // Only the advance of "0" counts; the skipped "x" adds no width.
    EXPECT_EQ(label->getContentSize().width, 7);
}

TEST(BitmapLabel, UnreadableFontsGiveNullAndAReportNamingTheFile) {
    kit::GlHarness gl(16, 16);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    writeFont(dir, "absent.png");
    std::ofstream(dir / "broken.fnt") << "common lineHeight=ten\n";
    // The last case has a readable descriptor and lacks only its page picture, yet the report must
    // still name the descriptor.
    const std::string cases[] = {(dir / "missing.fnt").string(), (dir / "broken.fnt").string(),
                                 (dir / "digits.fnt").string()};
    for (const std::string& file : cases) {
        // A new log for each file keeps an earlier report from satisfying this one's check.
        kit::CapturedLog log;
        EXPECT_EQ(BitmapLabel::create("0", file), nullptr) << file;
        EXPECT_TRUE(log.contains(file)) << file;
    }
}

}  // namespace
