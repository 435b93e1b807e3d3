/*
 * Reads the arguments in one pass into a CommandLine: flags are tried first, then the table of
 * options with a value, whose setters check and store it. The first bad argument ends the pass
 * with a message, and what earlier ones stored stays in the output. Combinations are checked after
 * the pass, so the order of the options does not matter, and --help skips that check.
 */
#include "host/CommandLine.h"

#include <charconv>

namespace eng {
namespace {

// Larger frames than GL drivers commonly allocate are refused here rather than by the driver.
constexpr int kMaxSide = 16384;

// Accepts the text only if all of it is one decimal number from low to high, and writes value only
// then. from_chars skips no leading spaces and takes no plus sign, so "12a", "+5" and an empty
// text are all refused.
bool parseCount(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (failure != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// Splits at the first x: 800x600 gives 800 and 600, while 800x600x2 fails because "600x2" is not a
// number. Both sides go into locals first, so a bad height leaves the width unchanged too.
bool parseSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseCount(text.substr(0, x), 1, kMaxSide, w) || !parseCount(text.substr(x + 1), 1, kMaxSide, h)) return false;
    width = w;
    height = h;
    return true;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test comes first because the unsigned subtraction would wrap on a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isFlag(const std::string& option, CommandLine& out) {
    // The assigned true is also the return value, so one statement sets the field and reports the
    // option as taken.
    if (option == "--offscreen" || option == "--headless") return out.offscreen = true;
    if (option == "--help") return out.help = true;
    if (option == "--full-redraw") return out.fullRedraw = true;
    return false;
}

struct ValueOption {
    const char* name;
    const char* takes;  // what a good value looks like, for the error
    bool (*set)(const std::string& value, CommandLine& out);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. Where any text
// is accepted, the comma operator returns true after the store; a screenshot name is stored only
// once its ending has matched.
const ValueOption kValueOptions[] = {
    {"--assets", "a folder", [](const std::string& v, CommandLine& o) { return o.assets = v, true; }},
    {"--data-dir", "a folder", [](const std::string& v, CommandLine& o) { return o.dataDir = v, true; }},
    {"--replay", "a file", [](const std::string& v, CommandLine& o) { return o.replay = v, true; }},
    {"--size", "WxH, each side 1 to 16384, e.g. 1024x768",
     [](const std::string& v, CommandLine& o) { return parseSize(v, o.width, o.height); }},
    {"--frames", "a whole number of frames, at least 1",
     [](const std::string& v, CommandLine& o) { return parseCount(v, 1, 1 << 30, o.frames); }},
    {"--screenshot", "a file name ending in .png",
     [](const std::string& v, CommandLine& o) { return endsWith(v, ".png") && (o.screenshot = v, true); }},
};

const ValueOption* findValueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions)
        if (name == option.name) return &option;
    return nullptr;
}

bool checkTogether(const CommandLine& out, std::string& error) {
    // Zero means --frames was not given, since its setter refuses anything below 1.
    if (!out.screenshot.empty() && out.frames == 0) error = "--screenshot needs --frames N";
    else if (out.frames > 0 && !out.replay.empty()) error = "--frames and --replay do not go together: a replay ends by itself";
    // The result is read from the message itself, so error must be empty when parsing starts.
    return error.empty();
}

}  // namespace

bool CommandLine::parse(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (isFlag(option, out)) continue;
        const ValueOption* known = findValueOption(option);
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value: " + known->takes;
            return false;
        }
        // The next argument is taken whatever it looks like: "--assets --help" names a folder and
        // shows no help.
        std::string value = argv[++i];
        if (!known->set(value, out)) {
            error = option + " takes " + known->takes + " (got '" + value + "')";
            return false;
        }
    }
    return out.help || checkTogether(out, error);
}

std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program +
           " [--assets DIR] [--data-dir DIR] [--size WxH] [--offscreen] [--frames N] [--screenshot FILE.png]"
           " [--replay FILE] [--full-redraw] [--help]\n"
           "  --assets DIR         the asset folder\n"
           "  --data-dir DIR       where the saved settings go\n"
           "  --size WxH           the frame in pixels (default 1024x768)\n"
           "  --offscreen          no window (also --headless); chosen by itself when there is no display\n"
           "  --frames N           runs N frames on the fixed clock, then exits\n"
           "  --screenshot FILE    saves the frame after the last of --frames as a PNG\n"
           "  --replay FILE        plays the replay file instead of input from the desk, then exits\n"
           "  --full-redraw        draws every frame, also one that would equal the last\n"
           "  --help               this text\n";
}

}  // namespace eng
