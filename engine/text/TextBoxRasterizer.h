#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextAlignment.h"

namespace eng {

class FontFace;

// An 8-bit RGBA picture, rows top first: white, with the glyph coverage as alpha.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Lays UTF-8 text out in a box (word wrap at the box width, explicit line breaks) and renders it.
class TextBoxRasterizer {
public:
    // Lines of the text wrapped at `maxWidth` pixels. A word wider than the box is split between
    // characters; spaces at the end of a line do not count towards its width.
    static std::vector<std::u32string> wrap(FontFace& font, const std::u32string& text, int maxWidth);
    // Pixels the line covers, trailing spaces left out.
    static int lineWidth(FontFace& font, const std::u32string& line);
    // The text in a box of width x height pixels; what does not fit the box is cut off.
    static TextBitmap render(FontFace& font, std::string_view utf8, int width, int height, TextHAlignment h,
                             TextVAlignment v);
};

}  // namespace eng
