// Frame cost of each built screen on the generated asset tree, headless, at the design size and at
// 1920 x 1080: one update and draw, waited for until the rasteriser has finished, every frame drawn.
// "Time" is the wall time a frame takes, "CPU" the whole process's (the rasteriser's threads too).
// `x_limit` is that CPU time over the CPU time of a frame that fills the same target once with one
// opaque picture (the FillLimit line of the same size): 1.0 is the floor. `fill_x` counts the pixels
// a frame's quads covered within the scene's viewport, in frames, on average (at 1920 x 1080 the
// viewport is 1920 x 1440, and its rows past the frame, never filled, are counted: the floor's 1.33).
// Each line plays the same kFrames frames from its settled moment with the same random draws, so
// that a pop-up closing or a timer firing falls on the same frame every run and `fill_x` is the same
// every run. Run one frame size a process (screen_frame.sh): the software rasteriser's thread count
// is set by the first frame's size.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "GameApplication.h"
#include "Scenes/FindCrabLayer.h"
#include "Scenes/SceneManager.h"
#include "Utils/WKVisibleRect.h"
#include "base/Random.h"
#include "director/Director.h"
#include "input/Touch.h"
#include "node/Scene.h"
#include "host/HeadlessHost.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/Renderer.h"
#include "sprite/Sprite.h"

namespace {

constexpr int kFrames = 60;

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
    {"loading_page", [](SceneManager& s) { s.gotoLoadingPage(); }, 0.5},
    {"title", [](SceneManager& s) { s.gotoMainScene(); }, 2.0},
    {"processing", [](SceneManager& s) { s.gotoLoading(); }, 1.5},
    {"choose_person", [](SceneManager& s) { s.gotoChoosePerson(); }, 2.0},
    {"map", [](SceneManager& s) { s.gotoChooseMap(); }, 2.0},
    // The last level after its banner: both dinosaurs walking, five apples and the leafy border.
    {"maze", [](SceneManager& s) { s.gotoMaze(6); }, 7.0},
    // Level 4 twenty seconds into play: pairs, middle obstacles, stars, bubbles, spray and sea.
    {"gold_coast", [](SceneManager& s) { s.gotoGoldcoast(4); }, 28.0},
    // At 2 s the screens that open with an instruction show it over a dimmer; their "_play" lines
    // measure the same screen once it has gone.
    {"bbq_select", [](SceneManager& s) { s.gotoSelectBBQ(); }, 2.0},
    {"bbq_select_play", [](SceneManager& s) { s.gotoSelectBBQ(); }, 10.0},
    {"bbq_wash", [](SceneManager& s) { s.gotoBBQWash(); }, 2.0},
    {"bbq_cut", [](SceneManager& s) { s.gotoBBQCut(); }, 2.0},
    {"bbq_skewer", [](SceneManager& s) { s.gotoBBQStri(); }, 2.0},
    {"bbq_grill", [](SceneManager& s) { s.gotoBBQBarbeque(); }, 2.0},
    {"bbq_grill_play", [](SceneManager& s) { s.gotoBBQBarbeque(); }, 10.0},
    {"eat_contest", [](SceneManager& s) { s.gotoBBQEatGame(); }, 4.0},
    {"fish_jigsaw", [](SceneManager& s) { s.gotoPuzzle(); }, 2.0},
    // The lake at its fullest, just before the first fish get away.
    {"fishing", [](SceneManager& s) { s.gotoCatchFishLayer(); }, 10.5},
    {"shell_beach", [](SceneManager& s) { s.gotoShellBeach(); }, 2.0},
    {"shell_beach_play", [](SceneManager& s) { s.gotoShellBeach(); }, 10.0},
    {"crab_digging", [](SceneManager& s) { s.gotoFindCrab(); }, 4.0, digByNight},
    {"candy_hunt", [](SceneManager& s) { s.gotoFindCandyLayer(); }, 2.0},
    {"candy_hunt_play", [](SceneManager& s) { s.gotoFindCandyLayer(); }, 10.0},
    // Four bowls on the belt and hearts bursting as the untouched ones pass their machines.
    {"syrup_conveyor", [](SceneManager& s) { s.gotoMakeCandyLayer(); }, 13.0},
    // Every piece of dirt down, the three rust canvases and the toys on the floor.
    {"cleaning", [](SceneManager& s) { s.gotoCleanupLayer(); }, 2.0},
    {"candy_play", [](SceneManager& s) { s.gotoCandyPlayLayer(); }, 2.0},
};

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Process CPU ms a frame of the fill limit, by frame size, once its line has run.
std::map<std::pair<int, int>, double>& limits() {
    static std::map<std::pair<int, int>, double> measured;
    return measured;
}

// Draws frames until the benchmark has enough; every frame drawn, each waited for.
double cpuMsPerFrame(benchmark::State& state, eng::HeadlessHost& host) {
    eng::Renderer::getInstance().setSkipUnchangedFrames(false);
    // One frame outside the figure: the first drawn in full may still upload pictures.
    host.step();
    glFinish();
    double filled = 0;
    const double start = processCpuMs();
    for (auto _ : state) {
        host.step();
        glFinish();
        filled += eng::Renderer::getInstance().lastFilledPixels();
    }
    const auto frames = static_cast<double>(state.iterations());
    const double perFrame = (processCpuMs() - start) / frames;
    eng::Renderer::getInstance().setSkipUnchangedFrames(true);
    const double framePixels = static_cast<double>(host.context().width()) * host.context().height();
    state.counters["fill_x"] = filled / frames / framePixels;
    return perFrame;
}

// The game started headless on a frame of its own, with fresh saved data.
struct Game {
    Game(int width, int height) : host({width, height, PRINCESS_ASSETS, data.path().string()}) {}
    bool start(benchmark::State& state) {
        if (host.ready() && host.start()) return true;
        state.SkipWithError("the game could not start offscreen");
        return false;
    }
    kit::TempDir data;
    eng::HeadlessHost host;
    GameApplication app;
};

// The floor: the game's frame filled once by one opaque picture the size of the scene.
void FillLimit(benchmark::State& state, int width, int height) {
    Game game(width, height);
    if (!game.start(state)) return;
    eng::HeadlessHost& host = game.host;
    const eng::Size size = host.director().getSceneSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::create(*kit::makePicture(w, h, [](int x, int y) {
        return eng::Color4B{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
    }));
    eng::Sprite* picture = eng::Sprite::createWithTexture(texture.get());
    picture->setPosition({size.width / 2, size.height / 2});
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(picture);
    host.director().replaceScene(scene);
    host.step(2);
    limits()[{width, height}] = cpuMsPerFrame(state, host);
}

void ScreenFrame(benchmark::State& state, const Screen& screen, int width, int height) {
    Game game(width, height);
    if (!game.start(state)) return;
    eng::HeadlessHost& host = game.host;
    host.advance(1.0);
    for (auto stream : {eng::Random::Stream::Unsigned32, eng::Random::Stream::Rand, eng::Random::Stream::Lrand48})
        eng::Random::instance().seed(stream, 21);
    screen.open(*SceneManager::getInstance());
    host.advance(screen.settleSeconds);
    if (screen.play) screen.play(host);
    const double perFrame = cpuMsPerFrame(state, host);
    auto limit = limits().find({width, height});
    if (limit != limits().end()) state.counters["x_limit"] = perFrame / limit->second;
}

std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

const bool kRegistered = [] {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        benchmark::RegisterBenchmark(("FillLimit/" + sizeName(w, h)).c_str(),
                                     [w, h](benchmark::State& state) { FillLimit(state, w, h); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(kFrames);
        for (const Screen& screen : kScreens)
            benchmark::RegisterBenchmark((std::string("ScreenFrame/") + screen.name + "/" + sizeName(w, h)).c_str(),
                                         [&screen, w, h](benchmark::State& state) { ScreenFrame(state, screen, w, h); })
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->Iterations(kFrames);
    }
    return true;
}();

}  // namespace
