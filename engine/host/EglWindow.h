#pragma once

#include <memory>

struct SDL_Window;

namespace eng {

// An OpenGL ES 2.0 context drawing into an SDL window made without SDL's GL support, through EGL
// on the window's X11 drawable. Such a window is shown at once; the GL driver loads after it.
// X11 only: elsewhere (and when EGL offers nothing for the window's visual) there is none.
class EglWindow {
public:
    // Null, with a log line saying why, when no context can be made on the window.
    static std::unique_ptr<EglWindow> create(SDL_Window* window, bool stencil);
    ~EglWindow();
    EglWindow(const EglWindow&) = delete;
    EglWindow& operator=(const EglWindow&) = delete;

    // Asks for one swap per display refresh; false when the driver cannot wait for it.
    bool syncToRefresh();
    void present();

private:
    EglWindow() = default;
    bool makeContext(void* config, unsigned long nativeWindow);

    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int longestSwapInterval_ = 0;
};

}  // namespace eng
