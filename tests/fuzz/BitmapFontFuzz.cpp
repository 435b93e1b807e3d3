// Bitmap-font descriptors: a font the parser accepts lays any text out without overflowing.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "text/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto font = eng::BitmapFont::parse(fuzz::text(data, size), error);
    if (!font) return 0;
    std::u32string text = U"00:59\n";
    for (char32_t c = 32; c < 127; ++c) text += c;
    // The text goes in twice, each copy being "00:59" and then the 95 printable ASCII characters,
    // so advances add up along a long line and line heights add up over four lines.
    const eng::BitmapTextLayout layout = font->layout(text + U"\n" + text);
    // An infinity or NaN raises no signal by itself, so it has to be looked for and turned into an
    // abort.
    if (!std::isfinite(layout.size.width) || !std::isfinite(layout.size.height)) {
        std::fprintf(stderr, "the layout's size is not finite\n");
        std::abort();
    }
    return 0;
}
