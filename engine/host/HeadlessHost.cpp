/*
 * Drives the director frame by frame without a window. The constructor resets the director, sets
 * the paths, makes a context and hands over a renderer that draws into the context's framebuffer;
 * start() then launches the application, step() and advance() draw, and readFrame() reads the
 * result back. If no context can be made the host is not ready: step() draws nothing and
 * readFrame() returns an empty pointer.
 */
#include "host/HeadlessHost.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cmath>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "director/Director.h"
#include "host/Application.h"
#include "host/HostLaunch.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"

namespace eng {
namespace {

std::unique_ptr<GlContext> offscreenContext(int width, int height) {
    GlContext::Options options;
    options.width = width;
    options.height = height;
    // Override priority beats a driver named in the environment, and GlContext picks the driver to
    // start from this hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (auto context = GlContext::create(options)) return context;
    eng::log("headless: SDL offscreen video failed, using EGL surfaceless");
    options.backend = GlContext::Backend::kEglSurfaceless;
    return GlContext::create(options);
}

}  // namespace

HeadlessHost::HeadlessHost(const Options& options) {
    Director::instance().reset();
    if (!options.assetRoot.empty()) FileUtils::instance().setAssetRoot(options.assetRoot);
    if (!options.writablePath.empty()) FileUtils::instance().setWritablePath(options.writablePath);
    context_ = offscreenContext(options.width, options.height);
    if (!context_) return;
    renderer_ = std::make_unique<SceneRenderer>(context_->framebuffer());
    Renderer::getInstance().invalidateFrame();
    Director& director = Director::instance();
    director.getView().setFrameSize({static_cast<float>(context_->width()), static_cast<float>(context_->height())});
    director.setFrameRenderer(renderer_.get());
}

HeadlessHost::~HeadlessHost() {
    // This body runs before the members are destroyed, so the context and the renderer still exist
    // during the reset and the drain.
    Director::instance().reset();
    AutoreleasePool::instance().drain();
}

Director& HeadlessHost::director() { return Director::instance(); }

bool HeadlessHost::start(const std::function<void()>& initHook) { return launchRunningApplication(initHook); }

void HeadlessHost::step(int frames) {
    for (int i = 0; i < frames && ready(); ++i) {
        Director::instance().drawFrame();
        // Nothing paces an offscreen frame: without the wait the loop runs ahead of the rasteriser
        // and every queued frame holds its memory.
        glFinish();
    }
}

void HeadlessHost::advance(double seconds) {
    // Rounds to the nearest frame: at an interval of 1/60, 0.51 seconds is 30.6 frames and runs
    // 31, while less than half a frame runs none.
    step(static_cast<int>(std::lround(seconds / Director::instance().getFrameInterval())));
}

void HeadlessHost::enterBackground() {
    if (Application* application = Application::getRunning()) application->enterBackground();
}

void HeadlessHost::enterForeground() {
    if (Application* application = Application::getRunning()) application->enterForeground();
}

RefPtr<Image> HeadlessHost::readFrame() const {
    if (!ready()) return {};
    return reader_.read(context_->framebuffer(), 0, 0, context_->width(), context_->height());
}

}  // namespace eng
