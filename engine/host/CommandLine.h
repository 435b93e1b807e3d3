#pragma once

#include <string>

namespace eng {

// The desktop program's options. Every option taking a value takes it as the next argument;
// a repeated option keeps its last value.
struct CommandLine {
    std::string assets;      // empty = the default asset folder
    std::string dataDir;     // empty = the per-user data folder
    std::string replay;      // empty = input from the desk
    std::string screenshot;  // saved after the last of `frames`
    int width = 1024;
    int height = 768;
    int frames = 0;  // 0 = run until the game or the window ends the run
    bool offscreen = false;
    bool help = false;
    bool fullRedraw = false;  // draw every frame, even one equal to the last

    // False, with a message naming the option, on an unknown option, a missing or bad value, or
    // options that do not go together.
    static bool parse(int argc, const char* const* argv, CommandLine& out, std::string& error);
    static std::string usage(const std::string& program);
};

}  // namespace eng
