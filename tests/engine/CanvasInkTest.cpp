/*
 * Checks the record a canvas keeps of where it may hold ink, and that drawing only those parts
 * gives the same picture as drawing the whole canvas. The first test works on a bare CanvasInk.
 * The fixture draws into a render texture, lets the renderer update the record, and shows the
 * canvas over a detailed ground twice, once cut and once whole, to compare the bytes. The record
 * may claim too much but not too little, so drawing that cannot be bounded must fill it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "kit/GlHarness.h"
#include "render/CanvasInk.h"
#include "render/ProgramCache.h"
#include "render/ProgramState.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"
#include "sprite/RenderTexture.h"

namespace {

using namespace kit::colors;
using eng::AffineTransform;
using eng::BlendFunc;
using eng::CanvasInk;
using eng::Color4B;
using eng::InkRows;
using eng::Renderer;
using eng::SpriteQuad;
using Runs = std::vector<InkRows::Span>;

// The rows of a record that hold ink, and the runs of columns they hold.
struct Seen {
    InkRows::Span rows;
    Runs columns;
};

Seen seen(const CanvasInk& ink) {
    // A full record has no rows and comes back as the same empty value as a cleared one; full() is
    // what tells the two apart.
    const InkRows* rows = ink.rows();
    if (rows == nullptr) return {{0, 0}, {}};
    const InkRows::Span inked = rows->rowsWithInk({0, rows->height()}, {0, rows->width()});
    if (inked.empty()) return {{0, 0}, {}};
    // Columns are asked for only within the inked rows. The row span runs from the first inked row
    // to the last and may take in empty rows between them.
    return {inked, rows->columnsWithInk(inked, {0, rows->width()})};
}

TEST(CanvasInkRecordTest, KeepsWholeCellsRoundWhatMayBeDrawnAndStartsFilled) {
    // 50 x 41: the last column of cells is two texels wide, the last row one.
    CanvasInk ink(50, 41);
    EXPECT_EQ(ink.rows(), nullptr);
    struct Step {
        const char* name;
        std::function<void(CanvasInk&)> change;
        bool full;
        Seen expected;
    };
    // The steps share one record and build on each other, so their order matters. Cells are 4 x 4
    // texels: the box at (5, 6) sized 10 x 3 covers x 5..15, y 6..9 and is kept as x 4..16, y
    // 4..12. The next box is cut to the canvas, x 0..2, y 38..41, and widens this to x 0..16, y
    // 4..41. The last texel adds the narrow end column, 48..50.
    const Step steps[] = {
        {"cleared", [](CanvasInk& i) { i.clear(true); }, false, {{0, 0}, {}}},
        {"a box between cells", [](CanvasInk& i) { i.add({5, 6, 10, 3}); }, false, {{4, 12}, {{4, 16}}}},
        {"a box past the top-left edges", [](CanvasInk& i) { i.add({-3, 38, 5, 100}); }, false, {{4, 41}, {{0, 16}}}},
        {"the last texel", [](CanvasInk& i) { i.add({49, 40, 1, 1}); }, false, {{4, 41}, {{0, 16}, {48, 50}}}},
        {"nowhere", [](CanvasInk& i) { i.add({60, 0, 10, 10}); }, false, {{4, 41}, {{0, 16}, {48, 50}}}},
        {"cleared to a colour", [](CanvasInk& i) { i.clear(false); }, true, {}},
        {"cleared again", [](CanvasInk& i) { i.clear(true); }, false, {{0, 0}, {}}},
        {"filled", [](CanvasInk& i) { i.fill(); }, true, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(ink);
        EXPECT_EQ(ink.full(), step.full);
        EXPECT_EQ(ink.rows() == nullptr, step.full);
        // A full record has no rows to read, and the lines below would go through a null pointer.
        if (step.full) continue;
        EXPECT_EQ(ink.rows()->height(), 41);
        const Seen found = seen(ink);
        EXPECT_EQ(found.rows, step.expected.rows);
        EXPECT_TRUE(found.columns == step.expected.columns);
    }
}

// A canvas drawn into, then shown on a ground with detail everywhere: cut to its record or drawn
// whole, the frame must keep its bytes.
class CanvasCutTest : public ::testing::Test {
public:
    void SetUp() override {
        // Textures and canvas need a working context, so nothing else is made until this holds.
        ASSERT_TRUE(gl.ready());
        ground = eng::Texture2D::create(*kit::makeDetailedPicture(320, 240));
        // A soft blob with see-through corners, and a square of full alpha to its edges.
        blob = eng::Texture2D::create(*kit::makePicture(90, 70, [](int x, int y) {
            // d is the distance from the centre in units of the radii, 1 on the rim. Alpha is 255
            // up to 0.8 and then falls in a straight line to 0 at the rim: at d = 0.9 it is about
            // 255 x 0.1 x 5 = 127.
            const float d = std::hypot((x - 45) / 45.0f, (y - 35) / 35.0f);
            if (d >= 1) return kClear;
            return Color4B{180, 90, 30, static_cast<std::uint8_t>(d < 0.8f ? 255 : 255 * (1 - d) * 5)};
        }));
        square = eng::Texture2D::create(*kit::makePicture(12, 12, kBlue));
        // This wraps the ordinary sprite program in an explicit state. It draws the same pixels,
        // but a state makes the renderer draw the canvas uncut, which gives the reference frame.
        whole = eng::ProgramState::create(eng::ProgramCache::getInstance().getProgram(eng::ProgramCache::kSpriteProgram));
        canvas = eng::RenderTexture::create(320, 240);
        ASSERT_NE(canvas, nullptr);
    }
    // Queues `draw` into the canvas and runs it.
    void drawInto(const std::function<void()>& draw) {
        canvas->begin();
        draw();
        canvas->end();
        // Commands are only queued between begin and end. Running them here means the record is up
        // to date when this returns.
        Renderer::getInstance().execute();
    }
    void put(eng::Texture2D* picture, float x, float y, BlendFunc blend, const eng::ProgramState* state = nullptr) {
        const eng::Size size = picture->getContentSize();
        const SpriteQuad quad = SpriteQuad::make({x, y, size.width, size.height}, AffineTransform::identity(), kWhite);
        Renderer::getInstance().drawQuads(&quad, 1, picture, blend, state);
    }
    // The ground, then the canvas through `world` as its sprite shows it (rows flipped), cut when
    // `state` is null.
    std::vector<std::uint8_t> frameWith(const AffineTransform& world, const eng::ProgramState* state) {
        gl.drawFrame([&] {
            const SpriteQuad back = SpriteQuad::make({0, 0, 320, 240}, AffineTransform::identity(), Color4B{255, 255, 255, 254});
            Renderer::getInstance().drawQuads(&back, 1, ground.get(), BlendFunc::premultiplied());
            const SpriteQuad shown = SpriteQuad::make({0, 0, 320, 240}, world, Color4B{250, 240, 230, 250}, {0, 1, 1, 0});
            Renderer::getInstance().drawQuads(&shown, 1, canvas->getTexture(), BlendFunc::premultiplied(), state);
        });
        eng::RefPtr<eng::Image> image = gl.frame();
        // The bytes are copied out, since the image is released on return.
        return {image->getData(), image->getData() + image->getDataLength()};
    }
    const CanvasInk& ink() const { return *canvas->getTexture()->getCanvasInk(); }

    // Declared first and so destroyed last: the textures and the canvas below are released while
    // the context still exists.
    kit::GlHarness gl{320, 240};
    eng::RefPtr<eng::Texture2D> ground, blob, square;
    eng::RefPtr<eng::ProgramState> whole;
    eng::RefPtr<eng::RenderTexture> canvas;
};

TEST_F(CanvasCutTest, ACanvasDrawnIntoShowsTheSameBytesCutToWhatItHoldsAndFillsLess) {
    struct Step {
        const char* name;
        std::function<void(CanvasCutTest&)> draw;
        Seen ink;
        bool full;
        double mostFilled;  // over the ground's, shown in place
        bool blobCornerEmpty = false;  // below and left of the blob's rim
    };
    const eng::ProgramState* brush = whole.get();
    // The square covers x 200.5..212.5, y 150..162. One pixel more on each side gives 199.5..213.5
    // and 149..163, and rounding out to cells of four gives columns 196..216 and a last row of
    // 164.
    const Step steps[] = {
        // Each within a pixel round where its picture has ink, in whole cells.
        {"a blob and a square", [](CanvasCutTest& t) {
             t.put(t.blob.get(), 60.3f, 40.7f, BlendFunc::premultiplied());
             t.put(t.square.get(), 200.5f, 150, BlendFunc::premultiplied());
         }, {{36, 164}, {{56, 152}, {196, 216}}}, false, 9000, true},
        // Taken away by the erasing brush's blend through its own program, and by the sprite program.
        {"erased", [brush](CanvasCutTest& t) {
             // Erasing neither adds to the record nor takes from it. This blob reaches x 160, yet
             // the recorded run still ends at 152.
             t.put(t.blob.get(), 70, 50, {GL_ZERO, GL_ZERO}, brush);
             t.put(t.square.get(), 200.5f, 150, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
         }, {{36, 164}, {{56, 152}, {196, 216}}}, false, 9000, true},
        {"cleared", [](CanvasCutTest&) { Renderer::getInstance().clear({0, 0, 0, 0}); }, {{0, 0}, {}}, false, 0},
        {"cleared to a colour", [](CanvasCutTest&) { Renderer::getInstance().clear({0, 0, 0, 0.5f}); }, {}, true, 320 * 240},
    };
    // In place, enlarged at a fractional offset, and mirrored by a negative x scale, so that cut
    // edges fall between pixels and run in both directions.
    const AffineTransform placements[] = {
        AffineTransform::identity(),
        AffineTransform::translation(-20.4f, 10.6f) * AffineTransform::scaling(1.37f, 1.21f),
        AffineTransform::translation(300.3f, 30.2f) * AffineTransform::scaling(-0.61f, 0.73f),
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The canvas is not reset between steps: "erased" works on what the first step drew.
        drawInto([&] { step.draw(*this); });
        ASSERT_EQ(ink().full(), step.full);
        if (!step.full) {
            const Seen found = seen(ink());
            EXPECT_EQ(found.rows, step.ink.rows);
            EXPECT_TRUE(found.columns == step.ink.columns);
            // These cells lie inside the blob's bounding box but outside its rim, so the record
            // has to follow the picture's shape and not just its box.
            if (step.blobCornerEmpty) EXPECT_TRUE(ink().rows()->rowsWithInk({36, 44}, {56, 64}).empty());
        }
        for (const AffineTransform& world : placements) {
            // The same canvas goes through the same transform both times; only the cutting
            // differs, so a single differing byte means ink was cut off.
            const std::vector<std::uint8_t> reference = frameWith(world, whole.get());
            EXPECT_TRUE(frameWith(world, nullptr) == reference);
        }
        // The count belongs to the last frame, so the canvas is shown once more in place and cut.
        // Taking off the ground's 320 x 240 leaves the canvas's own share: at most 9000 for the
        // blob and square, against 76800 uncut.
        frameWith(AffineTransform::identity(), nullptr);
        EXPECT_LE(Renderer::getInstance().lastFilledPixels() - 320 * 240, step.mostFilled);
    }
}

TEST_F(CanvasCutTest, WhatTheRendererCannotFollowFillsTheRecord) {
    struct Case {
        const char* name;
        std::function<void(CanvasCutTest&)> draw;
    };
    const eng::ProgramState* brush = whole.get();
    // The erasing blends above could only take ink away, whatever the program. Here GL_ONE,
    // GL_ZERO stores what the program puts out, so its own state is enough to fill the record.
    const Case cases[] = {
        {"a program of its own", [brush](CanvasCutTest& t) { t.put(t.square.get(), 100, 100, {GL_ONE, GL_ZERO}, brush); }},
        {"a command of its own", [](CanvasCutTest&) { Renderer::getInstance().addCommand([] {}); }},
        {"a corner at no place", [](CanvasCutTest&) {
             SpriteQuad quad = SpriteQuad::make({10, 10, 20, 20}, AffineTransform::identity(), kRed);
             // With one corner not a number the quad has no bounds to record, so the whole canvas
             // must count as inked.
             quad.tr.x = NAN;
             Renderer::getInstance().drawQuads(&quad, 1, nullptr, BlendFunc::premultiplied());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transparent clear empties the record first, so a full record afterwards comes from
        // the case itself.
        drawInto([] { Renderer::getInstance().clear({0, 0, 0, 0}); });
        drawInto([&] { c.draw(*this); });
        EXPECT_TRUE(ink().full());
    }
    // A quad without colour, drawn by the sprite program, adds nothing.
    drawInto([] { Renderer::getInstance().clear({0, 0, 0, 0}); });
    drawInto([&] {
        const SpriteQuad quad = SpriteQuad::make({10, 10, 200, 200}, AffineTransform::identity(), kClear);
        Renderer::getInstance().drawQuads(&quad, 1, square.get(), BlendFunc::premultiplied());
    });
    EXPECT_TRUE(seen(ink()).rows.empty());
}

}  // namespace
