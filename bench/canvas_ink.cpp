// The cost of keeping a canvas's record of what is drawn into it: each dab adds its box, and the
// next quad that shows the canvas builds the ink it reads when the record changed.
#include <benchmark/benchmark.h>

#include "render/CanvasInk.h"

namespace {

// A canvas side by side, a dab of 40 x 40 pixels a frame, each on cells not set before, and the
// canvas shown after it: the record's worst frame while painting.
void CanvasInkNewDab(benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    eng::CanvasInk ink(side, side);
    ink.clear(true);
    int n = 0;
    for (auto _ : state) {
        const int x = (n * 44) % (side - 40), y = (n * 44 / (side - 40) * 44) % (side - 40);
        if (++n % 64 == 0) ink.clear(true);
        ink.add({x, y, 40, 40});
        benchmark::DoNotOptimize(ink.rows());
    }
}
BENCHMARK(CanvasInkNewDab)->Arg(370)->Arg(1024)->Unit(benchmark::kMicrosecond);

// A dab over what the record already holds, as an eraser's or a repeated show's: nothing is built.
void CanvasInkSameDab(benchmark::State& state) {
    eng::CanvasInk ink(370, 370);
    ink.clear(true);
    ink.add({100, 100, 172, 142});
    benchmark::DoNotOptimize(ink.rows());
    for (auto _ : state) {
        ink.add({100, 100, 172, 142});
        benchmark::DoNotOptimize(ink.rows());
    }
}
BENCHMARK(CanvasInkSameDab)->Unit(benchmark::kMicrosecond);

}  // namespace
