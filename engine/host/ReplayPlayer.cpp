/*
 * Drives the running game from a parsed script by posting input to the director and stepping
 * frames through the host's hook. play takes the commands in order and run carries each one out,
 * with touches, keys, tilts and waits all ending in frames, the one place where time advances.
 * Before each command play works out how many frames it will take and whether a screenshot
 * follows, so that frames can tell the host which frame to keep. framesOf must therefore agree
 * with what run really does.
 */
#include "host/ReplayPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "director/Director.h"
#include "host/Application.h"
#include "host/TreeDump.h"
#include "input/InputEvent.h"
#include "input/KeyboardListener.h"

namespace eng {
namespace {

constexpr Size kDesignBox{1024, 768};

// Centres the design box in the scene: a scene of 1366 x 768 gives an offset of (171, 0). Read
// anew for each touch, so a changed scene size is followed.
Vec2 designOffset() {
    Size scene = Director::instance().getSceneSize();
    return {(scene.width - kDesignBox.width) / 2, (scene.height - kDesignBox.height) / 2};
}

}  // namespace

ReplayPlayer::ReplayPlayer(Hooks hooks) : hooks_(std::move(hooks)) {
    tilt_.y = -0.5;  // the neutral reading of the desktop keys
}

bool ReplayPlayer::play(const ReplayScript& script, std::string& error) {
    const std::vector<ReplayCommand>& commands = script.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ReplayCommand& command = commands[i];
        framesLeft_ = framesOf(command);
        // Looks past this command, since a host that can only keep a frame while drawing it must
        // be told before the last one is drawn.
        keepLastFrame_ = shotBeforeNextFrame(commands, i + 1);
        std::string reason;
        if (!run(command, reason)) {
            error = script.source() + ":" + std::to_string(command.line) + ": " + reason;
            return false;
        }
        if (quit_ || Director::instance().isRunLoopEnded()) break;  // the game may quit itself
    }
    return true;
}

bool ReplayPlayer::run(const ReplayCommand& command, std::string& error) {
    using Kind = ReplayCommand::Kind;
    // May be null; background and foreground then do nothing and still count as successful.
    Application* app = Application::getRunning();
    switch (command.kind) {
        case Kind::Wait: frames(framesFor(command.seconds)); break;
        case Kind::Tap:
            touch(TouchEvent::Code::Began, command.point);
            touch(TouchEvent::Code::Ended, command.point);
            break;
        case Kind::Press: touch(TouchEvent::Code::Began, command.point); break;
        case Kind::Move: touch(TouchEvent::Code::Moved, command.point); break;
        case Kind::Release: touch(TouchEvent::Code::Ended, command.point); break;
        case Kind::Drag: drag(command); break;
        case Kind::Back:
            Director::instance().postInput(InputEvent::key(kKeyBack, false));
            frames(1);
            break;
        case Kind::Tilt:
            tilt_ = Acceleration{command.tilt[0], command.tilt[1], command.tilt[2], 0};
            frames(1);
            break;
        case Kind::Background: if (app) app->enterBackground(); break;
        case Kind::Foreground: if (app) app->enterForeground(); break;
        case Kind::Shot: return hooks_.saveScreenshot(command.file, error);
        case Kind::Dump: return TreeDump::write(Director::instance().getRunningScene(), command.file, error);
        case Kind::Quit: quit_ = true; break;
    }
    return true;
}

void ReplayPlayer::frames(long count) {
    Director& director = Director::instance();
    for (long i = 0; i < count; ++i) {
        // The time comes from the frame count, not from a wall clock, so repeated runs stamp the
        // same readings.
        tilt_.timestamp = double(director.getFrameCount()) * director.getFrameInterval();
        director.postInput(InputEvent::tilt(tilt_));
        // The count reaches zero on the command's last frame. For a tap followed by a shot it goes
        // from 2 to 1 on the press and to 0 on the release, and only the release frame is kept.
        if (--framesLeft_ == 0 && keepLastFrame_ && hooks_.keepNextFrame) hooks_.keepNextFrame();
        hooks_.stepFrame();
    }
}

void ReplayPlayer::touch(TouchEvent::Code phase, const Vec2& designPoint) {
    Director::instance().postInput(InputEvent::touch(phase, 0, designPoint + designOffset()));
    frames(1);
}

// Takes steps + 2 frames: one for the press, one per move and one for the release. With a frame
// interval of 1/60 s, 0.1 s gives 6 moves at t = 1/6 up to 1, so the last move already lies on the
// end point. A zero duration still makes one move.
void ReplayPlayer::drag(const ReplayCommand& command) {
    touch(TouchEvent::Code::Began, command.point);
    long steps = std::max(1L, framesFor(command.seconds));
    for (long k = 1; k <= steps; ++k) {
        float t = float(k) / float(steps);
        touch(TouchEvent::Code::Moved, command.point + (command.end - command.point) * t);
    }
    touch(TouchEvent::Code::Ended, command.end);
}

long ReplayPlayer::framesFor(double seconds) const {
    // Rounds to the nearest frame, so a wait shorter than half an interval runs none.
    return std::lround(seconds / Director::instance().getFrameInterval());
}

// Mirrors the frame counts of run, touch and drag. Change them together, or framesLeft_ reaches
// zero on the wrong frame and a shot saves another picture.
long ReplayPlayer::framesOf(const ReplayCommand& command) const {
    using Kind = ReplayCommand::Kind;
    switch (command.kind) {
        case Kind::Wait: return framesFor(command.seconds);
        case Kind::Tap: return 2;
        case Kind::Press: case Kind::Move: case Kind::Release: case Kind::Back: case Kind::Tilt: return 1;
        case Kind::Drag: return 2 + std::max(1L, framesFor(command.seconds));
        case Kind::Background: case Kind::Foreground: case Kind::Shot: case Kind::Dump: case Kind::Quit: return 0;
    }
    return 0;
}

// Commands that take no frames leave the last drawn frame as it is.
bool ReplayPlayer::shotBeforeNextFrame(const std::vector<ReplayCommand>& commands, std::size_t from) const {
    for (std::size_t i = from; i < commands.size(); ++i) {
        if (commands[i].kind == ReplayCommand::Kind::Shot) return true;
        // A command that draws would replace the picture before any later shot, so the search
        // stops there; a wait that rounds to no frames is passed over.
        if (framesOf(commands[i]) > 0) return false;
    }
    return false;
}

}  // namespace eng
