/*
 * Turns UTF-8 text into an RGBA bitmap of a given size. render decodes the text, wraps it into
 * lines, places the block vertically and each line horizontally, then copies glyph coverage into
 * the alpha channel. Wrapping and alignment both measure with lineWidth, which applies the same
 * kerning and advances as the drawing loop, so measured and drawn positions agree.
 */
#include "text/TextBoxRasterizer.h"

#include <algorithm>

#include "text/FontFace.h"
#include "text/Utf8.h"

namespace eng {
namespace {

std::u32string trimmedRight(const std::u32string& line) {
    size_t end = line.find_last_not_of(U' ');
    return end == std::u32string::npos ? std::u32string() : line.substr(0, end + 1);
}

// Returns at least one part, even for empty text, and an empty part between adjacent separators.
// wrapParagraph needs the first for words.front(), and the second keeps runs of spaces: "a  b"
// splits into "a", "" and "b" and is joined back with both spaces.
std::vector<std::u32string> split(const std::u32string& text, char32_t separator) {
    std::vector<std::u32string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::u32string::npos ? end : end - start));
        if (end == std::u32string::npos) return parts;
        start = end + 1;
    }
}

// Appends a word to the line character by character, so a word wider than the box is split;
// at least one character goes on each line.
void appendWord(FontFace& font, const std::u32string& word, int maxWidth, std::vector<std::u32string>& lines,
                   std::u32string& line) {
    for (char32_t c : word) {
        std::u32string candidate = line + c;
        // The check for an empty line lets a character wider than the box through; without it an
        // empty line would be pushed before that character.
        if (!line.empty() && TextBoxRasterizer::lineWidth(font, candidate) > maxWidth) {
            lines.push_back(line);
            candidate = std::u32string(1, c);
        }
        line = candidate;
    }
}

// Fills lines greedily, word by word. With 10 px glyphs, no kerning and maxWidth 50, "ab cdefghij"
// is too wide as a whole, so "ab" is pushed; appendWord then pushes "cdefg" and leaves "hij" as
// the current line.
void wrapParagraph(FontFace& font, const std::u32string& paragraph, int maxWidth,
                   std::vector<std::u32string>& lines) {
    std::vector<std::u32string> words = split(paragraph, U' ');
    std::u32string line;
    appendWord(font, words.front(), maxWidth, lines, line);
    for (size_t k = 1; k < words.size(); ++k) {
        std::u32string candidate = line + U' ' + words[k];
        if (TextBoxRasterizer::lineWidth(font, candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        // The space at the break is dropped, as is a line of nothing but spaces.
        if (!trimmedRight(line).empty()) lines.push_back(line);
        line.clear();
        appendWord(font, words[k], maxWidth, lines, line);
    }
    // Pushed even when empty, so a blank paragraph still takes up one line of height.
    lines.push_back(line);
}

// Copies a glyph's coverage with its origin at (penX, baseline), y growing downwards; pixels
// outside the bitmap are skipped, so negative positions are allowed.
void blit(const FontFace::Glyph& glyph, int penX, int baseline, TextBitmap& bitmap) {
    for (int row = 0; row < glyph.height; ++row) {
        int y = baseline - glyph.top + row;
        if (y < 0 || y >= bitmap.height) continue;
        for (int col = 0; col < glyph.width; ++col) {
            int x = penX + glyph.left + col;
            if (x < 0 || x >= bitmap.width) continue;
            std::uint8_t& alpha = bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3];
            // Where neighbouring glyphs overlap, the stronger coverage stays, so a later glyph's
            // empty pixels do not erase an earlier one.
            alpha = std::max(alpha, glyph.coverage[static_cast<size_t>(row) * glyph.width + col]);
        }
    }
}

// Gives a negative start when the line is wider than the box: width 16 centred in 10 starts at -3,
// and blit cuts both sides.
int lineStartX(int boxWidth, int width, TextHAlignment h) {
    switch (h) {
        case TextHAlignment::Left: return 0;
        case TextHAlignment::Center: return (boxWidth - width) / 2;
        case TextHAlignment::Right: return boxWidth - width;
    }
    return 0;
}

int blockTopY(int boxHeight, int height, TextVAlignment v) {
    switch (v) {
        case TextVAlignment::Top: return 0;
        case TextVAlignment::Center: return (boxHeight - height) / 2;
        case TextVAlignment::Bottom: return boxHeight - height;
    }
    return 0;
}

}  // namespace

int TextBoxRasterizer::lineWidth(FontFace& font, const std::u32string& line) {
    std::u32string visible = trimmedRight(line);
    int width = 0;
    // Points into the font's glyph store, whose entries stay in place while further glyphs are
    // added.
    const FontFace::Glyph* previous = nullptr;
    for (char32_t c : visible) {
        const FontFace::Glyph& glyph = font.glyph(c);
        if (previous) width += font.kerning(*previous, glyph);
        width += glyph.advance;
        previous = &glyph;
    }
    return width;
}

std::vector<std::u32string> TextBoxRasterizer::wrap(FontFace& font, const std::u32string& text, int maxWidth) {
    std::vector<std::u32string> lines;
    for (const std::u32string& paragraph : split(text, U'\n')) wrapParagraph(font, paragraph, maxWidth, lines);
    return lines;
}

TextBitmap TextBoxRasterizer::render(FontFace& font, std::string_view utf8, int width, int height, TextHAlignment h,
                                     TextVAlignment v) {
    TextBitmap bitmap;
    bitmap.width = std::max(width, 0);
    bitmap.height = std::max(height, 0);
    // Every pixel starts as white and the next loop clears only alpha, so blit has just one
    // channel to write.
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 255);
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 0;

    std::vector<std::u32string> lines = wrap(font, decodeUtf8(utf8), bitmap.width);
    int top = blockTopY(bitmap.height, static_cast<int>(lines.size()) * font.lineHeight(), v);
    for (size_t i = 0; i < lines.size(); ++i) {
        // With a box 100 high, two lines of height 20, ascender 16 and centre alignment, top is 30
        // and the baselines fall at 46 and 66.
        int baseline = top + static_cast<int>(i) * font.lineHeight() + font.ascender();
        int penX = lineStartX(bitmap.width, lineWidth(font, lines[i]), h);
        const FontFace::Glyph* previous = nullptr;
        for (char32_t c : lines[i]) {
            const FontFace::Glyph& glyph = font.glyph(c);
            if (previous) penX += font.kerning(*previous, glyph);
            blit(glyph, penX, baseline, bitmap);
            penX += glyph.advance;
            previous = &glyph;
        }
    }
    return bitmap;
}

}  // namespace eng
