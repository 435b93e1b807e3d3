/*
 * Provides two ways to draw without a window and read the pixels back. GlHarness owns a bare GL
 * context and sends a draw callback through the renderer, while SceneHarness runs a whole scene in
 * a headless host. The picture makers at the end supply test images with known contents.
 */
#include "kit/GlHarness.h"

#include <GLES2/gl2.h>

#include <vector>

#include "base/AutoreleasePool.h"
#include "director/Director.h"
#include "render/ReadPixels.h"
#include "render/Renderer.h"

namespace kit {
namespace {

eng::HeadlessHost::Options frameOf(int width, int height) {
    eng::HeadlessHost::Options options;
    options.width = width;
    options.height = height;
    return options;
}

// GL counts y from the bottom row upwards. The framebuffer stays bound afterwards, so code that
// follows must bind the one it needs.
eng::Color4B readPixel(unsigned framebuffer, int x, int y) {
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

GlHarness::GlHarness(int width, int height, eng::GlContext::Backend backend) {
    eng::GlContext::Options options;
    options.width = width;
    options.height = height;
    options.backend = backend;
    context_ = eng::GlContext::create(options);
}

// Members are destroyed after this body, so the pooled objects go while the GL context still
// exists.
GlHarness::~GlHarness() { eng::AutoreleasePool::instance().drain(); }

eng::RenderTarget GlHarness::screen() const {
    eng::RenderTarget target;
    target.framebuffer = context_->framebuffer();
    target.width = context_->width();
    target.height = context_->height();
    target.area = {static_cast<float>(target.width), static_cast<float>(target.height)};
    return target;
}

// The clear comes first, so nothing from an earlier frame shows through. The frame can be read
// only after execute() at the end has run the queued work.
void GlHarness::drawFrame(const std::function<void()>& draw) {
    eng::Renderer& renderer = eng::Renderer::getInstance();
    renderer.pushTarget(screen());
    renderer.clear({0, 0, 0, 1});
    draw();
    renderer.popTarget();
    renderer.execute();
}

eng::Color4B GlHarness::pixel(int x, int y) const { return readPixel(context_->framebuffer(), x, y); }

eng::RefPtr<eng::Image> GlHarness::frame() const {
    return eng::readPixels(context_->framebuffer(), 0, 0, context_->width(), context_->height());
}

SceneHarness::SceneHarness(int width, int height) : host_(frameOf(width, height)) {
    // The design size equals the frame size, so one scene unit is one pixel and a test can use the
    // same numbers for both.
    host_.director().getView().setDesignResolution({static_cast<float>(width), static_cast<float>(height)});
}

eng::Scene* SceneHarness::show(eng::Node* content) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(content);
    host_.director().runFirstScene(scene);
    host_.step();
    return scene;
}

eng::Color4B SceneHarness::pixel(int x, int y) const { return readPixel(host_.context().framebuffer(), x, y); }

eng::Image* makePicture(int width, int height, const std::function<eng::Color4B(int x, int y)>& paint) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows are stored one after another from y = 0, with four bytes per pixel; an 8x6 picture
    // takes 192 bytes.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            eng::Color4B c = paint(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    eng::Image* image = eng::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height, 8, false);
    return image;
}

eng::Image* makePicture(int width, int height, eng::Color4B color) {
    return makePicture(width, height, [color](int, int) { return color; });
}

eng::Image* makeDetailedPicture(int width, int height) {
    return makePicture(width, height, [](int x, int y) {
        // Red depends only on x and green only on y, so a shifted or flipped picture is noticed.
        // The casts wrap at 256: x = 37 gives 259, stored as 3. As 7 and 5 are odd, a red or green
        // value repeats only after 256 pixels.
        return eng::Color4B{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                            static_cast<std::uint8_t>((x ^ y) * 3), 255};
    });
}

}  // namespace kit
