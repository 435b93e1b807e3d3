/*
 * Turns replay text into a list of checked commands, or into one message naming the source and
 * line. load guards the file's type and size and hands the text to parse, which splits each line
 * into tokens, finds the command in the syntax table and lets build check and store the arguments.
 * Every step reports failure through a reason string, where empty means success. The caller's
 * script is replaced only once the whole text has passed.
 */
#include "host/ReplayScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

using Kind = ReplayCommand::Kind;

// An hour of game time in one command, and a file far larger than any hand-made replay: past
// either, the frame count or the reading would run away.
constexpr double kLongestSeconds = 3600;
constexpr std::uintmax_t kLargestFile = 16u << 20;

// The argument pattern of a command: 'n' a number, 'f' a file name.
struct Syntax {
    const char* name;
    Kind kind;
    // One letter per argument, so its length is also the number of arguments demanded.
    const char* args;
};

// A new command needs a row here and, if it takes numbers, a case in build to store them; file
// names are stored by the pattern alone.
constexpr Syntax kSyntax[] = {
    {"wait", Kind::Wait, "n"},          {"tap", Kind::Tap, "nn"},
    {"press", Kind::Press, "nn"},       {"move", Kind::Move, "nn"},
    {"release", Kind::Release, "nn"},   {"drag", Kind::Drag, "nnnnn"},
    {"back", Kind::Back, ""},           {"tilt", Kind::Tilt, "nnn"},
    {"background", Kind::Background, ""}, {"foreground", Kind::Foreground, ""},
    {"shot", Kind::Shot, "f"},          {"dump", Kind::Dump, "f"},
    {"quit", Kind::Quit, ""},
};

std::vector<std::string> tokensOf(const std::string& line) {
    // Without a '#', find returns npos and substr keeps the whole line. A '#' ends the line even
    // inside a file name, and since tokens split at white space a file name cannot hold spaces
    // either. Carriage returns count as white space, so CRLF files parse too.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

bool readNumber(const std::string& token, double& value) {
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The whole token must be used up, which refuses "12px". from_chars also reads "inf" and
    // "nan", so these are refused by the finite check.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Fills the command from its arguments; returns the reason when they do not fit.
std::string build(const Syntax& syntax, const std::vector<std::string>& tokens, ReplayCommand& command) {
    std::string pattern = syntax.args;
    // tokens holds at least the command's name, as parse skips empty lines; otherwise the unsigned
    // subtraction would wrap.
    if (tokens.size() - 1 != pattern.size())
        return "'" + tokens[0] + "' takes " + std::to_string(pattern.size()) + " argument(s)";
    std::vector<double> numbers;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string& token = tokens[i + 1];
        double value = 0;
        if (pattern[i] == 'f') {
            command.file = token;
        } else if (readNumber(token, value)) {
            numbers.push_back(value);
        } else {
            return "'" + token + "' is not a number";
        }
    }
    command.kind = syntax.kind;
    // The indices below rely on the pattern: each 'n' has put exactly one value into numbers, so a
    // drag has all five.
    switch (syntax.kind) {
        case Kind::Wait:
            command.seconds = numbers[0];
            break;
        case Kind::Tap: case Kind::Press: case Kind::Move: case Kind::Release:
            command.point = {float(numbers[0]), float(numbers[1])};
            break;
        case Kind::Drag:
            command.point = {float(numbers[0]), float(numbers[1])};
            command.end = {float(numbers[2]), float(numbers[3])};
            command.seconds = numbers[4];
            break;
        case Kind::Tilt:
            for (int i = 0; i < 3; ++i) command.tilt[i] = numbers[i];
            break;
        default:
            break;
    }
    // Commands without a duration keep the default of 0 and pass both checks.
    if (command.seconds < 0) return "a duration cannot be negative";
    if (command.seconds > kLongestSeconds) return "a duration cannot be longer than an hour";
    // The comparison is case sensitive, so "a.PNG" is refused.
    if (syntax.kind == Kind::Shot && !command.file.ends_with(".png")) return "a screenshot is a .png file";
    return {};
}

}  // namespace

bool ReplayScript::parse(const std::string& text, const std::string& sourceName, ReplayScript& out,
                         std::string& error) {
    ReplayScript script;
    script.source_ = sourceName;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so messages match the line an editor
        // shows.
        ++lineNumber;
        std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty()) continue;
        // Stands unless a row of the table matches; build then overwrites it, with an empty string
        // on success.
        std::string reason = "unknown command '" + tokens[0] + "'";
        ReplayCommand command;
        command.line = lineNumber;
        for (const Syntax& syntax : kSyntax) {
            if (tokens[0] == syntax.name) reason = build(syntax, tokens, command);
        }
        if (!reason.empty()) {
            error = sourceName + ":" + std::to_string(lineNumber) + ": " + reason;
            return false;
        }
        script.commands_.push_back(command);
    }
    out = std::move(script);
    return true;
}

bool ReplayScript::load(const std::string& path, ReplayScript& out, std::string& error) {
    std::error_code status;
    // Checked before opening, because opening or reading a pipe could block. A path that does not
    // exist passes here and is reported by the open below.
    if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
        error = path + ": a replay must be a regular file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open the replay file";
        return false;
    }
    // If the size cannot be read, file_size returns the largest uintmax_t, so the file is refused
    // as well.
    if (std::filesystem::file_size(path, status) > kLargestFile) {
        error = path + ": a replay file cannot be larger than 16 MiB";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, out, error);
}

}  // namespace eng
