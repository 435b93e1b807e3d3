// Cost of changing a label's text: the box label re-lays out, renders and uploads its picture;
// the bitmap label only re-lays out its glyph quads.
#include <benchmark/benchmark.h>

#include <fstream>

#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "text/BitmapLabel.h"
#include "text/FontFace.h"
#include "text/TextBoxRasterizer.h"
#include "text/TrueTypeLabel.h"

namespace {

// The texts differ, so cycling through them gives each setString a real change.
const char* kTitles[] = {"Do you want to start over?", "Are you sure you want to quit the game?",
                         "Please rescue this player in the game first! "};

// Measures rendering alone: the font is opened once outside the loop, and no label or GL context
// is involved. Set against BoxLabelSetString, it shows what the label adds.
void BoxTextRasterOnly(benchmark::State& state) {
    auto font = eng::FontFace::open(eng::FontFace::kFallbackPath, 40);
    size_t i = 0;
    for (auto _ : state) {
        eng::TextBitmap bitmap = eng::TextBoxRasterizer::render(*font, kTitles[i++ % 3], 500, 240,
                                                                eng::TextHAlignment::Center,
                                                                eng::TextVAlignment::Center);
        // Keeps the compiler from dropping a picture that nothing else reads.
        benchmark::DoNotOptimize(bitmap.rgba.data());
    }
}
BENCHMARK(BoxTextRasterOnly)->Unit(benchmark::kMicrosecond);

void BoxLabelSetString(benchmark::State& state) {
    kit::GlHarness gl(64, 64);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    eng::RefPtr<eng::TrueTypeLabel> label =
        eng::TrueTypeLabel::create(kTitles[0], eng::FontFace::kFallbackPath, 40, {500, 240});
    size_t i = 0;
    for (auto _ : state) {
        label->setString(kTitles[i++ % 3]);
        // Drained in every round, so autoreleased objects don't pile up over the run; the time
        // this takes is part of the result.
        eng::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BoxLabelSetString)->Unit(benchmark::kMicrosecond);

// Writes its own small font to a temporary directory: a white 110 x 10 page cut into eleven cells,
// the ten digits and the colon.
void BitmapLabelSetString(benchmark::State& state) {
    kit::GlHarness gl(64, 64);
    kit::TempDir dir;
    eng::RefPtr<eng::Image> page(kit::makePicture(110, 10, eng::Color4B{255, 255, 255, 255}));
    page->saveToFile((dir / "digits.png").string(), false);
    std::ofstream fnt(dir / "digits.fnt");
    fnt << "common lineHeight=12 base=10 scaleW=110 scaleH=10 pages=1\npage id=0 file=\"digits.png\"\n";
    // Both branches of the conditional become int, so the id is written as a number: c = 0 gives
    // 48 at x 0, and c = 10 gives 58 at x 100.
    for (int c = 0; c < 11; ++c)
        fnt << "char id=" << (c < 10 ? '0' + c : ':') << " x=" << c * 10 << " y=0 width=9 height=10 xadvance=10\n";
    // Closing flushes the buffered text, which must be on disk before the label reads the file.
    fnt.close();
    eng::RefPtr<eng::BitmapLabel> label = eng::BitmapLabel::create("00:30", (dir / "digits.fnt").string());
    if (!label) {
        state.SkipWithError("font not loaded");
        return;
    }
    int seconds = 0;
    char text[8];
    for (auto _ : state) {
        // Runs from "00:00" to "00:30" and round again: always five glyphs, and never the same
        // text twice running.
        std::snprintf(text, sizeof text, "00:%02d", seconds++ % 31);
        label->setString(text);
    }
}
BENCHMARK(BitmapLabelSetString)->Unit(benchmark::kMicrosecond);

}  // namespace
