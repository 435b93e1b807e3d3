/*
 * Translates SDL events into the engine's touches and keys, and keeps the arrow keys as a tilt
 * state that is asked for separately. One SDL event enters map, goes to the handler for its type
 * and comes back as zero or more input events. The pointer handlers end in touch, which converts
 * the pixel to a scene point and keeps the table of live touches. That table decides what follows:
 * it gates mouse moves and releases, supplies free finger ids and lists what a focus loss must
 * cancel.
 */
#include "host/InputMapper.h"

#include <utility>

#include "input/KeyboardListener.h"

namespace eng {
namespace {

bool isBackKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_BACKSPACE || code == SDL_SCANCODE_AC_BACK;
}

}  // namespace

// windowSize divides, so neither side may be zero. A 1024 wide window with a 2048 pixel wide frame
// gives a ratio of 2, and that ratio is kept for the mapper's whole life.
InputMapper::InputMapper(Size windowSize, Size framePixels, PixelToScene toScene)
    : pixelsPerWindowPoint_(framePixels.width / windowSize.width, framePixels.height / windowSize.height),
      framePixels_(framePixels),
      toScene_(std::move(toScene)) {}

std::vector<InputEvent> InputMapper::map(const SDL_Event& event) {
    Out out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: mouseButton(event.button, out); break;
        case SDL_MOUSEMOTION: mouseMotion(event.motion, out); break;
        case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: finger(event.tfinger, out); break;
        case SDL_KEYDOWN: case SDL_KEYUP: key(event.key, out); break;
        case SDL_WINDOWEVENT: window(event.window, out); break;
        default: break;
    }
    return out;
}

// Opposite keys held together cancel out. With right and up held the reading is x 0.1, y 0.5; with
// nothing held it is x 0, y -0.5.
Acceleration InputMapper::tilt() const {
    Acceleration reading;
    reading.x = right_ == left_ ? 0.0 : right_ ? 0.1 : -0.1;
    reading.y = up_ == down_ ? -0.5 : up_ ? 0.5 : -1.5;
    return reading;
}

Vec2 InputMapper::mousePixel(int x, int y) const {
    return {x * pixelsPerWindowPoint_.x, y * pixelsPerWindowPoint_.y};
}

void InputMapper::mouseButton(const SDL_MouseButtonEvent& button, Out& out) {
    // SDL also reports fingers as a mouse; those arrive as finger events already.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // The live table pairs the events: a release whose touch was already cancelled, or a second
    // press, yields nothing.
    bool live = liveTouches_.contains(0);
    if (down && !live) touch(TouchEvent::Code::Began, 0, mousePixel(button.x, button.y), out);
    if (!down && live) touch(TouchEvent::Code::Ended, 0, mousePixel(button.x, button.y), out);
}

void InputMapper::mouseMotion(const SDL_MouseMotionEvent& motion, Out& out) {
    if (motion.which == SDL_TOUCH_MOUSEID || !liveTouches_.contains(0)) return;
    touch(TouchEvent::Code::Moved, 0, mousePixel(motion.x, motion.y), out);
}

void InputMapper::finger(const SDL_TouchFingerEvent& finger, Out& out) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, reported again as a finger
    // SDL gives finger positions as fractions of the window, so 0.5 on a 2048 pixel wide frame is
    // pixel 1024.
    Vec2 pixel(finger.x * framePixels_.width, finger.y * framePixels_.height);
    auto known = fingerIds_.find(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        if (known == fingerIds_.end()) touch(TouchEvent::Code::Began, fingerId(finger.fingerId), pixel, out);
        return;
    }
    if (known == fingerIds_.end()) return;  // its touch was cancelled by a focus loss
    int id = known->second;
    if (finger.type == SDL_FINGERMOTION) {
        touch(TouchEvent::Code::Moved, id, pixel, out);
        return;
    }
    touch(TouchEvent::Code::Ended, id, pixel, out);
    // Erased only after the Ended event is out; the next press of this SDL finger then counts as
    // new.
    fingerIds_.erase(known);
}

// Starts at 1 because 0 belongs to the mouse. With touches 1 and 3 live the next finger gets 2.
// The id is only reserved in liveTouches_ once touch runs with it, so the caller must send Began
// straight away.
int InputMapper::fingerId(SDL_FingerID finger) {
    int id = 1;
    while (liveTouches_.contains(id)) ++id;
    fingerIds_[finger] = id;
    return id;
}

void InputMapper::key(const SDL_KeyboardEvent& key, Out& out) {
    bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP: up_ = down; return;
        case SDL_SCANCODE_DOWN: down_ = down; return;
        case SDL_SCANCODE_LEFT: left_ = down; return;
        case SDL_SCANCODE_RIGHT: right_ = down; return;
        default: break;
    }
    // A phone sends only the release of the back key, once per press.
    if (!down && isBackKey(key.keysym.scancode)) out.push_back(InputEvent::key(kKeyBack, false));
}

void InputMapper::window(const SDL_WindowEvent& window, Out& out) {
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The new size arrives in window coordinates, so it is scaled like a mouse position: a
        // width of 800 at ratio 2 becomes 1600 pixels.
        framePixels_ = {window.data1 * pixelsPerWindowPoint_.x, window.data2 * pixelsPerWindowPoint_.y};
    } else if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        cancelAll(out);
        up_ = down_ = left_ = right_ = false;  // their releases go to another window
    }
}

void InputMapper::touch(TouchEvent::Code phase, int id, const Vec2& pixel, Out& out) {
    Vec2 location = toScene_(pixel);
    if (phase == TouchEvent::Code::Ended)
        liveTouches_.erase(id);
    else
        liveTouches_[id] = location;
    out.push_back(InputEvent::touch(phase, id, location));
}

// Uses the last stored scene points, as there is no pixel to convert here. Clearing fingerIds_ too
// makes later moves and releases of those fingers find no entry and be dropped.
void InputMapper::cancelAll(Out& out) {
    for (const auto& [id, location] : liveTouches_)
        out.push_back(InputEvent::touch(TouchEvent::Code::Cancelled, id, location));
    liveTouches_.clear();
    fingerIds_.clear();
}

}  // namespace eng
