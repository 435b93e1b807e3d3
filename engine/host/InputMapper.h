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

// Turns desktop events into what a phone would deliver: the left mouse button is touch 0,
// fingers are touches 1, 2, ... (the lowest free id), focus loss cancels every live touch,
// Escape, Backspace and the system back key give one released back key per press, and the arrow
// keys tilt. (The window host itself handles minimise, restore and close.)
class InputMapper {
public:
    // Window pixels (measured from the top) to scene points.
    using PixelToScene = std::function<Vec2(const Vec2& pixel)>;

    // windowSize is in SDL window coordinates, framePixels the drawable size; mouse positions
    // are scaled from one to the other, finger positions (fractions) onto the frame.
    InputMapper(Size windowSize, Size framePixels, PixelToScene toScene);

    std::vector<InputEvent> map(const SDL_Event& event);

    // The reading the arrow keys hold now; the host sends it every frame.
    Acceleration tilt() const;

private:
    using Out = std::vector<InputEvent>;
    void mouseButton(const SDL_MouseButtonEvent& button, Out& out);
    void mouseMotion(const SDL_MouseMotionEvent& motion, Out& out);
    void finger(const SDL_TouchFingerEvent& finger, Out& out);
    void key(const SDL_KeyboardEvent& key, Out& out);
    void window(const SDL_WindowEvent& window, Out& out);
    void touch(TouchEvent::Code phase, int id, const Vec2& pixel, Out& out);
    void cancelAll(Out& out);
    int fingerId(SDL_FingerID finger);
    Vec2 mousePixel(int x, int y) const;

    Vec2 pixelsPerWindowPoint_;  // above 1 on high-density screens
    Size framePixels_;
    PixelToScene toScene_;
    std::map<int, Vec2> liveTouches_;            // id -> last scene point
    std::map<SDL_FingerID, int> fingerIds_;      // SDL finger -> touch id
    bool up_ = false, down_ = false, left_ = false, right_ = false;
};

}  // namespace eng
