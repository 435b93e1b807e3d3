#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class EglWindow;

// A current OpenGL ES 2.0 context with an 8-bit stencil and no depth, for both hosts.
// Through SDL (a window, or the offscreen video driver), or EGL surfaceless with a framebuffer of
// its own (surfaceless contexts have none by default). A window on X11 is shown before the GL
// driver loads, its context made through EGL (see EglWindow).
class GlContext {
public:
    enum class Backend { kSdl, kEglSurfaceless };
    struct Options {
        int width = 1024;
        int height = 768;
        Backend backend = Backend::kSdl;
        // SDL only: a shown, resizable window with this title and vsync.
        bool window = false;
        std::string title = "My Game";
    };

    // Null, with a log line saying why, when no context can be made.
    static std::unique_ptr<GlContext> create(const Options& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    Backend backend() const { return backend_; }
    // Size of the drawable in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Asks the window for its drawable size again (after a resize).
    void updateSize();
    // Where frames are drawn: 0, or the own framebuffer when surfaceless.
    unsigned framebuffer() const { return framebuffer_; }
    SDL_Window* window() const { return window_; }
    // Shows the frame (window); nothing to do offscreen.
    void present();
    // True when presenting waits for the display's refresh (a window with vsync).
    bool syncsToRefresh() const { return syncsToRefresh_; }

private:
    GlContext() = default;
    bool createSdl(const Options& options);
    bool createEglWindow(const Options& options);
    bool createEgl(const Options& options);
    bool createOwnFramebuffer();

    Backend backend_ = Backend::kSdl;
    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<EglWindow> eglWindow_;
    bool syncsToRefresh_ = false;
    void* sdlContext_ = nullptr;
    void* eglDisplay_ = nullptr;
    void* eglContext_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

}  // namespace eng
