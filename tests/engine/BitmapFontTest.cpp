/*
 * Feeds descriptor text straight to the parser and checks the resulting metrics, lookups and
 * layouts, with no files or GL context involved. Good input goes through parsed() and is then
 * measured with layout(), whose boxes are worked out by hand from advances, offsets and kerning.
 * Bad input must give no font and an error that points at the record or line at fault.
 */
#include <gtest/gtest.h>

#include "text/BitmapFont.h"

namespace {

using eng::BitmapFont;

// Two digits and a colon on a 64 x 32 page; "1" is narrower and kerned against "0".
const char* kDescriptor =
    "info face=\"Impact Stand-in\" size=30 bold=0\n"
    "common lineHeight=36 base=30 scaleW=64 scaleH=32 pages=1\r\n"
    "page id=0 file=\"impact page.png\"\n"
    "chars count=3\n"
    "char id=48 x=0 y=0 width=18 height=28 xoffset=1 yoffset=4 xadvance=20 page=0\n"
    "char id=49 x=20 y=0 width=10 height=28 xoffset=2 yoffset=4 xadvance=12 page=0\n"
    "char id=58   x=32 y=2 width=6 height=20 xoffset=1 yoffset=10 xadvance=8 page=0\n"
    "kernings count=1\n"
    "kerning first=48 second=49 amount=-3\n";

// A refused descriptor is recorded as a failure with the parser's error, and an empty font is
// returned so that the caller never reads an empty optional.
BitmapFont parsed(const char* text) {
    std::string error;
    auto font = BitmapFont::parse(text, error);
    EXPECT_TRUE(font.has_value()) << error;
    return font.value_or(BitmapFont{});
}

TEST(BitmapFont, ReadsMetricsPageGlyphsAndKerning) {
    BitmapFont font = parsed(kDescriptor);
    // The "common" record ends in \r\n and the others in \n, and both line ends have to parse.
    EXPECT_EQ(font.lineHeight(), 36);
    EXPECT_EQ(font.base(), 30);
    EXPECT_EQ(font.pageFile(), "impact page.png");  // quoted value with a space
    // This record has several spaces between its id and x fields, so a run of spaces must count as
    // one separator.
    const eng::BitmapGlyph* colon = font.glyph(U':');
    ASSERT_NE(colon, nullptr);
    EXPECT_EQ(colon->x, 32);
    EXPECT_EQ(colon->yOffset, 10);
    EXPECT_EQ(colon->xAdvance, 8);
    EXPECT_EQ(font.glyph(U'7'), nullptr);
    // Kerning belongs to an ordered pair: the reverse of a listed pair, like a pair that is not
    // listed, gives 0.
    EXPECT_EQ(font.kerning(U'0', U'1'), -3);
    EXPECT_EQ(font.kerning(U'1', U'0'), 0);
}

TEST(BitmapFont, LayoutUsesAdvancesKerningAndLineHeight) {
    BitmapFont font = parsed(kDescriptor);
    eng::BitmapTextLayout layout = font.layout(U"01:0");
    // The width is the sum of the advances and the kerning, 57 here, not the right edge of the
    // last glyph's ink.
    EXPECT_EQ(layout.size, eng::Size(20 - 3 + 12 + 8 + 20, 36));
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // "1" after the kerned pair: pen 17, offset 2; top 4 below the line's top, y up.
    EXPECT_EQ(layout.glyphs[1].target, eng::Rect(19, 36 - 4 - 28, 10, 28));
    // The source stays in page coordinates exactly as the descriptor gives them; only the target
    // is turned to y up.
    EXPECT_EQ(layout.glyphs[1].source, eng::Rect(20, 0, 10, 28));
    // The pen stands at 17 + 12 = 29 after the "1", and the colon's offset of 1 puts it at x 30,
    // with its bottom at y 6.
    EXPECT_EQ(layout.glyphs[2].target, eng::Rect(29 + 1, 36 - 10 - 20, 6, 20));

    // The width is that of the widest line, max(12, 40) = 40, and the height is 2 x 36. The first
    // line is the upper one, so its glyph sits at y 40 and the second line's at y 4.
    eng::BitmapTextLayout twoLines = font.layout(U"1\n00");
    EXPECT_EQ(twoLines.size, eng::Size(40, 72));
    EXPECT_EQ(twoLines.glyphs[0].target.origin.y, 72 - 4 - 28);
    // The pen goes back to 0 on a new line, which leaves only the xoffset of 1.
    EXPECT_EQ(twoLines.glyphs[1].target.origin, eng::Vec2(1, 36 - 4 - 28));
}

TEST(BitmapFont, MissingGlyphsAreListedAndTakeNoSpace) {
    eng::BitmapTextLayout layout = parsed(kDescriptor).layout(U"0x1");
    EXPECT_EQ(layout.missing, std::vector<char32_t>{U'x'});
    EXPECT_EQ(layout.glyphs.size(), 2u);
    // "0" and "1" are a kerned pair, but the missing "x" stands between them, so the width is 32
    // and not 29.
    EXPECT_EQ(layout.size.width, 20 + 12);  // no kerning across the gap
    // Empty text still takes one line's height, with no width.
    EXPECT_EQ(parsed(kDescriptor).layout(U"").size, eng::Size(0, 36));
}

TEST(BitmapFont, MalformedDescriptorsAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* expectedError;
    };
    // The first two texts lack a required record, and the error names that record. The others have
    // a bad one and give its line, counted from 1: a value that is no number, a negative width, a
    // char without xadvance, an unclosed quote and a key without a value.
    const Case cases[] = {
        {"page id=0 file=\"a.png\"\n", "common"},
        {"common lineHeight=36\n", "page"},
        {"common lineHeight=abc\npage id=0 file=\"a.png\"\n", "line 1"},
        {"common lineHeight=36\npage id=0 file=\"a.png\"\nchar id=48 x=0 y=0 width=-2 height=3 xadvance=4\n",
         "line 3"},
        {"common lineHeight=36\npage id=0 file=\"a.png\"\nchar id=48 x=0 y=0 width=2 height=3\n", "line 3"},
        {"common lineHeight=36\npage id=0 file=\"a.png\nchar id=48\n", "line 2"},
        {"common lineHeight=36 base\npage id=0 file=a.png\n", "line 1"},
        {"common lineHeight=36\npage id=0 file=a.png\nkerning first=1 second=x amount=1\n", "line 3"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.text << " -> " << error;
    }
}

// Metrics near INT_MAX overflowed in the layout; glyphs off the page drew from outside the picture.
TEST(BitmapFont, MetricsBeyondThePageAreRefusedWithTheRecord) {
    const std::string common = "common lineHeight=36 base=30 scaleW=64 scaleH=32\npage id=0 file=a.png\n";
    auto glyph = [&](const std::string& fields) { return common + "char id=48 " + fields + "\n"; };
    struct Case {
        std::string text;
        const char* expectedError;
    };
    // Values are held to 8192 in size: 8193 and -8193 are refused, so sums over a text start from
    // small numbers. Glyph boxes are then held to the page, as x 60 + width 8 = 68 passes 64. Some
    // boxes would overflow an int if their edge were simply added up, such as x 2147483647 + width
    // 1. Without scaleW and scaleH the page counts as 8192 x 8192.
    const Case cases[] = {
        {"common lineHeight=2147483647\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {"common lineHeight=8193\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {"common lineHeight=36 base=2147483647\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {"common lineHeight=36 base=-1\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {"common lineHeight=36 scaleW=0 scaleH=32\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {"common lineHeight=36 scaleW=64 scaleH=100000\npage id=0 file=a.png\n", "line 1: bad \"common\""},
        {glyph("x=0 y=0 width=8 height=8 xadvance=2147483647"), "line 3: bad \"char\""},
        {glyph("x=0 y=0 width=8 height=8 xadvance=-8193"), "line 3: bad \"char\""},
        {glyph("x=0 y=0 width=8 height=8 xoffset=-2147483648 xadvance=9"), "line 3: bad \"char\""},
        {glyph("x=0 y=0 width=8 height=8 yoffset=2147483000 xadvance=9"), "line 3: bad \"char\""},
        {common + "kerning first=48 second=49 amount=2147483647\n", "line 3: bad \"kerning\""},
        {glyph("x=60 y=0 width=8 height=8 xadvance=9"), "\"char id=48\" lies outside the 64 x 32 page"},
        {glyph("x=0 y=-1 width=8 height=8 xadvance=9"), "\"char id=48\" lies outside the 64 x 32 page"},
        {glyph("x=0 y=30 width=8 height=2147483647 xadvance=9"), "lies outside the 64 x 32 page"},
        {"common lineHeight=36\npage id=0 file=a.png\nchar id=49 x=2147483647 y=0 width=1 height=1 xadvance=1\n",
         "\"char id=49\" lies outside the 8192 x 8192 page"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(BitmapFont, GlyphsToThePageEdgeAndLinesTallerThanThePageAreKept) {
    // The box ends exactly on the page's far corner, 56 + 8 = 64 and 24 + 8 = 32, so the bounds
    // check has to let equality pass. Line height, base, advance and negative offsets are not tied
    // to the page's size.
    BitmapFont font = parsed("common lineHeight=69 base=54 scaleW=64 scaleH=32\npage id=0 file=a.png\n"
                             "char id=48 x=56 y=24 width=8 height=8 xoffset=-8 yoffset=-4 xadvance=70\n"
                             "kerning first=48 second=48 amount=-64\n");
    EXPECT_EQ(font.lineHeight(), 69);
    // The size is 76 x 69; the xoffset of -8 moves the ink but not the measured width.
    EXPECT_EQ(font.layout(U"00").size, eng::Size(70 - 64 + 70, 69));
}

}  // namespace
