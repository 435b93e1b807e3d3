#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/RefPtr.h"
#include "host/GlContext.h"
#include "host/HeadlessHost.h"
#include "node/Scene.h"
#include "math/Color.h"
#include "render/Image.h"
#include "render/RenderTarget.h"

namespace kit {

// Colours the pixel tests draw with and expect.
namespace colors {
inline constexpr eng::Color4B kBlack{0, 0, 0, 255};
inline constexpr eng::Color4B kWhite{255, 255, 255, 255};
inline constexpr eng::Color4B kRed{255, 0, 0, 255};
inline constexpr eng::Color4B kGreen{0, 255, 0, 255};
inline constexpr eng::Color4B kBlue{0, 0, 255, 255};
inline constexpr eng::Color4B kClear{0, 0, 0, 0};
}  // namespace colors

// A headless GL context for pixel tests of the renderer, a small frame, and pixel reads.
// Scene points map one to one onto frame pixels, origin bottom-left.
class GlHarness {
public:
    explicit GlHarness(int width = 64, int height = 48,
                       eng::GlContext::Backend backend = eng::GlContext::Backend::kSdl);
    ~GlHarness();
    GlHarness(const GlHarness&) = delete;
    GlHarness& operator=(const GlHarness&) = delete;

    bool ready() const { return context_ != nullptr; }
    eng::GlContext& context() { return *context_; }
    eng::RenderTarget screen() const;

    // Queues the frame's start (target + black clear), runs `draw` to queue more, executes it all.
    void drawFrame(const std::function<void()>& draw);
    // A frame pixel, y from the bottom like scene points.
    eng::Color4B pixel(int x, int y) const;
    eng::RefPtr<eng::Image> frame() const;

private:
    std::unique_ptr<eng::GlContext> context_;
};

// The headless host on a small frame whose design size equals it (one scene point = one pixel),
// for pixel tests of scenes.
class SceneHarness {
public:
    explicit SceneHarness(int width = 64, int height = 48);
    bool ready() const { return host_.ready(); }
    eng::HeadlessHost& host() { return host_; }
    // Runs a scene holding `content` and draws one frame.
    eng::Scene* show(eng::Node* content);
    void step(int frames = 1) { host_.step(frames); }
    // A frame pixel, y from the bottom like scene points.
    eng::Color4B pixel(int x, int y) const;

private:
    eng::HeadlessHost host_;
};

// A width x height RGBA picture whose every pixel is `paint(x, y)` (y from the top, as rows go).
eng::Image* makePicture(int width, int height, const std::function<eng::Color4B(int x, int y)>& paint);
// One colour all over.
eng::Image* makePicture(int width, int height, eng::Color4B color);
// Opaque, each pixel unlike its neighbours: any pixel drawn wrongly over it shows.
eng::Image* makeDetailedPicture(int width, int height);

}  // namespace kit
