#include "host/InputMapper.h"

#include <utility>

#include "input/KeyboardListener.h"

namespace eng {
namespace {

bool isBackKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_BACKSPACE || code == SDL_SCANCODE_AC_BACK;
}

HostCommand input(const InputEvent& event) {
    HostCommand command;
    command.input = event;
    return command;
}

HostCommand hostOnly(HostCommand::Kind kind) {
    HostCommand command;
    command.kind = kind;
    return command;
}

}  // namespace

InputMapper::InputMapper(Size windowSize, Size framePixels, PixelToScene toScene)
    : windowSize_(windowSize), framePixels_(framePixels), toScene_(std::move(toScene)) {}

std::vector<HostCommand> InputMapper::map(const SDL_Event& event) {
    std::vector<HostCommand> out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: mouseButton(event.button, out); break;
        case SDL_MOUSEMOTION: mouseMotion(event.motion, out); break;
        case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: finger(event.tfinger, out); break;
        case SDL_KEYDOWN: case SDL_KEYUP: key(event.key, out); break;
        case SDL_WINDOWEVENT: window(event.window, out); break;
        case SDL_APP_WILLENTERBACKGROUND: goBackground(true, out); break;
        case SDL_APP_DIDENTERFOREGROUND: goBackground(false, out); break;
        case SDL_QUIT: out.push_back(hostOnly(HostCommand::Kind::Quit)); break;
        default: break;
    }
    return out;
}

Acceleration InputMapper::tilt() const {
    Acceleration reading;
    reading.x = right_ == left_ ? 0.0 : right_ ? 0.1 : -0.1;
    reading.y = up_ == down_ ? -0.5 : up_ ? 0.5 : -1.5;
    return reading;
}

void InputMapper::mouseButton(const SDL_MouseButtonEvent& button, std::vector<HostCommand>& out) {
    // SDL also reports fingers as a mouse; those arrive as finger events already.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Vec2 pixel(button.x * framePixels_.width / windowSize_.width, button.y * framePixels_.height / windowSize_.height);
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    bool live = liveTouches_.contains(0);
    if (down && !live) touch(TouchEvent::Code::Began, 0, pixel, out);
    if (!down && live) touch(TouchEvent::Code::Ended, 0, pixel, out);
}

void InputMapper::mouseMotion(const SDL_MouseMotionEvent& motion, std::vector<HostCommand>& out) {
    if (motion.which == SDL_TOUCH_MOUSEID || !liveTouches_.contains(0)) return;
    Vec2 pixel(motion.x * framePixels_.width / windowSize_.width, motion.y * framePixels_.height / windowSize_.height);
    touch(TouchEvent::Code::Moved, 0, pixel, out);
}

void InputMapper::finger(const SDL_TouchFingerEvent& finger, std::vector<HostCommand>& out) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, reported again as a finger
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
    fingerIds_.erase(known);
}

int InputMapper::fingerId(SDL_FingerID finger) {
    int id = 1;
    while (liveTouches_.contains(id)) ++id;
    fingerIds_[finger] = id;
    return id;
}

void InputMapper::key(const SDL_KeyboardEvent& key, std::vector<HostCommand>& out) {
    bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP: up_ = down; return;
        case SDL_SCANCODE_DOWN: down_ = down; return;
        case SDL_SCANCODE_LEFT: left_ = down; return;
        case SDL_SCANCODE_RIGHT: right_ = down; return;
        default: break;
    }
    // A phone sends only the release of the back key, once per press.
    if (!down && isBackKey(key.keysym.scancode)) out.push_back(input(InputEvent::key(kKeyBack, false)));
}

void InputMapper::window(const SDL_WindowEvent& window, std::vector<HostCommand>& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelAll(out);
            up_ = down_ = left_ = right_ = false;  // their releases go to another window
            break;
        case SDL_WINDOWEVENT_MINIMIZED: goBackground(true, out); break;
        case SDL_WINDOWEVENT_RESTORED: goBackground(false, out); break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back(hostOnly(HostCommand::Kind::Quit)); break;
        default: break;
    }
}

void InputMapper::touch(TouchEvent::Code phase, int id, const Vec2& pixel, std::vector<HostCommand>& out) {
    Vec2 location = toScene_(pixel);
    if (phase == TouchEvent::Code::Ended)
        liveTouches_.erase(id);
    else
        liveTouches_[id] = location;
    out.push_back(input(InputEvent::touch(phase, id, location)));
}

void InputMapper::cancelAll(std::vector<HostCommand>& out) {
    for (const auto& [id, location] : liveTouches_)
        out.push_back(input(InputEvent::touch(TouchEvent::Code::Cancelled, id, location)));
    liveTouches_.clear();
    fingerIds_.clear();
}

void InputMapper::goBackground(bool background, std::vector<HostCommand>& out) {
    // Restore also follows an un-maximise, and Android reports both window and app events.
    if (background == background_) return;
    background_ = background;
    out.push_back(hostOnly(background ? HostCommand::Kind::Background : HostCommand::Kind::Foreground));
}

}  // namespace eng
