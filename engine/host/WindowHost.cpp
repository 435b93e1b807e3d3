/*
 * Owns the window, its GL context and the renderer, and runs the frame loop that joins them to the
 * director. Each turn of run polls the events, draws a frame, reads it back if it was asked for,
 * presents it and then paces. Event handling feeds the loop through shared flags: closed_ ends it,
 * and background_ both tells the application and makes pacing sleep. Check ready before using the
 * context, as construction can fail without any other sign.
 */
#include "host/WindowHost.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "director/Director.h"
#include "host/Application.h"
#include "host/HostLaunch.h"
#include "render/Renderer.h"

namespace eng {
namespace {

Size frameSizeOf(const GlContext& context) {
    return {static_cast<float>(context.width()), static_cast<float>(context.height())};
}

}  // namespace

// The order matters: the renderer needs the context's framebuffer, and the director gets only a
// raw pointer to the renderer. Without a context the constructor stops early, and run then returns
// at once.
WindowHost::WindowHost(const Options& options) {
    Director::instance().reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a headless host before us may have forced offscreen
    GlContext::Options gl;
    gl.width = options.width;
    gl.height = options.height;
    gl.window = true;
    gl.title = options.title;
    context_ = GlContext::create(gl);
    if (!context_) return;
    renderer_ = std::make_unique<SceneRenderer>(context_->framebuffer());
    Renderer::getInstance().invalidateFrame();
    Director::instance().getView().setFrameSize(frameSizeOf(*context_));
    Director::instance().setFrameRenderer(renderer_.get());
}

// The body runs before the members are destroyed, so the director is reset and the pool drained
// while the renderer and the GL context still exist.
WindowHost::~WindowHost() {
    Director::instance().reset();
    AutoreleasePool::instance().drain();
}

bool WindowHost::start(const std::function<void()>& initHook) { return launchRunningApplication(initHook); }

void WindowHost::run(long frames) {
    Director& director = Director::instance();
    // A negative count sets no limit. Frames that turn out not to be drawn count towards it too.
    for (long done = 0; ready() && !closed_ && !director.isRunLoopEnded() && (frames < 0 || done < frames); ++done) {
        Uint64 frameStart = SDL_GetTicks64();
        pollEvents();
        // The window may have closed during polling; no further frame is drawn for it.
        if (closed_) break;
        // After a swap the back buffer's pixels are undefined: a frame to keep is always drawn.
        if (keepNext_) Renderer::getInstance().invalidateFrame();
        director.drawFrame();
        if (keepNext_) {
            lastFrame_.reset();  // unless a caller still holds it, its pixels take the new frame
            // Must come before present, because the swap leaves the buffer's pixels undefined.
            lastFrame_ = reader_.read(context_->framebuffer(), 0, 0, context_->width(), context_->height());
            keepNext_ = false;
        }
        const bool drawn = director.wasFrameDrawn();
        if (drawn) context_->present();
        pace(frameStart, drawn);
    }
}

void WindowHost::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
        if (event.type == SDL_APP_WILLENTERBACKGROUND) setBackground(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) setBackground(false);
        // Called after the host's own handling, so on a resize the handler already finds the
        // view's new frame size. It also gets the events that close the window.
        if (handler_) handler_(event);
    }
}

void WindowHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED: setBackground(false); break;
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The context must refresh its size first, since frameSizeOf reads the width and
            // height from it.
            context_->updateSize();
            Director::instance().getView().setFrameSize(frameSizeOf(*context_));
            Renderer::getInstance().invalidateFrame();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: Renderer::getInstance().invalidateFrame(); break;
        default: break;
    }
}

void WindowHost::setBackground(bool background) {
    // Minimising and the system's own background event can both arrive for one change; the
    // application is told only once.
    if (background == background_) return;
    background_ = background;
    Application* application = Application::getRunning();
    if (application == nullptr) return;
    background ? application->enterBackground() : application->enterForeground();
}

// The interval is cut to whole milliseconds, so 1/60 s becomes 16; a frame that took 5 then sleeps
// 11.
void WindowHost::pace(Uint64 frameStart, bool presented) {
    // Vsync normally paces the swap; without it, without a swap or when minimised, sleep out the
    // frame interval.
    auto interval = static_cast<Uint64>(Director::instance().getFrameInterval() * 1000.0);
    Uint64 spent = SDL_GetTicks64() - frameStart;
    if (!presented || !context_->syncsToRefresh() || background_) {
        // The values are unsigned, so without this test a frame slower than the interval would
        // wrap into a huge delay.
        if (spent < interval) SDL_Delay(static_cast<Uint32>(interval - spent));
    }
}

}  // namespace eng
