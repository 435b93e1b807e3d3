// Writes the fishing game's taps into a replay. The fish move, so nobody can write their taps by
// hand: this plays the road and the replay headless, seeded as the desktop program seeds a replay,
// and at each section marked
//     # fishing-taps: catch until won      (or: catch N)
//     ...
//     # fishing-taps: end
// it looks where each fish is, taps the ones that are not electric, and writes the waits and taps
// it played in place of the section's old lines. The replay then plays through input alone.
//     fishing-taps ROAD SCENARIO.replay
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "Items/GameFinishedLayer.h"
#include "Items/RunningFish.h"
#include "Scenes/CatchFishLayer.h"
#include "Utils/UiHelper.h"
#include "base/Random.h"
#include "director/Director.h"
#include "host/HeadlessHost.h"
#include "host/ReplayPlayer.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "ui/PushButton.h"

namespace {

const char kBegin[] = "# fishing-taps: ";
const char kEnd[] = "# fishing-taps: end";
constexpr double kFrame = 1.0 / 60;
// Ten minutes of play without the goal reached is a fisher that cannot win.
constexpr long kGiveUpFrames = 10 * 60 * 60;
// A tap lands this far inside a fish and this far from anything else that takes touches.
constexpr float kInset = 10;
constexpr float kClearance = 6;
const eng::Rect kScreen{8, 8, 1008, 752};

bool readText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    text = content.str();
    return bool(file);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string format(const char* pattern, double a, double b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

eng::Rect grown(const eng::Rect& box, float by) {
    return {box.origin.x - by, box.origin.y - by, box.size.width + 2 * by, box.size.height + 2 * by};
}

template <class T>
T* childOf(eng::Node* node) {
    if (!node) return nullptr;
    for (eng::Node* child : node->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

CatchFishLayer* runningLake() { return childOf<CatchFishLayer>(eng::Director::instance().getRunningScene()); }

// Plays replay lines through the desktop program's player, so the frames are the ones it plays.
// Dumps land in the current folder, the run's scratch folder; shots are passed over.
class Player {
public:
    explicit Player(eng::HeadlessHost& host)
        : player_({[&host] { host.step(); }, [](const std::string&, std::string&) { return true; }, {}}) {}

    bool play(const std::string& text, std::string& error) {
        eng::ReplayScript script;
        return eng::ReplayScript::parse(text, "fishing-taps", script, error) && player_.play(script, error);
    }

private:
    eng::ReplayPlayer player_;
};

// Plays one section: taps the fish, writes down what it played.
class Fisher {
public:
    Fisher(Player& player, std::vector<std::string>& out) : player_(player), out_(out) {}

    // Goal "until won": up to the win panel; "N": until N fish of the level are counted.
    bool play(const std::string& goal, std::string& error);

private:
    bool reached(CatchFishLayer& lake, std::string& error);
    bool note(CatchFishLayer& lake, std::string& error);
    bool step(std::string& error);
    bool tap(const eng::Vec2& point, std::string& error);
    void flushWait();
    std::optional<eng::Vec2> pick(CatchFishLayer& lake);
    std::optional<eng::Vec2> clearPoint(CatchFishLayer& lake, RunningFish* fish) const;

    Player& player_;
    std::vector<std::string>& out_;
    bool untilWon_ = false;
    int catches_ = 0;
    long idle_ = 0;
    long frame_ = 0;
    int level_ = 0;
    int caught_ = 0;
    bool electricShown_ = false;
    std::map<RunningFish*, long> deadline_;
};

bool Fisher::play(const std::string& goal, std::string& error) {
    untilWon_ = goal == "until won";
    catches_ = untilWon_ ? 0 : std::atoi(goal.c_str());
    if (!untilWon_ && catches_ <= 0) {
        error = "unknown goal '" + goal + "' (catch until won, or catch N)";
        return false;
    }
    CatchFishLayer* lake = runningLake();
    if (!lake) {
        error = "the fishing game is not the running screen";
        return false;
    }
    level_ = lake->getLevel();
    caught_ = lake->getCaughtCount();
    for (long start = frame_; frame_ - start < kGiveUpFrames;) {
        lake = runningLake();
        if (!lake) {
            error = "the fishing game left the screen";
            return false;
        }
        if (reached(*lake, error)) {
            flushWait();
            return error.empty();
        }
        if (!note(*lake, error)) return false;
        std::optional<eng::Vec2> point = pick(*lake);
        if (!(point ? tap(*point, error) : step(error))) return false;
    }
    error = "the goal was not reached in ten minutes of play";
    return false;
}

// A panel is the end: the win when that is the goal, otherwise a failure of the fisher.
bool Fisher::reached(CatchFishLayer& lake, std::string& error) {
    if (childOf<GameFinishedLayer>(&lake)) {
        if (!untilWon_ || lake.getLevel() <= CatchFishLayer::kLevels)
            error = "a panel came at level " + std::to_string(lake.getLevel());
        return true;
    }
    return !untilWon_ && lake.getCaughtCount() >= catches_;
}

// Dumps at each level's banner, at its first catch and at the first electric fish in sight.
bool Fisher::note(CatchFishLayer& lake, std::string& error) {
    if (!untilWon_) return true;
    if (lake.getLevel() != level_ && lake.getLevel() <= CatchFishLayer::kLevels) {
        level_ = lake.getLevel();
        flushWait();
        out_.push_back("# Level " + std::to_string(level_) + ": its banner, the bar back at its start.");
        out_.push_back("wait 0.3");
        out_.push_back("dump level-" + std::to_string(level_) + ".txt");
        frame_ += 18;
        if (!player_.play("wait 0.3\n", error)) return false;
    }
    if (lake.getCaughtCount() == 1 && caught_ == 0) {
        flushWait();
        out_.push_back("dump level-" + std::to_string(level_) + "-first-catch.txt");
    }
    caught_ = lake.getCaughtCount();
    for (const eng::RefPtr<RunningFish>& fish : lake.getFishInPlay()) {
        const eng::Rect box = UiHelper::getNodeRectInWorld(fish.get());
        bool inSight = kScreen.containsPoint(box.origin) && kScreen.containsPoint({box.maxX(), box.maxY()});
        if (electricShown_ || fish->getKind() != RunningFish::kElectricKind || !inSight) continue;
        electricShown_ = true;
        flushWait();
        out_.push_back("# An electric fish in the lake, left alone.");
        out_.push_back("dump electric-fish.txt");
    }
    return true;
}

bool Fisher::step(std::string& error) {
    ++idle_;
    ++frame_;
    return player_.play(format("wait %.6f\n", kFrame), error);
}

bool Fisher::tap(const eng::Vec2& point, std::string& error) {
    flushWait();
    std::string line = format("tap %.2f %.2f", point.x, point.y);
    out_.push_back(line);
    frame_ += 2;
    return player_.play(line + "\n", error);
}

void Fisher::flushWait() {
    if (idle_ > 0) out_.push_back(format("wait %.4f", double(idle_) * kFrame));
    idle_ = 0;
}

// The fish that leaves soonest among those a tap can reach now.
std::optional<eng::Vec2> Fisher::pick(CatchFishLayer& lake) {
    std::map<RunningFish*, long> seen;
    std::optional<eng::Vec2> best;
    long bestDeadline = 0;
    for (const eng::RefPtr<RunningFish>& fish : lake.getFishInPlay()) {
        auto known = deadline_.find(fish.get());
        long deadline = known != deadline_.end() ? known->second : frame_ + long(fish->getSwimTime() * 60);
        seen[fish.get()] = deadline;
        if (fish->getKind() == RunningFish::kElectricKind || !fish->isTouchable()) continue;
        if (best && deadline >= bestDeadline) continue;
        if (std::optional<eng::Vec2> point = clearPoint(lake, fish.get())) {
            best = point;
            bestDeadline = deadline;
        }
    }
    deadline_ = std::move(seen);
    return best;
}

// A point inside the fish, on screen, and clear of every other fish and every button.
std::optional<eng::Vec2> Fisher::clearPoint(CatchFishLayer& lake, RunningFish* fish) const {
    std::vector<eng::Rect> others;
    for (eng::Node* child : lake.getChildren()) {
        if (child == fish || !child->isVisible()) continue;
        if (dynamic_cast<RunningFish*>(child) || dynamic_cast<eng::PushButton*>(child))
            others.push_back(grown(UiHelper::getNodeRectInWorld(child), kClearance));
    }
    const eng::Rect box = UiHelper::getNodeRectInWorld(fish);
    if (box.size.width <= 2 * kInset || box.size.height <= 2 * kInset) return std::nullopt;
    for (float fy : {0.5f, 0.3f, 0.7f})
        for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            eng::Vec2 point{box.origin.x + kInset + fx * (box.size.width - 2 * kInset),
                            box.origin.y + kInset + fy * (box.size.height - 2 * kInset)};
            bool clear = kScreen.containsPoint(point);
            for (const eng::Rect& other : others) clear = clear && !other.containsPoint(point);
            if (clear) return point;
        }
    return std::nullopt;
}

// Plays the scenario, rewriting each marked section; false with the reason on failure.
bool rewrite(Player& player, const std::vector<std::string>& lines, std::vector<std::string>& out, std::string& error) {
    std::string pending;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind(kBegin, 0) != 0 || line == kEnd) {
            out.push_back(line);
            pending += line + "\n";
            continue;
        }
        if (!player.play(pending, error)) return false;
        pending.clear();
        out.push_back(line);
        const std::string goal = line.substr(sizeof kBegin - 1);
        const std::string catchWord = "catch ";
        if (goal.rfind(catchWord, 0) != 0) {
            error = "line " + std::to_string(i + 1) + ": unknown section '" + goal + "'";
            return false;
        }
        Fisher fisher(player, out);
        if (!fisher.play(goal.substr(catchWord.size()), error)) {
            error = "line " + std::to_string(i + 1) + ": " + error;
            return false;
        }
        while (i + 1 < lines.size() && lines[i + 1] != kEnd) ++i;
        out.push_back(kEnd);
        ++i;
    }
    return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) file << line << '\n';
        if (!file.flush()) return false;
    }
    std::error_code failed;
    std::filesystem::rename(partial, path, failed);
    return !failed;
}

// As the desktop program starts a replay: the generated tree, a fresh settings folder, seeded draws.
void prepare(const std::filesystem::path& data) {
    eng::FileUtils::instance().setAssetRoot(PRINCESS_DEFAULT_ASSETS);
    eng::FileUtils::instance().setWritablePath(data.string());
    using Stream = eng::Random::Stream;
    for (Stream stream : {Stream::Unsigned32, Stream::Rand, Stream::Lrand48}) eng::Random::instance().seed(stream, 1);
    eng::Renderer::getInstance().setSkipUnchangedFrames(true);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "fishing-taps: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: fishing-taps ROAD SCENARIO.replay");
    std::string road, scenario;
    if (!readText(argv[1], road)) return fail(std::string(argv[1]) + ": cannot be read");
    if (!readText(argv[2], scenario)) return fail(std::string(argv[2]) + ": cannot be read");
    char pattern[] = "/tmp/fishing-taps-XXXXXX";
    if (!mkdtemp(pattern)) return fail("no folder for the saved settings");
    const std::filesystem::path data = pattern;
    prepare(data);
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(data);
    std::string error;
    std::vector<std::string> out;
    bool played = false;
    {
        eng::HeadlessHost host;
        if (!host.ready() || !host.start([] { applicationInitHook(nullptr, nullptr); })) return fail("the game could not start offscreen");
        Player player(host);
        played = player.play(road, error) && rewrite(player, linesOf(scenario), out, error);
    }
    std::filesystem::current_path(home);
    std::filesystem::remove_all(data);
    if (!played) return fail(std::string(argv[2]) + ": " + error);
    if (!writeLines(argv[2], out)) return fail(std::string(argv[2]) + ": cannot be written");
    return 0;
}
