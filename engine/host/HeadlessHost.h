#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "host/GlContext.h"
#include "render/Image.h"
#include "render/PixelReader.h"
#include "render/SceneRenderer.h"

namespace eng {

class Director;

// Runs the engine with no window on a real GL ES context and a fixed clock of exactly one frame
// interval a frame. SDL's offscreen video driver first, EGL surfaceless when that fails.
// One at a time: it owns the director's run from construction to destruction.
class HeadlessHost {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        std::string assetRoot;     // empty = keep the search paths as they are
        std::string writablePath;  // empty = the default
    };

    explicit HeadlessHost(const Options& options);
    HeadlessHost() : HeadlessHost(Options{}) {}
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    bool ready() const { return context_ != nullptr; }
    GlContext& context() { return *context_; }
    const GlContext& context() const { return *context_; }
    Director& director();

    // Runs `initHook` (if any) once, then the running application's launch; false when there is
    // no application or its launch fails.
    bool start(const std::function<void()>& initHook = {});
    void step(int frames = 1);
    // Seconds rounded to whole frames.
    void advance(double seconds);
    void enterBackground();
    void enterForeground();
    // The last drawn frame, rows top first; a frame still held from an earlier call is never
    // changed by a later one.
    RefPtr<Image> readFrame() const;

private:
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<SceneRenderer> renderer_;
    mutable PixelReader reader_;  // reading back changes no drawn state
};

}  // namespace eng
