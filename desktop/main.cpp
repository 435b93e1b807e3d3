// The desktop program: the game in a window, or headless, optionally played by a replay file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "base/Random.h"
#include "director/Director.h"
#include "host/HeadlessHost.h"
#include "host/InputMapper.h"
#include "host/ReplayPlayer.h"
#include "host/WindowHost.h"
#include "platform/AssetCheck.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"

namespace {

const char* const kUsage =
    "usage: princess-outing [--assets DIR] [--data-dir DIR] [--size WxH] [--replay FILE] [--headless]\n";

struct Options {
    std::string assets;
    std::string dataDir;
    std::string replay;
    int width = 1024;
    int height = 768;
    bool headless = false;
};

bool parseSize(const std::string& text, int& width, int& height) {
    char end = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) == 2 && width > 0 && height > 0;
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        std::string value = argv[++i];
        if (option == "--assets") {
            options.assets = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--replay") {
            options.replay = value;
        } else if (option != "--size" || !parseSize(value, options.width, options.height)) {
            error = option == "--size" ? "--size takes WxH, e.g. 1024x768" : "unknown option " + option;
            return false;
        }
    }
    if (options.headless && options.replay.empty()) error = "--headless needs --replay FILE";
    return error.empty();
}

std::string assetRoot(const Options& options) {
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

void startGame() { applicationInitHook(nullptr, nullptr); }

// The same draws on every run, so a replay gives the same frames.
void seedForReplay() {
    using Stream = eng::Random::Stream;
    for (Stream stream : {Stream::Unsigned32, Stream::Rand, Stream::Lrand48}) eng::Random::instance().seed(stream, 1);
}

bool saveFrame(const eng::RefPtr<eng::Image>& frame, const std::string& path, std::string& error) {
    if (frame && frame->saveToFile(path)) return true;
    error = path + ": cannot write the screenshot";
    return false;
}

// A replay also proves the tree complete: every asset that failed to load is named and fails the run.
int replayResult(bool played, const std::string& error) {
    if (!played) std::fprintf(stderr, "princess-outing: %s\n", error.c_str());
    const std::vector<std::string>& failed = eng::AssetFailures::instance().names();
    for (const std::string& name : failed) std::fprintf(stderr, "princess-outing: asset failed to load: %s\n", name.c_str());
    return played && failed.empty() ? 0 : 1;
}

int runHeadless(const Options& options, const eng::ReplayScript& script) {
    eng::HeadlessHost::Options hostOptions;
    hostOptions.width = options.width;
    hostOptions.height = options.height;
    eng::HeadlessHost host(hostOptions);
    if (!host.ready() || !host.start(startGame)) {
        std::fprintf(stderr, "princess-outing: the game could not start headless\n");
        return 1;
    }
    eng::ReplayPlayer player({[&host] { host.step(); },
                              [&host](const std::string& path, std::string& error) {
                                  return saveFrame(host.readFrame(), path, error);
                              },
                              {}});  // the offscreen framebuffer keeps its last frame
    std::string error;
    bool played = player.play(script, error);
    return replayResult(played, error);
}

int runWindow(const Options& options, const eng::ReplayScript* script) {
    eng::WindowHost host({options.width, options.height, "My Game"});
    if (!host.ready() || !host.start(startGame)) {
        std::fprintf(stderr, "princess-outing: the game could not start in a window\n");
        return 1;
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(host.context().window(), &windowWidth, &windowHeight);
    eng::Director& director = eng::Director::instance();
    eng::InputMapper mapper(eng::Size(float(windowWidth), float(windowHeight)),
                            eng::Size(float(host.context().width()), float(host.context().height())),
                            [&director](const eng::Vec2& pixel) { return director.getView().pixelToScene(pixel); });
    host.setEventHandler([&](const SDL_Event& event) {
        // While a replay plays, the person at the desk only watches.
        for (const eng::InputEvent& input : mapper.map(event))
            if (!script) director.postInput(input);
    });
    if (script) {
        eng::ReplayPlayer player({[&host] { host.run(1); },
                                  [&host](const std::string& path, std::string& error) {
                                      return saveFrame(host.lastFrame(), path, error);
                                  },
                                  [&host] { host.keepNextFrame(); }});
        std::string error;
        bool played = player.play(*script, error);
        return replayResult(played, error);
    }
    while (!host.closed() && !director.isRunLoopEnded()) {
        eng::Acceleration reading = mapper.tilt();
        reading.timestamp = double(director.getFrameCount()) * director.getFrameInterval();
        director.postInput(eng::InputEvent::tilt(reading));
        host.run(1);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "princess-outing: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::string root = assetRoot(options);
    if (!assetsComplete(root)) return 1;
    eng::FileUtils::instance().setAssetRoot(root);
    if (!options.dataDir.empty()) eng::FileUtils::instance().setWritablePath(options.dataDir);

    eng::ReplayScript script;
    if (!options.replay.empty()) {
        if (!eng::ReplayScript::load(options.replay, script, error)) {
            std::fprintf(stderr, "princess-outing: %s\n", error.c_str());
            return 1;
        }
        seedForReplay();
    }
    if (options.headless) return runHeadless(options, script);
    return runWindow(options, options.replay.empty() ? nullptr : &script);
}
