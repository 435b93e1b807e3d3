#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "input/Acceleration.h"
#include "input/InputEvent.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace eng {

// What one window event asks of the game.
struct HostCommand {
    enum class Kind { Input, Background, Foreground, Quit };

    Kind kind = Kind::Input;
    InputEvent input;  // for Kind::Input
};

// Turns desktop events into what a phone would deliver: the left mouse button is touch 0,
// fingers are touches 1, 2, ... (the lowest free id), focus loss cancels every live touch,
// Escape, Backspace and the system back key give one released back key per press, the arrow
// keys tilt, minimise/restore go to the background and back, closing the window quits.
class InputMapper {
public:
    // Window pixels (measured from the top) to scene points.
    using PixelToScene = std::function<Vec2(const Vec2& pixel)>;

    // windowSize is in SDL window coordinates, framePixels the drawable size; mouse positions
    // are scaled from one to the other, finger positions (fractions) onto the frame.
    InputMapper(Size windowSize, Size framePixels, PixelToScene toScene);

    std::vector<HostCommand> map(const SDL_Event& event);

    // The reading the arrow keys hold now; the host sends it every frame.
    Acceleration tilt() const;

private:
    void mouseButton(const SDL_MouseButtonEvent& button, std::vector<HostCommand>& out);
    void mouseMotion(const SDL_MouseMotionEvent& motion, std::vector<HostCommand>& out);
    void finger(const SDL_TouchFingerEvent& finger, std::vector<HostCommand>& out);
    void key(const SDL_KeyboardEvent& key, std::vector<HostCommand>& out);
    void window(const SDL_WindowEvent& window, std::vector<HostCommand>& out);
    void touch(TouchEvent::Code phase, int id, const Vec2& pixel, std::vector<HostCommand>& out);
    void cancelAll(std::vector<HostCommand>& out);
    void goBackground(bool background, std::vector<HostCommand>& out);
    int fingerId(SDL_FingerID finger);

    Size windowSize_;
    Size framePixels_;
    PixelToScene toScene_;
    std::map<int, Vec2> liveTouches_;            // id -> last scene point
    std::map<SDL_FingerID, int> fingerIds_;      // SDL finger -> touch id
    bool up_ = false, down_ = false, left_ = false, right_ = false;
    bool background_ = false;
};

}  // namespace eng
