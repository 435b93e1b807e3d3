// The desktop program: the game in a window or offscreen, for a number of frames, played by a
// replay file, or until it ends.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameApplication.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"
#include "host/CommandLine.h"
#include "host/HeadlessHost.h"
#include "host/InputMapper.h"
#include "host/ReplayPlayer.h"
#include "host/WindowHost.h"
#include "platform/AssetCheck.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"

namespace {

using eng::CommandLine;

// Names the program in the parse error and in the help text.
const char* const kProgram = "princess-outing";

// The command line wins over the environment, and the environment over the default built in. A
// variable that is set but empty counts as unset, so PRINCESS_ASSETS="" still gives the default.
std::string assetRoot(const CommandLine& options) {
    if (!options.assets.empty()) return options.assets;
    if (const char* env = std::getenv("PRINCESS_ASSETS"); env && *env) return env;
    return PRINCESS_DEFAULT_ASSETS;
}

// Names every missing file before the game starts, instead of failing inside a scene.
bool assetsComplete(const std::string& root) {
    std::vector<std::string> missing = eng::AssetCheck::missingFiles(root, PRINCESS_ASSET_LIST);
    for (const std::string& path : missing) std::fprintf(stderr, "princess-outing: missing asset %s/%s\n", root.c_str(), path.c_str());
    return missing.empty();
}

// Both hosts take this as their start callback, and each caller checks ready() first, so the game
// is never begun on a host that failed to come up.
void startGame() { applicationInitHook(nullptr, nullptr); }

// The same draws on every run, so a replay or a run of --frames gives the same frames.
void seedForRepeatableRun() {
    using Stream = eng::Random::Stream;
    // All three streams are seeded: one left out could draw differently from run to run and change
    // the frames.
    for (Stream stream : {Stream::Unsigned32, Stream::Rand, Stream::Lrand48}) eng::Random::instance().seed(stream, 1);
}

// Fills error only on failure, telling a null frame apart from a file that could not be written;
// on success the caller's string is left alone.
bool saveFrame(const eng::RefPtr<eng::Image>& frame, const std::string& path, std::string& error) {
    if (frame && frame->saveToFile(path)) return true;
    error = path + (frame ? ": cannot write the screenshot" : ": no frame was drawn to save");
    return false;
}

// A replay or a run of --frames also proves the tree complete: every asset that failed to load
// is named and fails the run.
int runResult(bool ran, const std::string& error) {
    // The error is printed only for a failed run, but failed assets are listed either way, so a
    // replay that played to its end still exits with 1 if one picture did not load.
    if (!ran) std::fprintf(stderr, "princess-outing: %s\n", error.c_str());
    const std::vector<std::string>& failed = eng::AssetFailures::instance().names();
    for (const std::string& name : failed) std::fprintf(stderr, "princess-outing: asset failed to load: %s\n", name.c_str());
    return ran && failed.empty() ? 0 : 1;
}

// One non-empty variable is enough. It is only a hint that a window is worth trying: run() still
// falls back to offscreen when none can be made.
bool displayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The player drives the host through callbacks: one steps a single frame, the next saves a
// screenshot by reading the framebuffer back.
int playHeadless(eng::HeadlessHost& host, const eng::ReplayScript& script) {
    eng::ReplayPlayer player({[&host] { host.step(); },
                              [&host](const std::string& path, std::string& error) {
                                  return saveFrame(host.readFrame(), path, error);
                              },
                              {}});  // the offscreen framebuffer keeps its last frame
    std::string error;
    bool played = player.play(script, error);
    return runResult(played, error);
}

int framesHeadless(eng::HeadlessHost& host, const CommandLine& options) {
    // Every frame is stepped before the one read-back, so the screenshot shows the last of them.
    // With no screenshot path the save counts as done and the exit code rests on the assets alone.
    host.step(options.frames);
    std::string error;
    bool saved = options.screenshot.empty() || saveFrame(host.readFrame(), options.screenshot, error);
    return runResult(saved, error);
}

// Offscreen with nothing to play is the game running unseen: keep it at the design rate rather
// than spin a core.
void runPaced(eng::HeadlessHost& host) {
    using Clock = std::chrono::steady_clock;
    // The cast drops the fraction of a tick: with nanosecond ticks a frame lasts 16,666,666 ns.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto next = Clock::now();
    while (!host.director().isRunLoopEnded()) {
        host.step();
        // The deadline moves by a fixed step, not from the present time, so one slow frame does
        // not delay the rest. If the first frame takes 30 ms, its deadline of 16.7 ms has passed
        // and the sleep returns at once, while the second is still due at 33.3 ms.
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

int runHeadless(const CommandLine& options, const eng::ReplayScript& script) {
    eng::HeadlessHost::Options hostOptions;
    hostOptions.width = options.width;
    hostOptions.height = options.height;
    eng::HeadlessHost host(hostOptions);
    if (!host.ready() || !host.start(startGame)) {
        std::fprintf(stderr, "princess-outing: the game could not start offscreen\n");
        return 1;
    }
    // A replay takes precedence over a frame count, here and in runWindow; with neither, the game
    // plays until its run loop ends.
    if (!options.replay.empty()) return playHeadless(host, script);
    if (options.frames > 0) return framesHeadless(host, options);
    runPaced(host);
    return 0;
}

int playInWindow(eng::WindowHost& host, const eng::ReplayScript& script) {
    // Unlike offscreen, a window's frame has to be asked for before it is drawn, hence the third
    // callback.
    eng::ReplayPlayer player({[&host] { host.run(1); },
                              [&host](const std::string& path, std::string& error) {
                                  return saveFrame(host.lastFrame(), path, error);
                              },
                              [&host] { host.keepNextFrame(); }});
    std::string error;
    bool played = player.play(script, error);
    return runResult(played, error);
}

int framesInWindow(eng::WindowHost& host, const CommandLine& options) {
    // The run is split because the request to keep a frame must come just before the one wanted:
    // for 100 frames, 99 run, then the request, then the last. Callers ensure that frames is at
    // least 1, so this count never goes below 0.
    host.run(options.frames - 1);
    if (!options.screenshot.empty()) host.keepNextFrame();
    host.run(1);
    std::string error;
    bool saved = options.screenshot.empty() || saveFrame(host.lastFrame(), options.screenshot, error);
    return runResult(saved, error);
}

void runAtTheDesk(eng::WindowHost& host, const eng::InputMapper& mapper) {
    eng::Director& director = eng::Director::instance();
    while (!host.closed() && !director.isRunLoopEnded()) {
        eng::Acceleration reading = mapper.tilt();
        // Stamped in game time, not wall time: with an interval of 1/60 s, frame 120 reads 2.0 s.
        // The reading is posted before the frame is run, once a frame.
        reading.timestamp = double(director.getFrameCount()) * director.getFrameInterval();
        director.postInput(eng::InputEvent::tilt(reading));
        host.run(1);
    }
}

eng::InputMapper mapperFor(eng::WindowHost& host) {
    int windowWidth = 0, windowHeight = 0;
    // SDL gives the window's size in window units, which can differ from the drawing size in
    // pixels on a dense display, so the mapper gets both. They are read once, here.
    SDL_GetWindowSize(host.context().window(), &windowWidth, &windowHeight);
    eng::Director& director = eng::Director::instance();
    return eng::InputMapper(eng::Size(float(windowWidth), float(windowHeight)),
                            eng::Size(float(host.context().width()), float(host.context().height())),
                            [&director](const eng::Vec2& pixel) { return director.getView().pixelToScene(pixel); });
}

// Nothing when no window can be made.
std::optional<int> runWindow(const CommandLine& options, const eng::ReplayScript& script) {
    eng::WindowHost host({options.width, options.height, "My Game"});
    // An empty result lets run() try offscreen instead. A game that fails to start in a window
    // already made returns 1, which is final.
    if (!host.ready()) return std::nullopt;
    if (!host.start(startGame)) {
        std::fprintf(stderr, "princess-outing: the game could not start in a window\n");
        return 1;
    }
    eng::InputMapper mapper = mapperFor(host);
    // While a replay or a run of --frames plays, the person at the desk only watches.
    bool watchOnly = !options.replay.empty() || options.frames > 0;
    // Events are mapped even while watching and only the posting is held back. The handler refers
    // to mapper and watchOnly, locals that last through the runs below.
    host.setEventHandler([&](const SDL_Event& event) {
        for (const eng::InputEvent& input : mapper.map(event))
            if (!watchOnly) eng::Director::instance().postInput(input);
    });
    if (!options.replay.empty()) return playInWindow(host, script);
    if (options.frames > 0) return framesInWindow(host, options);
    runAtTheDesk(host, mapper);
    return 0;
}

int run(const CommandLine& options, const eng::ReplayScript& script) {
    if (options.offscreen) return runHeadless(options, script);
    if (!displayPresent()) {
        eng::log("princess-outing: no display, running offscreen");
        return runHeadless(options, script);
    }
    // This tests whether there is a result, not its value: an exit code of 0 is returned too, and
    // only an empty one goes on to the offscreen run.
    if (std::optional<int> result = runWindow(options, script)) return *result;
    eng::log("princess-outing: no window could be made, running offscreen");
    return runHeadless(options, script);
}

}  // namespace

// Exits with 2 for a bad command line and with 1 for missing assets, a replay that cannot be
// loaded or a failed run.
int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n(%s --help lists the options)\n", kProgram, error.c_str(), kProgram);
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::usage(kProgram).c_str(), stdout);
        return 0;
    }
    std::string root = assetRoot(options);
    if (!assetsComplete(root)) return 1;
    // Both paths are set before run() starts the game.
    eng::FileUtils::instance().setAssetRoot(root);
    if (!options.dataDir.empty()) eng::FileUtils::instance().setWritablePath(options.dataDir);

    eng::ReplayScript script;
    if (!options.replay.empty() && !eng::ReplayScript::load(options.replay, script, error)) {
        std::fprintf(stderr, "princess-outing: %s\n", error.c_str());
        return 1;
    }
    // Seeding has to come before the game starts, or draws made while it starts would differ.
    // Ordinary play is left unseeded here.
    if (!options.replay.empty() || options.frames > 0) seedForRepeatableRun();
    eng::Renderer::getInstance().setSkipUnchangedFrames(!options.fullRedraw);
    return run(options, script);
}
