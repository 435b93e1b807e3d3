#pragma once

#include <functional>
#include <string>

#include "host/ReplayScript.h"
#include "input/Acceleration.h"
#include "input/TouchEvent.h"

namespace eng {

// Plays a replay on the director's fixed clock, so the same file gives the same frames.
// Every command that hands the game an event (tap, press, move, release, drag, back, tilt) posts
// it and then runs one frame per step, so the game has seen it before the next command; `wait`
// runs its seconds rounded to frames. The tilt reading (neutral until the first `tilt`) is posted
// before every frame. Touches are touch 0 at design points plus the design offset.
class ReplayPlayer {
public:
    struct Hooks {
        std::function<void()> stepFrame;  // one frame: input, update, draw
        // Saves the last drawn frame as a PNG; on failure fills the message.
        std::function<bool(const std::string& path, std::string& error)> saveScreenshot;
        // Optional: called before the frame that a `shot` will save, for hosts that can only keep
        // a frame while drawing it.
        std::function<void()> keepNextFrame;
    };

    explicit ReplayPlayer(Hooks hooks);

    // Plays until `quit`, the last command, or the game ending the run loop. False when a command fails (a file that cannot be
    // written); `error` then names the replay's line.
    bool play(const ReplayScript& script, std::string& error);

private:
    bool run(const ReplayCommand& command, std::string& error);
    void frames(long count);
    void touch(TouchEvent::Code phase, const Vec2& designPoint);
    void drag(const ReplayCommand& command);
    long framesFor(double seconds) const;
    long framesOf(const ReplayCommand& command) const;
    bool shotBeforeNextFrame(const std::vector<ReplayCommand>& commands, std::size_t from) const;

    Hooks hooks_;
    long framesLeft_ = 0;  // of the command being played
    bool keepLastFrame_ = false;
    Acceleration tilt_;
    bool quit_ = false;
};

}  // namespace eng
