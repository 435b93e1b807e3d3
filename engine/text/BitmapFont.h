#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "math/Rect.h"

namespace eng {

// One glyph of the page picture, in page pixels (top-left origin).
struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
};

// A glyph placed by a layout: `source` in page pixels (top-left origin), `target` in label points
// (bottom-left origin, y up).
struct PlacedGlyph {
    Rect source;
    Rect target;
};

struct BitmapTextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;                     // widest line's advance x number of lines x line height
    std::vector<char32_t> missing;  // characters the font has no glyph for (left out)
};

// A bitmap-font descriptor in the line-based text format: info, common, page, chars, char,
// kernings and kerning records of key=value pairs. One page picture. Every metric is bounded by the
// largest page a picture may have, and every glyph lies on the page ("scaleW" x "scaleH" when given).
class BitmapFont {
public:
    // Null with `error` naming the line when a record is malformed or a required one is missing.
    static std::optional<BitmapFont> parse(std::string_view text, std::string& error);

    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    // The page picture, relative to the descriptor's folder.
    const std::string& pageFile() const { return pageFile_; }
    const BitmapGlyph* glyph(char32_t codePoint) const;
    int kerning(char32_t first, char32_t second) const;

    // Left-aligned, no width limit; '\n' starts a new line.
    BitmapTextLayout layout(const std::u32string& text) const;

private:
    bool apply(std::string_view tag, const std::map<std::string, std::string, std::less<>>& fields,
               std::string& error);

    bool glyphsOnPage(std::string& error) const;

    int lineHeight_ = 0;
    int base_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::string pageFile_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

}  // namespace eng
