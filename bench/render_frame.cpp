// Frame cost of the scene graph against the bare renderer drawing the same quads, and the cost of
// reading a whole canvas or frame back.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "director/Director.h"
#include "host/HeadlessHost.h"
#include "kit/GlHarness.h"
#include "render/Renderer.h"
#include "sprite/RenderTexture.h"
#include "sprite/Sprite.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

eng::HeadlessHost::Options frame() {
    eng::HeadlessHost::Options options;
    options.width = kWidth;
    options.height = kHeight;
    return options;
}

eng::Vec2 placeOf(int i, int frameNumber) {
    return {static_cast<float>((i * 37 + frameNumber) % kWidth), static_cast<float>((i * 91) % kHeight)};
}

// N sprites of one small picture, each moved every frame by a per-frame update.
void SceneFrame(benchmark::State& state) {
    eng::HeadlessHost host(frame());
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::create(*kit::makePicture(32, 32, kit::colors::kRed));
    eng::Scene* scene = eng::Scene::create();
    auto count = static_cast<int>(state.range(0));
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(eng::Sprite::createWithTexture(texture.get()));
        scene->addChild(sprites.back());
    }
    int frameNumber = 0;
    scene->schedule([&](float) {
        ++frameNumber;
        for (int i = 0; i < count; ++i) sprites[static_cast<std::size_t>(i)]->setPosition(placeOf(i, frameNumber));
    }, "move");
    host.director().runFirstScene(scene);
    host.step(2);
    for (auto _ : state) {
        host.step();
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(eng::Renderer::getInstance().lastDrawCalls());
}
BENCHMARK(SceneFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same quads straight into the renderer: the floor the scene graph is measured against.
void BareQuads(benchmark::State& state) {
    kit::GlHarness gl(kWidth, kHeight);
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::create(*kit::makePicture(32, 32, kit::colors::kRed));
    auto count = static_cast<int>(state.range(0));
    std::vector<eng::SpriteQuad> quads(static_cast<std::size_t>(count));
    int frameNumber = 0;
    for (auto _ : state) {
        ++frameNumber;
        for (int i = 0; i < count; ++i) {
            eng::Vec2 p = placeOf(i, frameNumber);
            quads[static_cast<std::size_t>(i)] = eng::SpriteQuad::make(
                {p.x - 16, p.y - 16, 32, 32}, eng::AffineTransform::identity(), kit::colors::kWhite);
        }
        gl.drawFrame([&] {
            eng::Renderer::getInstance().drawQuads(quads.data(), quads.size(), texture.get(),
                                                   eng::BlendFunc::premultiplied());
        });
        glFinish();
    }
}
BENCHMARK(BareQuads)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A frame filled once over by one picture, by the kind of pixel it fills: the clear alone, an opaque
// picture and a half-transparent one drawn texel for texel, and the half-transparent one half a
// pixel off, which samples four texels a pixel. A screen's frame costs about the sum of its pixels'
// kinds; process CPU, the rasteriser's threads too.
struct Fill {
    float offset;
    int alpha;  // none: the clear alone
};

void FillKind(benchmark::State& state, Fill fill) {
    kit::GlHarness gl(kWidth, kHeight);
    const auto alpha = static_cast<std::uint8_t>(std::max(fill.alpha, 0));
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::create(*kit::makePicture(kWidth, kHeight, [&](int x, int y) {
        return eng::Color4B{static_cast<std::uint8_t>(x % (alpha + 1)), static_cast<std::uint8_t>(y % (alpha + 1)),
                            alpha, alpha};
    }));
    const eng::SpriteQuad quad = eng::SpriteQuad::make({fill.offset, fill.offset, kWidth, kHeight},
                                                       eng::AffineTransform::identity(), kit::colors::kWhite);
    const eng::BlendFunc blend = fill.alpha == 255 ? eng::BlendFunc::opaque() : eng::BlendFunc::premultiplied();
    for (auto _ : state) {
        gl.drawFrame([&] {
            if (fill.alpha >= 0) eng::Renderer::getInstance().drawQuads(&quad, 1, texture.get(), blend);
        });
        glFinish();
    }
}
BENCHMARK_CAPTURE(FillKind, clear_only, Fill{0, -1})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FillKind, opaque, Fill{0, 255})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FillKind, blended, Fill{0, 128})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FillKind, blended_half_pixel_off, Fill{0.5f, 128})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Reading back 1024 x 768: a canvas and the host's frame, each as the engine does it (a picture,
// rows upright) and by glReadPixels alone into a buffer kept across reads (the floor).
void CanvasReadBack(benchmark::State& state) {
    eng::HeadlessHost host(frame());
    eng::RefPtr<eng::RenderTexture> canvas = eng::RenderTexture::create(kWidth, kHeight);
    for (auto _ : state) benchmark::DoNotOptimize(canvas->newImage());
}
BENCHMARK(CanvasReadBack)->Unit(benchmark::kMillisecond);

void FrameReadBack(benchmark::State& state) {
    eng::HeadlessHost host(frame());
    for (auto _ : state) benchmark::DoNotOptimize(host.readFrame());
}
BENCHMARK(FrameReadBack)->Unit(benchmark::kMillisecond);

void readBare(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (auto _ : state) {
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BareCanvasReadBack(benchmark::State& state) {
    eng::HeadlessHost host(frame());
    eng::RefPtr<eng::RenderTexture> canvas = eng::RenderTexture::create(kWidth, kHeight);
    canvas->begin();
    eng::Renderer::getInstance().execute();  // binds the canvas's framebuffer: begin only queues it
    readBare(state);
    canvas->end();
    eng::Renderer::getInstance().execute();
}
BENCHMARK(BareCanvasReadBack)->Unit(benchmark::kMillisecond);

void BareFrameReadBack(benchmark::State& state) {
    eng::HeadlessHost host(frame());  // its framebuffer is bound as made
    readBare(state);
}
BENCHMARK(BareFrameReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
