#include "host/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "host/EglWindow.h"
#include "host/RasteriserThreads.h"
#include "render/ProgramCache.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {
namespace {

// The video subsystem is restarted only to change driver (no driver asked for = any but the
// offscreen one).
bool startVideo(const char* wantedDriver) {
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    bool fits = current != nullptr && SDL_strcmp(current, wantedDriver != nullptr ? wantedDriver : "offscreen") == 0;
    if (wantedDriver == nullptr ? current != nullptr && !fits : fits) return true;
    if (current != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        eng::log("cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    return true;
}

// The GL driver stays loaded for the life of the process: unloading it (SDL does at video quit and
// when its last GL window goes, EGL at terminate) costs a reload for every context and hides the
// driver's own allocations from leak checks. Our own hold on SDL's library keeps it.
bool holdSdlGl() {
    if (SDL_GL_LoadLibrary(nullptr) == 0) return true;
    eng::log("cannot load the GL library: %s", SDL_GetError());
    return false;
}

bool onX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && SDL_strcmp(driver, "x11") == 0;
}

// The software rasteriser starts one thread per core, which on a small frame only spends more CPU
// for the same frame time. The variable is read by that driver alone, once a process (the first
// frame's size decides), and only when the user left it unset, so a GPU driver or the user's own
// choice is untouched.
void capSoftwareRasteriserThreads(int width, int height) {
    const int threads = rasteriserThreadsFor(width, height, SDL_GetCPUCount());
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::create(const Options& options) {
    capSoftwareRasteriserThreads(options.width, options.height);
    std::unique_ptr<GlContext> context(new GlContext());
    context->backend_ = options.backend;
    bool made = options.backend == Backend::kSdl ? context->createSdl(options) : context->createEgl(options);
    if (!made) return nullptr;
    glDisable(GL_DEPTH_TEST);
    return context;
}

bool GlContext::createSdl(const Options& options) {
    if (!startVideo(SDL_GetHint(SDL_HINT_VIDEODRIVER))) return false;
    if (options.window && onX11() && createEglWindow(options)) return true;
    if (!holdSdlGl()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_ == nullptr) {
        eng::log("cannot open a window: %s", SDL_GetError());
        return false;
    }
    sdlContext_ = SDL_GL_CreateContext(window_);
    if (sdlContext_ == nullptr) {
        eng::log("cannot make an OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    syncsToRefresh_ = options.window && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
    updateSize();
    return true;
}

// Loading the GL driver is most of start-up: a window made without SDL's GL is shown first and
// gets its context through EGL on its X11 drawable after.
bool GlContext::createEglWindow(const Options& options) {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) eglWindow_ = EglWindow::create(window_, true);
    if (eglWindow_ == nullptr) {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        window_ = nullptr;
        eng::log("no EGL context on a plain window, making one through SDL");
        return false;
    }
    syncsToRefresh_ = eglWindow_->syncToRefresh();
    updateSize();
    return true;
}

bool GlContext::createEgl(const Options& options) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getPlatformDisplay != nullptr
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        eng::log("cannot open a surfaceless EGL display");
        return false;
    }
    eglDisplay_ = display;
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    eglBindAPI(EGL_OPENGL_ES_API);
    if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found == 0) {
        eng::log("no EGL configuration for OpenGL ES 2.0");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    eglContext_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (eglContext_ == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext_)) {
        eng::log("cannot make a surfaceless OpenGL ES 2.0 context");
        return false;
    }
    width_ = options.width;
    height_ = options.height;
    return createOwnFramebuffer();
}

bool GlContext::createOwnFramebuffer() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    eng::log("the offscreen framebuffer is incomplete");
    return false;
}

GlContext::~GlContext() {
    // Everything that holds GL objects lets them go while the context is still current.
    TextureCache::getInstance().removeAllTextures();
    ProgramCache::getInstance().removeAllPrograms();
    Renderer::getInstance().releaseGlResources();
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_ != 0) glDeleteRenderbuffers(1, &colorBuffer_);
    if (stencilBuffer_ != 0) glDeleteRenderbuffers(1, &stencilBuffer_);
    if (eglContext_ != nullptr) {
        eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(eglDisplay_, eglContext_);
    }
    eglWindow_.reset();
    if (sdlContext_ != nullptr) SDL_GL_DeleteContext(sdlContext_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void GlContext::updateSize() {
    if (window_ == nullptr) return;
    if (eglWindow_ != nullptr) {
        SDL_GetWindowSizeInPixels(window_, &width_, &height_);
    } else {
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
    }
}

void GlContext::present() {
    if (eglWindow_ != nullptr) {
        eglWindow_->present();
    } else if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

}  // namespace eng
