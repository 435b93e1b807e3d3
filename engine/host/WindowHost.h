#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "host/GlContext.h"
#include "render/Image.h"
#include "render/PixelReader.h"
#include "render/SceneRenderer.h"

namespace eng {

// Runs the engine in an SDL window: a GL ES 2.0 context with an 8-bit stencil, vsync pacing the
// fixed frame step. Minimise/restore send the application to the background and back; closing
// ends the run. Every event is also handed to the event handler (the input mapping lives there).
class WindowHost {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        std::string title = "My Game";
    };
    using EventHandler = std::function<void(const SDL_Event&)>;

    explicit WindowHost(const Options& options);
    WindowHost() : WindowHost(Options{}) {}
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    bool ready() const { return context_ != nullptr; }
    GlContext& context() { return *context_; }
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    // Runs `initHook` (if any) once, then the running application's launch; false when there is
    // no application or its launch fails.
    bool start(const std::function<void()>& initHook = {});
    // Frames until the window closes or the run loop is ended; at most `frames` when >= 0.
    void run(long frames = -1);
    // True once the window was closed (or the system asked the program to quit).
    bool closed() const { return closed_; }
    // The next frame drawn is read back before it is shown (a shown window's buffer is
    // undefined) and becomes lastFrame(). Reading back costs time, so only frames asked for are.
    void keepNextFrame() { keepNext_ = true; }
    // The last frame kept; null before one was. Rows top first.
    RefPtr<Image> lastFrame() const { return lastFrame_; }

private:
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setBackground(bool background);
    void pace(Uint64 frameStart, bool presented);

    std::unique_ptr<GlContext> context_;
    std::unique_ptr<SceneRenderer> renderer_;
    EventHandler handler_;
    PixelReader reader_;
    RefPtr<Image> lastFrame_;
    bool closed_ = false;
    bool background_ = false;
    bool keepNext_ = false;
};

}  // namespace eng
