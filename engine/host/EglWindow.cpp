/*
 * Puts an OpenGL ES 2.0 context on an existing SDL window through EGL. create() goes from the
 * window's X11 handles to an EGL display, then to a configuration with the window's visual, then
 * to the context and surface, and returns null at the first step that fails. The object owns the
 * context and the surface but not the window, which must outlive it.
 */
#include "host/EglWindow.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <vector>

#include "base/Log.h"

namespace eng {
namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
    VisualID visual = 0;
};

bool x11WindowOf(SDL_Window* window, X11Window& x11) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
    x11 = {info.info.x11.display, info.info.x11.window, XVisualIDFromVisual(attributes.visual)};
    return true;
}

EGLDisplay displayFor(Display* x11) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_X11_EXT, x11, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return EGL_NO_DISPLAY;
    return display;
}

// A window surface can only be made with a configuration of the window's own visual.
EGLConfig configFor(EGLDisplay display, VisualID visual, bool stencil) {
    // The sizes are minimums, so a stencil size of 0 also matches configurations that have a
    // stencil.
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_WINDOW_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                             EGL_STENCIL_SIZE, stencil ? 8 : 0, EGL_NONE};
    EGLint count = 0;
    // With no array given, this call only counts the matches; the second one fills the array sized
    // from that count.
    if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count == 0) return nullptr;
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display, wanted, configs.data(), count, &count);
    // eglChooseConfig ignores a native visual given among the wanted attributes, so the match is
    // made by hand.
    for (EGLConfig config : configs) {
        EGLint id = 0;
        if (eglGetConfigAttrib(display, config, EGL_NATIVE_VISUAL_ID, &id) && static_cast<VisualID>(id) == visual)
            return config;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<EglWindow> EglWindow::create(SDL_Window* window, bool stencil) {
    X11Window x11;
    if (!x11WindowOf(window, x11)) return nullptr;
    // make_unique cannot reach the private constructor. From here on, an early return runs the
    // destructor, which copes with a partly built object.
    std::unique_ptr<EglWindow> egl(new EglWindow());
    egl->display_ = displayFor(x11.display);
    if (egl->display_ == EGL_NO_DISPLAY) {
        eng::log("cannot open an EGL display on the window's X server");
        return nullptr;
    }
    EGLConfig config = configFor(egl->display_, x11.visual, stencil);
    if (config == nullptr) {
        eng::log("no EGL configuration for OpenGL ES 2.0 on the window's visual");
        return nullptr;
    }
    if (!egl->makeContext(config, x11.window)) return nullptr;
    return egl;
}

// On failure, whatever was made stays in the fields for the destructor to free.
bool EglWindow::makeContext(void* config, unsigned long nativeWindow) {
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    surface_ = eglCreateWindowSurface(display_, config, static_cast<EGLNativeWindowType>(nativeWindow), nullptr);
    if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE ||
        !eglMakeCurrent(display_, surface_, surface_, context_)) {
        eng::log("cannot make an OpenGL ES 2.0 context on the window");
        return false;
    }
    eglGetConfigAttrib(display_, config, EGL_MAX_SWAP_INTERVAL, &longestSwapInterval_);
    return true;
}

EglWindow::~EglWindow() {
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first. The display is not terminated, because other contexts in the process may share it.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
}

// EGL clamps the interval to the configuration's maximum without an error, so with a maximum of 0
// the call could succeed and still not wait.
bool EglWindow::syncToRefresh() { return longestSwapInterval_ >= 1 && eglSwapInterval(display_, 1); }

void EglWindow::present() { eglSwapBuffers(display_, surface_); }

}  // namespace eng
