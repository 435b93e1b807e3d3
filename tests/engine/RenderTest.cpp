/*
 * Checks the drawing layer on real GL contexts: the command queue, blending, batching, shader
 * programs, texture sampling and the texture cache. Most tests make small pictures with
 * makePicture, draw them through drawRect within a frame of the harness, and read single pixels
 * back. Drawing calls only fill the renderer's queue, and GL sees them when the queue runs, so
 * several tests change state in between and check what was captured. The renderer and both caches
 * are singletons.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/GlError.h"
#include "render/ProgramCache.h"
#include "render/ProgramState.h"
#include "render/Renderer.h"
#include "render/TexelToPixel.h"
#include "render/TextureCache.h"

namespace {

using namespace kit::colors;
using eng::BlendFunc;
using eng::Color4B;
using eng::Rect;
using eng::Renderer;
using eng::SpriteQuad;

// The quad is a local and the queue runs later, so this relies on drawQuads keeping no pointer to
// it. Without a texture the rectangle is filled with the plain colour.
void drawRect(const Rect& rect, eng::Texture2D* texture, Color4B color = kWhite,
              BlendFunc blend = BlendFunc::premultiplied(), const eng::ProgramState* state = nullptr) {
    SpriteQuad quad = SpriteQuad::make(rect, eng::AffineTransform::identity(), color);
    Renderer::getInstance().drawQuads(&quad, 1, texture, blend, state);
}

// The body of each TEST_P runs once for every backend listed at the instantiation below, with the
// same expected pixels.
class RenderTest : public ::testing::TestWithParam<eng::GlContext::Backend> {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()); }
    kit::GlHarness gl{64, 48, GetParam()};
};

TEST_P(RenderTest, ClearsBlackAndDrawsTexturedQuadsInSubmissionOrder) {
    eng::Texture2D* red = eng::Texture2D::create(*kit::makePicture(4, 4, Color4B{255, 0, 0, 255}));
    eng::Texture2D* green = eng::Texture2D::create(*kit::makePicture(4, 4, Color4B{0, 255, 0, 255}));
    // Red covers 10 to 30 and green 20 to 40 on both axes, so (25, 25) lies in both and shows
    // which came last, while (45, 45) lies in neither.
    gl.drawFrame([&] {
        drawRect({10, 10, 20, 20}, red);
        drawRect({20, 20, 20, 20}, green);  // later = above
    });
    EXPECT_EQ(gl.pixel(2, 2), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(12, 12), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(25, 25), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(gl.pixel(35, 35), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(gl.pixel(45, 45), (Color4B{0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Backends, RenderTest,
                         ::testing::Values(eng::GlContext::Backend::kSdl, eng::GlContext::Backend::kEglSurfaceless));

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()); }
    kit::GlHarness gl;
};

TEST_F(RendererTest, BlendFactorsDecideWhatLandsOnTheFrame) {
    // A half-transparent red picture over a blue ground. The window's frame has no alpha channel
    // (it reads 255); canvases, which have one, are checked in the render texture tests.
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B expected;
    };
    // The picture reaches the GPU as (128, 0, 0, 128). Laid over blue it leaves 255 - 128 = 127 of
    // the ground, "paint" replaces the ground, "erase" ignores both sides and "add" sums them.
    const Case cases[] = {
        {"over", BlendFunc::premultiplied(), {128, 0, 127, 255}},
        {"paint", {GL_ONE, GL_ZERO}, {128, 0, 0, 255}},
        {"erase", {GL_ZERO, GL_ZERO}, {0, 0, 0, 255}},
        {"add", {GL_ONE, GL_ONE}, {128, 0, 255, 255}},
    };
    eng::Texture2D* half = eng::Texture2D::create(*kit::makePicture(4, 4, Color4B{255, 0, 0, 128}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.drawFrame([&] {
            drawRect({0, 0, 64, 48}, nullptr, Color4B{0, 0, 255, 255});
            drawRect({8, 8, 16, 16}, half, kWhite, c.blend);
        });
        EXPECT_EQ(gl.pixel(12, 12), c.expected);
        // This pixel lies outside the small rectangle, so it shows that the blend of one draw, or
        // of the frame before, does not reach the ground.
        EXPECT_EQ(gl.pixel(40, 40), (Color4B{0, 0, 255, 255}));
    }
}

TEST_F(RendererTest, VertexColourTintsAndFadesPremultiplied) {
    eng::Texture2D* white = eng::Texture2D::create(*kit::makePicture(2, 2, kWhite));
    gl.drawFrame([&] { drawRect({0, 0, 32, 32}, white, Color4B{100, 50, 200, 255}); });
    EXPECT_EQ(gl.pixel(5, 5), (Color4B{100, 50, 200, 255}));
}

TEST_F(RendererTest, NothingIsDrawnUntilTheQueueRuns) {
    Renderer& renderer = Renderer::getInstance();
    renderer.pushTarget(gl.screen());
    renderer.clear({0, 0, 0, 1});
    drawRect({0, 0, 64, 48}, nullptr);
    renderer.popTarget();
    // The target changes are commands as well: push, clear, quad and pop make four.
    EXPECT_EQ(renderer.queuedCommands(), 4u);
    renderer.execute();
    EXPECT_EQ(gl.pixel(5, 5), kWhite);
    EXPECT_EQ(renderer.queuedCommands(), 0u);

    // The second round clears to black but is not run at first, so the white pixel shows that even
    // a clear has no effect before execute.
    renderer.pushTarget(gl.screen());
    renderer.clear({0, 0, 0, 1});
    renderer.popTarget();
    EXPECT_EQ(gl.pixel(5, 5), kWhite);  // still queued
    renderer.execute();
    EXPECT_EQ(gl.pixel(5, 5), (Color4B{0, 0, 0, 255}));
}

// Pictures with no see-through texel at full opacity are drawn with blending off; anything that
// can let the ground through still blends.
TEST_F(RendererTest, OnlyOpaquePicturesAtFullOpacitySkipTheBlend) {
    struct Case {
        const char* what;
        Color4B texel;
        Color4B tint;
        Color4B expected;  // over a blue ground; pictures are straight alpha, premultiplied at upload
    };
    // The faded case multiplies opaque red by the tint to (128, 0, 0, 128), which lets 127 of the
    // blue through; with blending off by mistake the blue would be 0. The see-through texel is
    // premultiplied at upload: 128 * 128 / 255 is about 64.
    const Case cases[] = {
        {"opaque picture", {255, 0, 0, 255}, kWhite, {255, 0, 0, 255}},
        {"opaque picture faded", {255, 0, 0, 255}, {128, 128, 128, 128}, {128, 0, 127, 255}},
        {"see-through picture", {128, 0, 0, 128}, kWhite, {64, 0, 127, 255}},
    };
    eng::Texture2D* blue = eng::Texture2D::create(*kit::makePicture(4, 4, kBlue));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Texture2D* picture = eng::Texture2D::create(*kit::makePicture(4, 4, c.texel));
        // Whether a picture is opaque depends on its texels alone; the tint is a matter of the
        // single draw.
        EXPECT_EQ(picture->isOpaque(), c.texel.a == 255);
        gl.drawFrame([&] {
            drawRect({0, 0, 64, 48}, blue);
            drawRect({10, 10, 20, 20}, picture, c.tint);
        });
        Color4B got = gl.pixel(20, 20);
        // Red and blue may be one off, since the GPU may round the blended products either way.
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_NEAR(got.b, c.expected.b, 1);
    }
}

TEST_F(RendererTest, FollowingQuadsOfOneTextureShareADrawCall) {
    eng::Texture2D* a = eng::Texture2D::create(*kit::makePicture(2, 2, kWhite));
    eng::Texture2D* b = eng::Texture2D::create(*kit::makePicture(2, 2, kWhite));
    gl.drawFrame([&] {
        for (int i = 0; i < 100; ++i) drawRect({float(i % 60), 0, 4, 4}, a);
    });
    EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), 1u);
    // The textures alternate, so none of the ten quads can join the one before it. The extra quad
    // has the same texture as the tenth but another blend function, which forces the eleventh
    // call.
    gl.drawFrame([&] {
        for (int i = 0; i < 10; ++i) drawRect({float(i), 0, 4, 4}, i % 2 ? a : b);
        drawRect({0, 0, 4, 4}, a, kWhite, {GL_DST_COLOR, GL_ZERO});
    });
    EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), 11u);
}

// A program of the game's kind: no precision statement, its own samplers and uniforms.
constexpr const char* kMixFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D s_other;\n"
    "uniform vec2 v_pair;\n"
    "uniform float f_blue;\n"
    "uniform int i_switch;\n"
    "void main() {\n"
    "    if (i_switch == 0) discard;\n"
    "    vec4 other = texture2D(s_other, v_texCoord);\n"
    "    gl_FragColor = vec4(other.r * v_pair.x, v_pair.y, f_blue, 1.0) * v_fragmentColor;\n"
    "}\n";

TEST_F(RendererTest, CustomProgramDrawsWithItsUniformsAsTheyWereWhenQueued) {
    // The fragment source states no precision, which GLSL ES demands for floats, so it compiles
    // only because create adds a default.
    eng::ShaderProgram* program = eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), kMixFragment);
    ASSERT_NE(program, nullptr);
    // Zero is GL_NO_ERROR: building the program left no error behind.
    EXPECT_EQ(eng::takeGlError(), 0u);
    eng::Texture2D* red = eng::Texture2D::create(*kit::makePicture(2, 2, Color4B{255, 0, 0, 255}));
    eng::ProgramState* state = eng::ProgramState::create(program);
    state->setUniformTexture("s_other", red);
    state->setUniformVec2("v_pair", {1.0f, 0.0f});
    state->setUniformFloat("f_blue", 1.0f);
    state->setUniformInt("i_switch", 1);
    gl.drawFrame([&] {
        drawRect({0, 0, 20, 20}, nullptr, kWhite, {GL_ONE, GL_ZERO}, state);
        // Both quads share this state object, so the first must have kept the value 1 from the
        // time it was queued. Its colour is 1 * 1 for red, 0 for green and 1 for blue. The second
        // discards every fragment and leaves the cleared black.
        state->setUniformInt("i_switch", 0);  // this second quad discards everything
        drawRect({30, 0, 20, 20}, nullptr, kWhite, {GL_ONE, GL_ZERO}, state);
    });
    EXPECT_EQ(gl.pixel(5, 5), (Color4B{255, 0, 255, 255}));
    EXPECT_EQ(gl.pixel(35, 5), (Color4B{0, 0, 0, 255}));
}

TEST_F(RendererTest, FailedProgramBuildIsLoggedAndGivesNull) {
    // The capture has to exist before the build, or the compile message would pass unseen.
    kit::CapturedLog log;
    EXPECT_EQ(eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), "void main() { oops; }"),
              nullptr);
    EXPECT_TRUE(log.contains("fragment shader failed to compile"));
}

TEST(ShaderSourceTest, DefaultPrecisionIsAddedOnlyWhenNoneIsStated) {
    struct Case {
        const char* in;
        const char* out;
    };
    // GLSL wants #version ahead of everything but blanks and comments, so the added precision line
    // goes below it. A source with its own precision statement comes back unchanged.
    const Case cases[] = {
        {"void main() {}", "precision lowp float;\nvoid main() {}"},
        {"precision mediump float;\nvoid main() {}", "precision mediump float;\nvoid main() {}"},
        {"#version 100\nvoid main() {}", "#version 100\nprecision lowp float;\nvoid main() {}"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::ShaderProgram::withDefaultPrecision(c.in), c.out);
}

TEST_F(RendererTest, ProgramCacheReplacesByName) {
    eng::ProgramCache& cache = eng::ProgramCache::getInstance();
    EXPECT_EQ(cache.getProgram("kMix"), nullptr);
    eng::ShaderProgram* first = eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), kMixFragment);
    eng::ShaderProgram* second = eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), kMixFragment);
    cache.addProgram(first, "kMix");
    cache.addProgram(second, "kMix");
    // Adding under a name already taken replaces the entry, so a later lookup gets the newer
    // program; the built-in sprite program under its own key is untouched.
    EXPECT_EQ(cache.getProgram("kMix"), second);
    EXPECT_NE(cache.getProgram(eng::ProgramCache::kSpriteProgram), nullptr);
}

TEST_F(RendererTest, SamplingSwitchesBetweenLinearAndNearest) {
    // Red | blue, stretched 32 times: nearest keeps the halves pure, linear mixes near the seam.
    eng::Image* picture = kit::makePicture(2, 1, [](int x, int) {
        return x == 0 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    eng::Texture2D* texture = eng::Texture2D::create(*picture);
    EXPECT_TRUE(texture->isLinearSampling());
    gl.drawFrame([&] { drawRect({0, 0, 64, 8}, texture); });
    // The texel centres lie at x = 16 and x = 48 with the seam at 32. Pixel 28 has its centre at
    // 28.5, so linear sampling mixes in (28.5 - 16) / 32, about 39 percent, of blue, while nearest
    // still takes the red texel.
    Color4B linear = gl.pixel(28, 4);
    // The setting can change on a texture that has already been drawn, and the next frame follows
    // it.
    texture->setLinearSampling(false);
    gl.drawFrame([&] { drawRect({0, 0, 64, 8}, texture); });
    Color4B nearest = gl.pixel(28, 4);
    EXPECT_EQ(nearest, (Color4B{255, 0, 0, 255}));
    EXPECT_GT(linear.b, 0);
    EXPECT_LT(linear.r, 255);
}

TEST(TexelToPixelTest, TexelsLieOnPixelsOnlyOneToOneOnWholePixels) {
    const eng::RenderTarget target{0, 0, 0, 64, 48, {64, 48}};
    // Swapping the left and right u runs the texels backwards. Each still falls on one whole
    // pixel, so a mirrored quad counts as one to one.
    auto flippedX = [](SpriteQuad q) {
        std::swap(q.bl.u, q.br.u);
        std::swap(q.tl.u, q.tr.u);
        return q;
    };
    struct Case {
        const char* name;
        SpriteQuad quad;
        bool onPixels;
    };
    auto quad = [](Rect rect, const eng::AffineTransform& t = eng::AffineTransform::identity()) {
        return SpriteQuad::make(rect, t, kWhite);
    };
    // The pictures are 8 x 4 texels. An offset of 1/8192, about 0.0001, passes as rounding, while
    // 0.001 does not, whether in the position or in the width. A quarter turn is refused too.
    const Case cases[] = {
        {"at the origin", quad({0, 0, 8, 4}), true},
        {"moved by whole pixels", quad({3, 5, 8, 4}), true},
        {"mirrored", flippedX(quad({3, 5, 8, 4})), true},
        {"a float's error off", quad({3 + 1.0f / 8192, 5, 8, 4}), true},
        {"a thousandth off", quad({3.001f, 5, 8, 4}), false},
        {"half a pixel off", quad({3, 5.5f, 8, 4}), false},
        {"stretched", quad({3, 5, 16, 4}), false},
        {"stretched a little", quad({3, 5, 8.001f, 4}), false},
        {"turned", quad({3, 5, 8, 4}, eng::AffineTransform::rotationClockwise(90)), false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::texelsOnPixels(c.quad, 8, 4, target), c.onPixels) << c.name;
    // A frame of a wide sheet, its corners a float's rounding off the texel edges.
    SpriteQuad frame = quad({3, 5, 1000, 4});
    // 1000/3000 has no exact float, so the edges miss the texel borders by a rounding error. The
    // frame spans 2000 - 1000 = 1000 texels across 1000 pixels and must still be accepted.
    frame.bl.u = frame.tl.u = 1000.0f / 3000;
    frame.br.u = frame.tr.u = 2000.0f / 3000;
    EXPECT_TRUE(eng::texelsOnPixels(frame, 3000, 4, target));
}

// A picture drawn one texel a pixel on pixel centres is sampled nearest, the same bytes and cheaper;
// any other way it is drawn in the same frame, or through a program's own sampler, stays linear.
TEST_F(RendererTest, APictureTakenTexelForTexelIsSampledNearestAndOnlyThen) {
    // Black | white columns: linear sampling off the texel centres shows grey.
    eng::Texture2D* stripes = eng::Texture2D::create(*kit::makePicture(8, 4, [](int x, int) {
        return x % 2 == 0 ? kBlack : kWhite;
    }));
    eng::ShaderProgram* program = eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), kMixFragment);
    ASSERT_NE(program, nullptr);
    // This state reads the stripes through its own sampler, which the renderer's choice for plain
    // pictures must not disturb.
    eng::ProgramState* state = eng::ProgramState::create(program);
    state->setUniformTexture("s_other", stripes);
    state->setUniformVec2("v_pair", {1.0f, 0.0f});
    state->setUniformInt("i_switch", 1);
    // The quad over `rect` with its picture moved by `u` along it.
    auto at = [](Rect rect, float u = 0) {
        // All four corners move by the same u, so the picture keeps its scale and only slides. u
        // runs from 0 to 1 over the 8 texels, which makes 0.5 / 8 half a texel.
        SpriteQuad quad = SpriteQuad::make(rect, eng::AffineTransform::identity(), kWhite);
        for (eng::SpriteVertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) v->u += u;
        return quad;
    };
    // Each linear draw follows a nearest one, in a call of its own.
    eng::Texture2D* dot = eng::Texture2D::create(*kit::makePicture(1, 1, kRed));
    // The red dot in the far corner uses another texture and so breaks the batch; without it
    // neighbouring stripe quads could share one call and one filter. With a program the texture
    // argument is null, as the stripes come in through s_other.
    auto apart = [&](const SpriteQuad& quad, const eng::ProgramState* program = nullptr) {
        Renderer::getInstance().drawQuads(&quad, 1, program ? nullptr : stripes, BlendFunc::premultiplied(), program);
        drawRect({63, 47, 1, 1}, dot);
    };
    // Exact and inexact draws alternate, so the filter has to change between calls within one
    // frame; a filter left over from the previous draw would show in the pixels below.
    gl.drawFrame([&] {
        apart(at({0, 0, 8, 4}));
        apart(at({0, 10, 16, 4}));  // twice as wide
        apart(at({20, 0, 8, 4}));
        apart(at({20, 10, 8, 4}, 0.5f / 8));  // half a texel off
        apart(at({52, 40, 8, 4}));  // leaves the stripes nearest for the draw after
        apart(at({40, 0, 8, 4}, 0.5f / 8), state);  // the picture as the program's own sampler
    });
    // Both one-to-one quads must show pure black and white columns, the second of them after a
    // linear draw of the same texture.
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(gl.pixel(x, 1), x % 2 == 0 ? kBlack : kWhite) << x;
        EXPECT_EQ(gl.pixel(20 + x, 1), x % 2 == 0 ? kBlack : kWhite) << x;
    }
    // At double width, pixel 3 has its centre at texel position 3.5 / 2 = 1.75, between the
    // centres of white texel 1 and black texel 2, so linear sampling gives a grey.
    for (int x : {3, 7, 11}) {
        SCOPED_TRACE(x);
        EXPECT_GT(gl.pixel(x, 11).r, 0);
        EXPECT_LT(gl.pixel(x, 11).r, 255);
    }
    // Half a texel off, pixel 21 samples at 1.5 + 0.5 = 2.0, the border of a white and a black
    // texel, so the grey is near 127. Adding 20 to x gives the same place in the quad drawn by the
    // program.
    for (int x : {21, 24}) {
        EXPECT_GT(gl.pixel(x, 11).r, 100) << x;
        EXPECT_LT(gl.pixel(x, 11).r, 155) << x;
        EXPECT_GT(gl.pixel(x + 20, 1).r, 100) << x;
        EXPECT_LT(gl.pixel(x + 20, 1).r, 155) << x;
    }
    gl.drawFrame([&] { drawRect({0, 0, 8, 4}, stripes); });
    GLint filter = 0;
    // glGetTexParameteriv asks about the bound texture, so it has to be bound first. GL still
    // holds the nearest filter of the last draw, while the texture's own setting stays linear: the
    // renderer's shortcut must not change what callers asked for.
    glBindTexture(GL_TEXTURE_2D, stripes->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    EXPECT_TRUE(stripes->isLinearSampling());
}

// The base class is built first, so the harness is in place before the cache is fetched, and it
// outlives both members.
class TextureCacheTest : public RendererTest {
protected:
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    kit::TempDir dir;
};

TEST_F(TextureCacheTest, LoadsEachPathOnceAndDropsOnlyUnusedTextures) {
    std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
    ASSERT_TRUE(kit::makePicture(3, 2, kWhite)->saveToFile(a, false));
    ASSERT_TRUE(kit::makePicture(3, 2, kWhite)->saveToFile(b, false));
    eng::Texture2D* first = cache.addImage(a);
    ASSERT_NE(first, nullptr);
    // The path is the key: the second request returns the same texture object.
    EXPECT_EQ(cache.addImage(a), first);
    EXPECT_EQ(first->getContentSize(), (eng::Size{3, 2}));
    // Only the second texture gets a reference from the test; the first is known by a raw pointer
    // alone.
    eng::RefPtr<eng::Texture2D> held = cache.addImage(b);
    // References still waiting in the pool would make a texture look used, so they are released
    // before the cache looks for unused ones.
    eng::AutoreleasePool::instance().drain();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(a), nullptr);
    EXPECT_EQ(cache.getTextureForKey(b), held.get());

    // An uncached load hands the texture to the caller without filing it, so the key dropped above
    // stays empty.
    eng::RefPtr<eng::Texture2D> outside = eng::TextureCache::loadUncached(a);
    EXPECT_NE(outside, nullptr);
    EXPECT_EQ(cache.getTextureForKey(a), nullptr);
}

TEST_F(TextureCacheTest, MissingPictureIsReportedAndNotFiled) {
    kit::CapturedLog log;
    EXPECT_EQ(cache.addImage("nowhere/missing.png"), nullptr);
    EXPECT_TRUE(log.contains("nowhere/missing.png"));
    // A failed load must leave no entry, not even a null one, and the count also relies on the
    // cache starting out empty.
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, ImageFiledUnderAKeyIsSharedByThatKey) {
    eng::Texture2D* texture = cache.addImage(*kit::makePicture(2, 2, kWhite), "generated");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.getTextureForKey("generated"), texture);
    // The key decides, not the picture: the 4 x 4 image is ignored, and the texture made from the
    // 2 x 2 one comes back.
    EXPECT_EQ(cache.addImage(*kit::makePicture(4, 4, kWhite), "generated"), texture);
}

}  // namespace
