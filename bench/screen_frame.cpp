// Frame cost of each built screen on the generated asset tree, headless, at the design size and at
// 1920 x 1080: CPU time of one update and draw, waited for until the rasteriser has finished.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <functional>
#include <string>

#include "GameApplication.h"
#include "Scenes/FindCrabLayer.h"
#include "Scenes/SceneManager.h"
#include "Utils/WKVisibleRect.h"
#include "director/Director.h"
#include "input/Touch.h"
#include "node/Scene.h"
#include "host/HeadlessHost.h"
#include "render/Renderer.h"
#include "kit/TempDir.h"

namespace {

struct Screen {
    const char* name;
    std::function<void(SceneManager&)> open;
    double settleSeconds;  // from the request to the moment measured: the fade and the screen's entrance
    // Played once settled, to bring the screen to its busiest moment; may be empty.
    std::function<void(eng::HeadlessHost&)> play = {};
};

// The crab digging by night: forty digs over the lower beach, two frames apart, every creature out
// of its hole and walking or flying with its light spot cut out of the night.
void digByNight(eng::HeadlessHost& host) {
    auto* beach = eng::refCast<FindCrabLayer>(host.director().getRunningScene()->getChildren()[0]);
    if (!beach) return;
    beach->lightButtonClicked();
    for (int n = 0; n < 40; ++n) {
        const eng::Vec2 at = namespaceWK::WKVisibleRect::getPosition(60.0f + 23 * n, 120.0f + 50 * (n % 4));
        eng::RefPtr<eng::Touch> touch(eng::Touch::create(n, at));
        beach->onTouchEnded(touch.get(), nullptr);
        host.step(2);
    }
    host.advance(0.7);
}

// One line a screen; the busiest moment of each area is reached by its settle time.
const Screen kScreens[] = {
    {"map", [](SceneManager& s) { s.gotoChooseMap(); }, 2.0},
    {"eat_contest", [](SceneManager& s) { s.gotoBBQEatGame(); }, 4.0},
    // Level 4 twenty seconds into play: pairs, middle obstacles, stars, bubbles, spray and sea.
    {"gold_coast", [](SceneManager& s) { s.gotoGoldcoast(4); }, 28.0},
    {"crab_digging", [](SceneManager& s) { s.gotoFindCrab(); }, 4.0, digByNight},
    // Every piece of dirt down, the three rust canvases and the toys on the floor.
    {"cleaning", [](SceneManager& s) { s.gotoCleanupLayer(); }, 2.0},
    // Four bowls on the belt and hearts bursting as the untouched ones pass their machines.
    {"syrup_conveyor", [](SceneManager& s) { s.gotoMakeCandyLayer(); }, 13.0},
    // The last level after its banner: both dinosaurs walking, five apples and the leafy border.
    {"maze", [](SceneManager& s) { s.gotoMaze(6); }, 7.0},
    // The lake at its fullest, just before the first fish get away.
    {"fishing", [](SceneManager& s) { s.gotoCatchFishLayer(); }, 10.5},
};

void ScreenFrame(benchmark::State& state, const Screen& screen, int width, int height) {
    kit::TempDir data;
    eng::HeadlessHost host({width, height, PRINCESS_ASSETS, data.path().string()});
    GameApplication app;
    if (!host.ready() || !host.start()) {
        state.SkipWithError("the game could not start offscreen");
        return;
    }
    host.advance(1.0);
    screen.open(*SceneManager::getInstance());
    host.advance(screen.settleSeconds);
    if (screen.play) screen.play(host);
    // The cost of drawing the moment, even where it stands still.
    eng::Renderer::getInstance().setSkipUnchangedFrames(false);
    // One frame outside the figure: the first drawn in full may still upload pictures.
    host.step();
    glFinish();
    for (auto _ : state) {
        host.step();
        glFinish();
    }
    eng::Renderer::getInstance().setSkipUnchangedFrames(true);
}

const bool kRegistered = [] {
    for (const Screen& screen : kScreens)
        for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}})
            benchmark::RegisterBenchmark(
                (std::string("ScreenFrame/") + screen.name + "/" + std::to_string(w) + "x" + std::to_string(h)).c_str(),
                [&screen, w, h](benchmark::State& state) { ScreenFrame(state, screen, w, h); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
    return true;
}();

}  // namespace
