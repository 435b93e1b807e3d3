/*
 * Checks drawing into an off-screen canvas and reading its pixels back through a GL harness.
 * Drawing between begin() and end(), like clear(), only queues commands; Renderer::execute() runs
 * them, and newImage() then returns the canvas as an RGBA picture. A read made before execute()
 * still sees the old pixels, so the order of those calls matters. Canvas points count up from the
 * bottom-left corner while picture rows count down from the top, so expected coordinates are
 * flipped in y.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kit/GlHarness.h"
#include "render/PixelReader.h"
#include "render/ProgramState.h"
#include "render/Renderer.h"
#include "sprite/RenderTexture.h"
#include "sprite/Sprite.h"

namespace {

using namespace kit::colors;
using eng::Color4B;
using eng::RenderTexture;
using eng::Sprite;

// The pixel of an upright RGBA image at (x, y) counted from its top-left corner.
Color4B at(const eng::Image& image, int x, int y) {
    // Rows are tightly packed at four bytes a pixel: in a picture 20 wide, pixel (1, 9) starts at
    // byte (9 * 20 + 1) * 4 = 724. The caller must keep x and y inside the picture.
    const std::uint8_t* p = image.getData() + (y * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

class RenderTextureTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without a
    // ready context.
    void SetUp() override { ASSERT_TRUE(gl.ready()); }
    // The position is the sprite's centre: a 4 x 2 sprite at (2, 1) covers 0..4 x 0..2.
    Sprite* solid(Color4B color, int w, int h, eng::Vec2 position) {
        Sprite* sprite = Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(w, h, color)));
        sprite->setPosition(position);
        return sprite;
    }
    // Leaves the drawing queued; the caller still has to execute the renderer, or show a scene,
    // before the pixels change.
    void drawInto(RenderTexture* canvas, Sprite* sprite) {
        canvas->begin();
        canvas->drawNode(sprite);
        canvas->end();
    }
    kit::SceneHarness gl;
};

TEST_F(RenderTextureTest, FreshCanvasIsTransparentAndSizedAsAsked) {
    RenderTexture* canvas = RenderTexture::create(20, 10);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), (eng::Size{20, 10}));
    EXPECT_EQ(canvas->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
    eng::RefPtr<eng::Image> image = canvas->newImage();
    ASSERT_EQ(image->getBytesPerPixel(), 4);
    ASSERT_EQ(image->getDataLength(), 20u * 10u * 4u);
    for (std::size_t i = 0; i < image->getDataLength(); ++i) ASSERT_EQ(image->getData()[i], 0);
}

TEST_F(RenderTextureTest, OnlyExecutedDrawingIsReadBackWithRowsUpright) {
    RenderTexture* canvas = RenderTexture::create(20, 10);
    Sprite* dab = solid(kRed, 4, 2, {2, 1});  // canvas points 0..4 x 0..2: the bottom-left corner
    drawInto(canvas, dab);
    // Nothing has been executed yet, so the pixel that will turn red is still transparent.
    EXPECT_EQ(at(*canvas->newImage(), 1, 9), kClear);
    eng::Renderer::getInstance().execute();
    eng::RefPtr<eng::Image> image = canvas->newImage();
    // Canvas y 0..2 becomes picture rows 9 and 8 of 10. The two red samples lie inside the dab,
    // and the two clear ones lie just above it and just to its right, so a flipped or shifted
    // picture fails.
    EXPECT_EQ(at(*image, 1, 9), kRed);
    EXPECT_EQ(at(*image, 3, 8), kRed);
    EXPECT_EQ(at(*image, 1, 7), kClear);
    EXPECT_EQ(at(*image, 5, 9), kClear);
}

TEST_F(RenderTextureTest, ClearIsQueuedLikeDrawing) {
    RenderTexture* canvas = RenderTexture::create(8, 8);
    canvas->clear({0, 0, 1, 1});
    EXPECT_EQ(at(*canvas->newImage(), 4, 4), kClear);
    eng::Renderer::getInstance().execute();
    EXPECT_EQ(at(*canvas->newImage(), 4, 4), (Color4B{0, 0, 255, 255}));
}

// Each read is cleared to its own colour first, so a picture that took a later read's pixels shows it.
TEST_F(RenderTextureTest, APictureStillHeldKeepsItsPixelsAndOneLetGoLendsThemToTheNextRead) {
    RenderTexture* canvas = RenderTexture::create(8, 8);
    auto readAfterClear = [&](const eng::Color4F& color) {
        canvas->clear(color);
        eng::Renderer::getInstance().execute();
        return canvas->newImage();
    };
    eng::RefPtr<eng::Image> red = readAfterClear({1, 0, 0, 1});
    eng::RefPtr<eng::Image> blue = readAfterClear({0, 0, 1, 1});
    EXPECT_EQ(at(*red, 4, 4), kRed);
    EXPECT_EQ(at(*blue, 4, 4), kBlue);

    // Only the address is kept. Comparing it with the next picture's buffer shows whether the
    // memory was reused rather than allocated afresh.
    const std::uint8_t* blueBuffer = blue->getData();
    // The blue picture has to be let go before the next read; while it is held, its buffer may not
    // be handed out again.
    blue.reset();
    eng::RefPtr<eng::Image> green = readAfterClear({0, 1, 0, 1});
    EXPECT_EQ(green->getData(), blueBuffer);
    EXPECT_EQ(at(*green, 4, 4), kGreen);
    // Red was held throughout, so reusing the blue buffer must not have touched it.
    EXPECT_EQ(at(*red, 4, 4), kRed);
}

TEST(PixelReaderTest, ReadsEachSizeAskedAndNothingForAnEmptyRectangle) {
    kit::GlHarness gl(16, 8);
    ASSERT_TRUE(gl.ready());
    gl.drawFrame([] { eng::Renderer::getInstance().clear({0, 1, 0, 1}); });
    eng::PixelReader reader;
    // The sizes shrink, repeat and grow again, and each picture is released at the end of its
    // pass, so a reader that kept an earlier size or too small a buffer would show up here.
    for (auto [width, height] : {std::pair{16, 8}, {4, 2}, {4, 2}, {16, 8}}) {
        eng::RefPtr<eng::Image> image = reader.read(gl.context().framebuffer(), 0, 0, width, height);
        ASSERT_EQ(image->getWidth(), width);
        ASSERT_EQ(image->getHeight(), height);
        ASSERT_EQ(image->getDataLength(), static_cast<std::size_t>(width * height * 4));
        // The last pixel of the last row is the one that goes wrong first if the dimensions and
        // the data disagree.
        EXPECT_EQ(at(*image, width - 1, height - 1), kGreen);
    }
    // A zero width gives a null picture, not an empty one, so callers have to test for it.
    EXPECT_EQ(reader.read(gl.context().framebuffer(), 0, 0, 0, 8), nullptr);
}

TEST_F(RenderTextureTest, CanvasShowsCentredOnItsNode) {
    RenderTexture* canvas = RenderTexture::create(20, 10);
    drawInto(canvas, solid(kRed, 4, 2, {2, 1}));
    canvas->setPosition({32, 24});  // canvas spans 22..42 x 19..29
    gl.show(canvas);
    EXPECT_EQ(gl.pixel(23, 19), kRed);
    // The dab covers 22..26 x 19..21 in the scene. This point is above it but still inside the
    // canvas, whose transparent pixels let the opaque black background through.
    EXPECT_EQ(gl.pixel(23, 22), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(canvas->getBoundingBox(), (eng::Rect{22, 19, 20, 10}));
}

// A brush program in the painting style: the brush's alpha gates, the target's colour is taken.
constexpr const char* kBrushFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D s_texture_brush;\n"
    "uniform sampler2D s_texture_target;\n"
    "uniform float f_alpha_value_brush;\n"
    "void main() {\n"
    "    vec4 brush = texture2D(s_texture_brush, v_texCoord);\n"
    "    if (brush.a <= f_alpha_value_brush) discard;\n"
    "    gl_FragColor = v_fragmentColor * texture2D(s_texture_target, v_texCoord);\n"
    "}\n";

TEST_F(RenderTextureTest, BrushPaintsAndErasesThroughItsOwnProgram) {
    RenderTexture* canvas = RenderTexture::create(8, 8);
    canvas->clear({0, 0, 1, 1});
    // 4x4 brush whose right half is clear: only its left half touches the canvas.
    eng::Texture2D* brushTexture = eng::Texture2D::create(*kit::makePicture(4, 4, [](int x, int) {
        return x < 2 ? Color4B{255, 255, 255, 255} : kClear;
    }));
    eng::Texture2D* target = eng::Texture2D::create(*kit::makePicture(4, 4, Color4B{0, 255, 0, 128}));
    Sprite* brush = Sprite::createWithTexture(brushTexture);
    eng::ProgramState* state = eng::ProgramState::create(
        eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), kBrushFragment));
    ASSERT_NE(state, nullptr);
    state->setUniformTexture("s_texture_brush", brushTexture);
    state->setUniformTexture("s_texture_target", target);
    // The shader discards on less than or equal, so a threshold of 0 drops exactly the fully clear
    // brush pixels.
    state->setUniformFloat("f_alpha_value_brush", 0);
    brush->setProgramState(state);

    brush->setBlendFunc({GL_ONE, GL_ZERO});  // paint: the output as it is
    brush->setPosition({2, 2});
    drawInto(canvas, brush);
    // The same sprite is changed and drawn again before anything executes, so each queued draw
    // must have recorded its own blend function and position; otherwise both would land at (6, 6)
    // as erasers.
    brush->setBlendFunc({GL_ZERO, GL_ZERO});  // erase: transparent black
    brush->setPosition({6, 6});
    drawInto(canvas, brush);
    eng::Renderer::getInstance().execute();

    eng::RefPtr<eng::Image> image = canvas->newImage();
    // The first brush covers canvas 0..4 x 0..4, which is picture rows 4..7. Green 255 at alpha
    // 128 is premultiplied to 128, and the blend function stores it unchanged.
    EXPECT_EQ(at(*image, 1, 6), (Color4B{0, 128, 0, 128}));  // painted: the target, premultiplied
    EXPECT_EQ(at(*image, 3, 6), (Color4B{0, 0, 255, 255}));  // the brush's clear half
    EXPECT_EQ(at(*image, 5, 1), kClear);                     // erased
    // Inside the eraser's square but under its clear half. With a zero blend a fragment that was
    // not discarded would wipe the pixel, so the surviving blue proves the discard.
    EXPECT_EQ(at(*image, 7, 1), (Color4B{0, 0, 255, 255}));
}

TEST_F(RenderTextureTest, ZeroSideOrDepthStencilRequestFails) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    auto* canvas = RenderTexture::create(4, 4);
    ASSERT_NE(canvas, nullptr);
    // The size is the one that just succeeded, so the nonzero last argument is what makes this
    // call fail.
    EXPECT_FALSE(canvas->initWithWidthAndHeight(4, 4, RenderTexture::PixelFormat::kRGBA8888, 1));
}

}  // namespace
