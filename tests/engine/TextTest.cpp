/*
 * Checks the text steps that need no GL: decoding UTF-8, breaking text into lines and drawing
 * those lines into an RGBA bitmap. The TextBox fixture opens the fallback font at size 40, and its
 * helpers turn a bitmap into flags for rows and columns with ink. Tests then compare margins and
 * count bands instead of matching exact pixels, which would tie them to one font's shapes. The
 * final test opens a font path that does not exist and looks at the report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/Log.h"
#include "text/FontFace.h"
#include "text/TextBoxRasterizer.h"
#include "text/Utf8.h"

namespace {

using eng::FontFace;
using eng::TextBoxRasterizer;
using eng::TextHAlignment;
using eng::TextVAlignment;

// Broken input never stops the decoding: bad bytes become U+FFFD and good text after them is kept.
// The number of marks depends on the fault: two for the overlong pair, one for the three bytes of
// a surrogate.
TEST(Utf8, DecodesValidTextAndReplacesBrokenSequences) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // Some literals are split, as in "\xFF" "b", because a hex escape takes as many hex digits as
    // follow and b would become part of it.
    const Case cases[] = {
        {"ab", U"ab"},
        {"\xE5\x87\x8F\xE8\xA1\x80", U"\u51CF\u8840"},  // two Chinese characters
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF" "b", U"a\uFFFD" "b"},         // byte that opens nothing
        {"\xE5\x87", U"\uFFFD"},               // truncated at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong form
        {"\xED\xA0\x80", U"\uFFFD"},           // surrogate
        {"\xE5" "a", U"\uFFFD" "a"},           // continuation missing
    };
    for (const Case& c : cases) EXPECT_EQ(eng::decodeUtf8(c.text), c.expected) << c.text;
}

class TextBox : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontFace::open(FontFace::kFallbackPath, 40);
        ASSERT_NE(font, nullptr);
    }
    // Rows (top first) that hold any ink.
    static std::vector<bool> inkedRows(const eng::TextBitmap& bitmap) {
        // Ink is judged by alpha, the fourth byte of a pixel, because the colour bytes are white
        // even where nothing is drawn.
        std::vector<bool> rows(bitmap.height, false);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3] > 0) rows[y] = true;
        return rows;
    }
    // The same alpha test as inkedRows, gathered by x, so that left and right margins can be
    // measured.
    static std::vector<bool> inkedColumns(const eng::TextBitmap& bitmap) {
        std::vector<bool> columns(bitmap.width, false);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3] > 0) columns[x] = true;
        return columns;
    }
    // Gives -1 when nothing is inked, which callers must rule out before they treat the result as
    // a margin.
    static int firstInk(const std::vector<bool>& v) {
        for (size_t i = 0; i < v.size(); ++i) if (v[i]) return static_cast<int>(i);
        return -1;
    }
    static int lastInk(const std::vector<bool>& v) {
        // The index is unsigned, so it is compared with 0 before it is lowered. Three entries are
        // visited as 2, 1, 0, and an empty vector gives -1.
        for (size_t i = v.size(); i-- > 0;) if (v[i]) return static_cast<int>(i);
        return -1;
    }
    std::unique_ptr<FontFace> font;
};

TEST_F(TextBox, WrapsAtTheBoxWidthAndKeepsEveryLineInside) {
    const std::u32string text = U"Are you sure you want to quit the game?";
    auto lines = TextBoxRasterizer::wrap(*font, text, 500);
    // With one line the join below would prove nothing, so at least one break is required first.
    ASSERT_GE(lines.size(), 2u);
    std::u32string joined;
    for (const auto& line : lines) {
        EXPECT_LE(TextBoxRasterizer::lineWidth(*font, line), 500);
        // Putting a single space back at each break must restore the text exactly, which shows
        // that no word was lost, doubled or cut.
        joined += (joined.empty() ? U"" : U" ") + line;
    }
    EXPECT_EQ(joined, text);  // only the spaces at the breaks are dropped
}

TEST_F(TextBox, TrailingSpaceAddsNoLine) {
    auto lines = TextBoxRasterizer::wrap(*font, U"first! ", 500);
    // The space after the last word must not open an empty second line.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(TextBox, WordWiderThanTheBoxIsSplitAndExplicitBreaksAreKept) {
    // There is no space to break at, so the word is cut between letters. Each piece has to hold
    // something and fit in 100.
    auto split = TextBoxRasterizer::wrap(*font, U"WWWWWWWWWW", 100);
    ASSERT_GT(split.size(), 1u);
    for (const auto& line : split) {
        EXPECT_FALSE(line.empty());
        EXPECT_LE(TextBoxRasterizer::lineWidth(*font, line), 100);
    }
    // Two breaks in a row keep the empty line between them, and empty text still counts as one
    // empty line, not none.
    EXPECT_EQ(TextBoxRasterizer::wrap(*font, U"a\n\nb", 500), (std::vector<std::u32string>{U"a", U"", U"b"}));
    EXPECT_EQ(TextBoxRasterizer::wrap(*font, U"", 500), (std::vector<std::u32string>{U""}));
}

TEST_F(TextBox, AlignmentPlacesTheInkInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    const Case cases[] = {{TextHAlignment::Left, TextVAlignment::Top},
                          {TextHAlignment::Center, TextVAlignment::Center},
                          {TextHAlignment::Right, TextVAlignment::Bottom}};
    for (const Case& c : cases) {
        eng::TextBitmap bitmap = TextBoxRasterizer::render(*font, "Hi", 300, 200, c.h, c.v);
        ASSERT_EQ(bitmap.rgba.size(), 300u * 200u * 4u);
        auto columns = inkedColumns(bitmap);
        auto rows = inkedRows(bitmap);
        // Margins are counted in empty pixels. In a box 300 wide, ink that ends at column 290
        // leaves 299 - 290 = 9 on the right.
        int left = firstInk(columns), right = 299 - lastInk(columns);
        int top = firstInk(rows), bottom = 199 - lastInk(rows);
        // Without ink, left would be -1 and pass the check for a margin below 10, so this has to
        // come first.
        ASSERT_GE(left, 0);
        switch (c.h) {
            case TextHAlignment::Left: EXPECT_LT(left, 10); EXPECT_GT(right, 150); break;
            case TextHAlignment::Center: EXPECT_NEAR(left, right, 6); break;
            case TextHAlignment::Right: EXPECT_LT(right, 10); EXPECT_GT(left, 150); break;
        }
        // The vertical limits are looser than the horizontal ones because a line is taller than
        // its letters and the spare room need not be equal above and below.
        switch (c.v) {
            case TextVAlignment::Top: EXPECT_LT(top, 20); break;
            case TextVAlignment::Center: EXPECT_NEAR(top, bottom, 16); break;
            case TextVAlignment::Bottom: EXPECT_LT(bottom, 20); break;
        }
    }
}

TEST_F(TextBox, WrappedTitleShowsOneBandOfInkPerLine) {
    eng::TextBitmap bitmap = TextBoxRasterizer::render(*font, "Please rescue this player in the game first! ", 500,
                                                       240, TextHAlignment::Center, TextVAlignment::Center);
    auto rows = inkedRows(bitmap);
    int bands = 0;
    // Counts each inked row that has a blank row above it, or no row at all. This matches the
    // number of lines as long as letters of neighbouring lines leave a blank row between them.
    for (int y = 0; y < bitmap.height; ++y) bands += rows[y] && (y == 0 || !rows[y - 1]) ? 1 : 0;
    auto lines = TextBoxRasterizer::wrap(*font, eng::decodeUtf8("Please rescue this player in the game first! "), 500);
    EXPECT_EQ(bands, static_cast<int>(lines.size()));
    EXPECT_GE(lines.size(), 2u);
    // White ink: colour comes from the label's tint.
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) ASSERT_EQ(bitmap.rgba[i], 255);
}

TEST_F(TextBox, TextTallerThanTheBoxIsCutNotOverrun) {
    // Seven words at size 40 cannot fit in 60 x 50. The buffer must keep its 60 x 50 x 4 = 12000
    // bytes, with some of the text still visible.
    eng::TextBitmap bitmap = TextBoxRasterizer::render(*font, "one two three four five six seven", 60, 50,
                                                       TextHAlignment::Center, TextVAlignment::Center);
    EXPECT_EQ(bitmap.rgba.size(), 60u * 50u * 4u);
    EXPECT_GE(firstInk(inkedRows(bitmap)), 0);
}

TEST(FontFallback, MissingFontFallsBackWithAReportNamingTheFile) {
    // The capture is switched by hand here, so it is cleared at the end to keep this message out
    // of later tests.
    eng::LogCapture::start();
    auto font = FontFace::open("/no/such/Comic.ttf", 20);
    eng::LogCapture::stop();
    ASSERT_NE(font, nullptr);
    // The font reports the path it was really loaded from, not the one asked for.
    EXPECT_EQ(font->path(), FontFace::kFallbackPath);
    EXPECT_TRUE(eng::LogCapture::contains("/no/such/Comic.ttf"));
    EXPECT_GT(font->glyph(U'A').advance, 0);
    eng::LogCapture::clear();
}

}  // namespace
