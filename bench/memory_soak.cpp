// Resident memory over a long play: 50 round trips between the map and each area in turn,
// headless on the generated tree, read after every 10. After the first trip it should stay flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "GameApplication.h"
#include "Scenes/SceneManager.h"
#include "host/HeadlessHost.h"
#include "kit/TempDir.h"

namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const std::function<void(SceneManager&)> kAreas[] = {
    [](SceneManager& s) { s.gotoMaze(1); },
    [](SceneManager& s) { s.gotoGoldcoast(1); },
    [](SceneManager& s) { s.gotoSelectBBQ(); },
    [](SceneManager& s) { s.gotoFindCandyLayer(); },
    [](SceneManager& s) { s.gotoPuzzle(); },
    [](SceneManager& s) { s.gotoShellBeach(); },
};

void MapAreaRoundTrips(benchmark::State& state) {
    kit::TempDir data;
    eng::HeadlessHost host({1024, 768, PRINCESS_ASSETS, data.path().string()});
    GameApplication app;
    if (!host.ready() || !host.start()) {
        state.SkipWithError("the game could not start offscreen");
        return;
    }
    SceneManager& scenes = *SceneManager::getInstance();
    for (auto _ : state) {
        for (int trip = 1; trip <= 50; ++trip) {
            scenes.gotoChooseMap();
            host.advance(2.5);
            kAreas[trip % std::size(kAreas)](scenes);
            host.advance(3.0);
            if (trip == 1 || trip % 10 == 0) state.counters["MB_after_" + std::to_string(trip)] = residentMegabytes();
        }
    }
}
BENCHMARK(MapAreaRoundTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
