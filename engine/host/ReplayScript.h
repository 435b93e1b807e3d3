#pragma once

#include <string>
#include <vector>

#include "math/Vec2.h"

namespace eng {

// One line of a replay file. Points are design points of the 1024 x 768 box (y up).
struct ReplayCommand {
    enum class Kind { Wait, Tap, Press, Move, Release, Drag, Back, Tilt, Background, Foreground, Shot, Dump, Quit };

    Kind kind = Kind::Wait;
    int line = 0;         // 1-based line in the file, for messages
    Vec2 point;           // tap, press, move, release; the start of a drag
    Vec2 end;             // the end of a drag
    double seconds = 0;   // wait, drag
    double tilt[3] = {};  // x, y, z in g
    std::string file;     // shot, dump
};

// A parsed replay: the commands in file order.
class ReplayScript {
public:
    // Reads the whole text first, so a malformed file plays nothing. On failure `error`
    // names the source and the line, e.g. "demo.replay:3: unknown command 'jump'".
    static bool parse(const std::string& text, const std::string& sourceName, ReplayScript& out,
                      std::string& error);
    static bool load(const std::string& path, ReplayScript& out, std::string& error);

    const std::vector<ReplayCommand>& commands() const { return commands_; }
    // The name given to parse, for messages.
    const std::string& source() const { return source_; }

private:
    std::vector<ReplayCommand> commands_;
    std::string source_;
};

}  // namespace eng
