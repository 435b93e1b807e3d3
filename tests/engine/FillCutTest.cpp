/*
 * Checks that the renderer's ways of drawing fewer pixels never change the picture. Most tests
 * draw the same content twice, once normally and once with something that prevents the saving,
 * such as a program state or an empty command, then compare the bytes along with the draw calls
 * and filled pixels. Those two counters belong to the latest frame, so they are read before the
 * next one is drawn. The fixtures build on each other, adding pictures and clips to a detailed
 * ground, while the geometry helpers are mostly tested on plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "kit/GlHarness.h"
#include "render/BoxSubtract.h"
#include "render/BoxUnion.h"
#include "render/InkRows.h"
#include "render/OpaqueBoxes.h"
#include "render/ProgramCache.h"
#include "render/ProgramState.h"
#include "render/RectanglePixels.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"
#include "sprite/RenderTexture.h"
#include "sprite/TexturedQuad.h"

namespace {

using namespace kit::colors;
using eng::AffineTransform;
using eng::BlendFunc;
using eng::Color4B;
using eng::InkRows;
using eng::OpaqueBoxes;
using eng::PixelBox;
using eng::Rect;
using eng::Renderer;
using eng::SpriteQuad;

TEST(InkRowsTest, FindsTheRunsOfColumnsAPictureShowsAnythingIn) {
    // 400 x 6. Row 1: ink at 2..3 and 60 (a gap of 56: two runs). Row 2: colour but no alpha at
    // 6 (an additive glow) and ink at 20 (a gap of 13: one run). Row 4: ink every 40 columns from 0
    // to 280 and at 313 (nine runs, the last gap the narrowest: too many, that gap closed).
    std::vector<std::uint8_t> texels(400 * 6 * 4, 0);
    // Texels are four bytes each, row after row, and only red and alpha are written. The glow at
    // column 6 of row 2 starts at byte (2 * 400 + 6) * 4 = 3224, with its alpha at 3227. It has
    // colour but no alpha and must still count as ink, because it shows when it is blended by
    // adding.
    auto ink = [&](int x, int y, std::uint8_t r, std::uint8_t a) {
        texels[static_cast<std::size_t>((y * 400 + x) * 4)] = r;
        texels[static_cast<std::size_t>((y * 400 + x) * 4 + 3)] = a;
    };
    ink(2, 1, 9, 9), ink(3, 1, 9, 9), ink(60, 1, 9, 9), ink(6, 2, 40, 0), ink(20, 2, 0, 1);
    for (int x : {0, 40, 80, 120, 160, 200, 240, 280, 313}) ink(x, 4, 1, 1);
    const InkRows rows = InkRows::of(texels.data(), 400, 6);
    // The expected runs of row 4 depend on this limit: nine dots make nine runs, so exactly one
    // gap has to be closed.
    static_assert(InkRows::kMaxRuns == 8);
    using Runs = std::vector<InkRows::Span>;
    struct Case {
        InkRows::Span rows, columns, inkedRows;
        Runs runs;
        int maxRuns = InkRows::kMaxRuns;
    };
    // Spans are half open, and a run is cut to the columns asked for: ink at 2..3 asked from
    // column 3 gives 3..4. Limits beyond the picture are clamped. Over all rows the 19 empty
    // columns between 20, 40, 60 and 80 are closed too, which gives 0..81. With at most two runs
    // only the gap after 240 stays open, although others are equally wide.
    const Case cases[] = {
        {{1, 2}, {0, 400}, {1, 2}, {{2, 4}, {60, 61}}},
        {{1, 2}, {3, 50}, {1, 2}, {{3, 4}}},
        {{2, 3}, {0, 400}, {2, 3}, {{6, 21}}},
        {{1, 3}, {0, 400}, {1, 3}, {{2, 21}, {60, 61}}},
        {{4, 5}, {0, 400}, {4, 5}, {{0, 1}, {40, 41}, {80, 81}, {120, 121}, {160, 161}, {200, 201}, {240, 241}, {280, 314}}},
        {{4, 5}, {30, 130}, {4, 5}, {{40, 41}, {80, 81}, {120, 121}}},
        {{4, 5}, {0, 400}, {4, 5}, {{0, 241}, {280, 314}}, 2},
        {{4, 5}, {0, 400}, {4, 5}, {{0, 314}}, 1},
        {{-3, 99}, {-3, 999}, {1, 5}, {{0, 81}, {120, 121}, {160, 161}, {200, 201}, {240, 241}, {280, 314}}},
        {{0, 4}, {25, 35}, {0, 0}, {}},
        {{5, 6}, {0, 400}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows.begin << ".." << c.rows.end << " x " << c.columns.begin << ".."
                                          << c.columns.end);
        // The result reaches from the first row with ink to the last and may include blank rows
        // between them: over the whole picture it is 1..5 although row 3 is empty.
        const InkRows::Span found = rows.rowsWithInk(c.rows, c.columns);
        EXPECT_EQ(found.empty(), c.inkedRows.empty());
        // An empty result may have any bounds, so only its emptiness is compared.
        if (!c.inkedRows.empty()) {
            EXPECT_EQ(found, c.inkedRows);
        }
        EXPECT_TRUE(rows.columnsWithInk(c.rows, c.columns, c.maxRuns) == c.runs);
    }
}

// A large picture that is mostly see-through: a soft disc near its top-left, a hard square in the
// middle, a bar near its bottom, with a neighbouring frame of ink right of column 200 (as in a sheet of pictures).
eng::Image* sparsePicture() {
    return kit::makePicture(256, 256, [](int x, int y) {
        // This ink lies next to the frame that the tests cut from the picture. When that frame is
        // drawn with linear sampling, its last half texel mixes in column 200, so ink outside the
        // frame can still show inside it.
        if (x >= 200) return Color4B{0, 0, 200, 255};
        const float d = std::hypot(static_cast<float>(x - 50), static_cast<float>(y - 40));
        // The rim is soft: alpha is 255 at a distance of 16, 175 at 18, and just above 15 before
        // it ends at 22. Its colour is not scaled down with it, so even the faint texels add
        // visible light in a premultiplied blend.
        if (d < 22) return Color4B{250, 200, 10, static_cast<std::uint8_t>(d < 16 ? 255 : 255 - (d - 16) * 40)};
        if (y >= 220 && y < 226 && x >= 120 && x < 190) return Color4B{20, 180, 60, 200};
        if (y >= 100 && y < 130 && x >= 80 && x < 110) return Color4B{200, 30, 60, 255};
        return Color4B{0, 0, 0, 0};
    });
}

// The hedges of a maze: a wall round the edge, a strip from the left wall, and a grid of blocks
// apart from each other and from the walls, their first and last rows soft.
eng::Image* wallsPicture() {
    return kit::makePicture(320, 240, [](int x, int y) {
        const Color4B hedge{30, 140, 40, 255}, soft{15, 70, 20, 128};
        // The smallest of the four distances to the edges picks out a wall six pixels thick on
        // every side.
        if (std::min({x, y, 319 - x, 239 - y}) < 6) return hedge;
        if (y >= 215 && y < 222 && x < 200) return hedge;
        // Blocks of 30 x 20 repeat every 70 columns and 50 rows, starting at (40, 30), which makes
        // four by four of them.
        const int cellX = x - 40, cellY = y - 30;
        // The checks against zero have to stay. At x = 10 cellX is -30, and its remainder by 70 is
        // also -30, which is below 30 and would count as part of a block.
        if (cellX < 0 || cellY < 0 || cellX >= 280 || cellY >= 200 || cellX % 70 >= 30 || cellY % 50 >= 20) return kClear;
        return cellY % 50 == 0 || cellY % 50 == 19 ? soft : hedge;
    });
}

// Many dots far apart: more boxes than a picture may have, if each had its own.
eng::Image* dotsPicture() {
    return kit::makePicture(320, 240, [](int x, int y) { return (x - 10) % 40 < 2 && (y - 10) % 30 < 2 ? kRed : kClear; });
}

// A frame drawn with cuts fills at least 8192 pixels less than drawn whole, or, uncut, the same.
void expectCutOrSameFill(bool cut, double filled, double filledWhole) {
    if (cut) {
        EXPECT_LT(filled, filledWhole - 8192);
    } else {
        EXPECT_EQ(filled, filledWhole);
    }
}

// A ground with detail everywhere, so any pixel drawn wrongly over it shows.
void drawGround(eng::Texture2D* ground) {
    // Alpha 254 keeps the ground just short of opaque, so it never counts as a cover that hides or
    // cuts something itself.
    SpriteQuad quad = SpriteQuad::make({0, 0, 320, 240}, AffineTransform::identity(), Color4B{255, 255, 255, 254});
    Renderer::getInstance().drawQuads(&quad, 1, ground, BlendFunc::premultiplied());
}

class FillCutTest : public ::testing::Test {
public:
    void SetUp() override {
        // The textures below need a working context. After a fatal failure in SetUp the test
        // framework does not run the test body.
        ASSERT_TRUE(gl.ready());
        ground = eng::Texture2D::create(*kit::makeDetailedPicture(320, 240));
        sparse = eng::Texture2D::create(*sparsePicture());
        walls = eng::Texture2D::create(*wallsPicture());
        // The sprite program through a program state: drawn whole, the picture as it was before any cut.
        whole = eng::ProgramState::create(eng::ProgramCache::getInstance().getProgram(eng::ProgramCache::kSpriteProgram));
    }
    // Copies the pixels out because the image is released on return. Callers read the renderer's
    // counters straight after this call and expect those of the frame just drawn, so nothing else
    // may be rendered in here.
    std::vector<std::uint8_t> frameOf(const std::function<void()>& draw) {
        gl.drawFrame(draw);
        eng::RefPtr<eng::Image> image = gl.frame();
        return {image->getData(), image->getData() + image->getDataLength()};
    }
    // The ground, then `quad` of `picture` drawn as the renderer draws it or, with `state`, whole.
    std::vector<std::uint8_t> frameWith(const SpriteQuad& quad, eng::Texture2D* picture, BlendFunc blend,
                                        const eng::ProgramState* state) {
        return frameOf([&] {
            drawGround(ground.get());
            Renderer::getInstance().drawQuads(&quad, 1, picture, blend, state);
        });
    }
    // Declared before the textures and the program state, so that it is destroyed after them and
    // they are released while the context still exists.
    kit::GlHarness gl{320, 240};
    eng::RefPtr<eng::Texture2D> ground, sparse, walls;
    eng::RefPtr<eng::ProgramState> whole;
};

TEST_F(FillCutTest, APictureDrawnOnlyWhereItHasInkGivesTheSameBytesAsDrawnWhole) {
    struct Case {
        const char* name;
        AffineTransform world;
        Rect texels;
        BlendFunc blend;
        bool flipped;
    };
    auto at = [](float x, float y, float degrees, float sx, float sy) {
        // The rightmost transform applies first: scale, then turn, then move. The mirrored case
        // therefore spans x from 230.3 - 200 * 1.1 = 10.3 to 230.3 and stays in the frame.
        return AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(degrees) * AffineTransform::scaling(sx, sy);
    };
    // The offsets put pixel centres at many places between texels, so a cut that is off by one
    // texel changes bytes. In the multiplied case a see-through texel is not harmless: its zero
    // colour turns the ground black, so the empty parts must be drawn as well. The sheet frame
    // ends at 199.5, the centre of texel 199, so nothing of the neighbour at 200 is mixed in.
    const Case cases[] = {
        {"in place", at(10, 5, 0, 1, 1), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"between pixels", at(10.37f, 4.61f, 0, 1, 1), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"scaled up", at(-30.2f, -60.7f, 0, 1.37f, 1.21f), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"magnified", at(-500.3f, -700.6f, 0, 7.3f, 6.1f), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"scaled down", at(40.5f, 20.25f, 0, 0.61f, 0.73f), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"mirrored", at(230.3f, 250.1f, 0, -1.1f, -0.9f), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"flipped texels", at(20.3f, 1.1f, 0, 1, 0.9f), {0, 0, 200, 256}, BlendFunc::premultiplied(), true},
        {"turned", at(160.4f, -30.3f, 33, 1.05f, 0.95f), {0, 0, 200, 256}, BlendFunc::premultiplied(), false},
        {"a frame of a sheet", at(3.5f, 2.5f, 0, 1.5f, 0.9f), {0, 0, 199.5f, 256}, BlendFunc::premultiplied(), false},
        {"straight alpha", at(10.37f, 4.61f, 0, 1.2f, 1), {0, 0, 200, 256}, BlendFunc::alphaBlended(), false},
        {"added", at(10.37f, 4.61f, 0, 1.2f, 1), {0, 0, 200, 256}, {GL_ONE, GL_ONE}, false},
        {"multiplied", at(10.37f, 4.61f, 0, 1.2f, 1), {0, 0, 200, 256}, {GL_DST_COLOR, GL_ZERO}, false},
        {"erased", at(10.37f, 4.61f, 0, 1.2f, 1), {0, 0, 200, 256}, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TexCoords uv = eng::textureCoords(c.texels, sparse.get());
        // Swapping top and bottom turns the picture over inside an unchanged rectangle. Rows of
        // ink then belong to the opposite rows on screen, and the cut has to follow.
        if (c.flipped) std::swap(uv.top, uv.bottom);
        const SpriteQuad quad = SpriteQuad::make({eng::Vec2{}, c.texels.size}, c.world, Color4B{230, 240, 250, 250}, uv);
        // The program state makes the renderer draw the quad whole. Passing null on the next line
        // lets it cut, and only this second frame is under test.
        const std::vector<std::uint8_t> reference = frameWith(quad, sparse.get(), c.blend, whole.get());
        EXPECT_TRUE(frameWith(quad, sparse.get(), c.blend, nullptr) == reference);
    }
}

TEST_F(FillCutTest, AGridOfWallsDrawnThroughBoxesRoundItsWallsGivesTheSameBytesAsDrawnWhole) {
    struct Case {
        const char* name;
        AffineTransform world;
        bool flipped;
    };
    auto at = [](float x, float y, float sx, float sy) {
        return AffineTransform::translation(x, y) * AffineTransform::scaling(sx, sy);
    };
    // Shrinking far down is the hard end of this list. At 0.23 a block 30 texels wide covers about
    // seven pixels and a wall of six texels little more than one, so boxes rounded the wrong way
    // would lose whole edges.
    const Case cases[] = {
        {"in place", at(0, 0, 1, 1), false},
        {"between pixels", at(0.37f, 0.61f, 1, 1), false},
        {"scaled up", at(-30.2f, -20.7f, 1.37f, 1.21f), false},
        {"magnified", at(-500.3f, -400.6f, 5.3f, 4.1f), false},
        {"scaled down", at(40.5f, 20.25f, 0.61f, 0.73f), false},
        {"scaled far down", at(100.5f, 80.25f, 0.23f, 0.27f), false},
        {"mirrored", at(310.3f, 235.1f, -0.95f, -0.9f), false},
        {"flipped texels", at(3.3f, 1.1f, 1, 0.97f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TexCoords uv = eng::textureCoords({0, 0, 320, 240}, walls.get());
        if (c.flipped) std::swap(uv.top, uv.bottom);
        const SpriteQuad quad = SpriteQuad::make({0, 0, 320, 240}, c.world, Color4B{230, 240, 250, 250}, uv);
        const std::vector<std::uint8_t> reference = frameWith(quad, walls.get(), BlendFunc::premultiplied(), whole.get());
        EXPECT_TRUE(frameWith(quad, walls.get(), BlendFunc::premultiplied(), nullptr) == reference);
        // One call for the ground, and at most one for each box of the picture.
        EXPECT_LE(Renderer::getInstance().lastDrawCalls(), 1u + InkRows::kMaxBoxes);
    }
}

TEST_F(FillCutTest, BoxesFollowTheWallsAndStayFewEvenWhereTheInkIsScatteredWide) {
    eng::RefPtr<eng::Texture2D> dots = eng::Texture2D::create(*dotsPicture());
    struct Case {
        const char* name;
        eng::Texture2D* picture;
        double inkedPixels;  // the texels not fully transparent
        double mostFilled;   // over the ground's
        std::size_t mostCalls;
    };
    const Case cases[] = {
        // Walls 6576, strip 1164, blocks 16 x 600: at most the ground, a box a block and one a wall.
        {"a grid of walls", walls.get(), 17340, 42000, 1 + 16 + 4},
        {"a grid of dots", dots.get(), 8 * 8 * 4, 16000, 1 + InkRows::kMaxBoxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteQuad quad = SpriteQuad::make({0, 0, 320, 240}, AffineTransform::identity(), kWhite);
        const std::vector<std::uint8_t> reference = frameWith(quad, c.picture, BlendFunc::premultiplied(), whole.get());
        EXPECT_TRUE(frameWith(quad, c.picture, BlendFunc::premultiplied(), nullptr) == reference);
        // The counter also includes the ground, which is drawn whole here, so its 320 x 240 =
        // 76800 pixels are taken off. What is left must hold at least all the ink and stay well
        // below the 76800 of an uncut picture.
        const double filled = Renderer::getInstance().lastFilledPixels() - 320 * 240;
        EXPECT_GE(filled, c.inkedPixels);
        EXPECT_LE(filled, c.mostFilled);
        EXPECT_LE(Renderer::getInstance().lastDrawCalls(), c.mostCalls);
        // The bands have to follow each other from row 0 to row 240 with no gap or overlap, or
        // some ink would be lost or drawn twice. A band without boxes still counts as one against
        // the limit.
        int boxes = 0, nextRow = 0;
        for (const InkRows::Band& band : c.picture->getInk()->bands()) {
            EXPECT_EQ(band.rows.begin, nextRow);
            nextRow = band.rows.end;
            boxes += std::max(1, band.boxes);
        }
        EXPECT_EQ(nextRow, 240);
        EXPECT_LE(boxes, InkRows::kMaxBoxes);
    }
}

TEST_F(FillCutTest, OnlyLargeEmptinessIsCutAwaySmallPicturesStillDrawTogether) {
    eng::RefPtr<eng::Texture2D> empty = eng::Texture2D::create(*kit::makePicture(256, 256, kClear));
    eng::RefPtr<eng::Texture2D> dot = eng::Texture2D::create(*kit::makePicture(40, 40, [](int x, int y) {
        return x == 20 && y == 20 ? kRed : kClear;
    }));
    eng::RefPtr<eng::Texture2D> ring = eng::Texture2D::create(*kit::makePicture(230, 230, [](int x, int y) {
        return std::min({x, y, 229 - x, 229 - y}) < 12 ? kGreen : kClear;
    }));
    // The quads are staggered by 20 across and 10 up, so neighbours overlap, as sprites in one
    // batch often do.
    auto quadsOf = [](int count, float side) {
        std::vector<SpriteQuad> quads;
        for (int i = 0; i < count; ++i)
            quads.push_back(SpriteQuad::make({i * 20.0f, i * 10.0f, side, side}, AffineTransform::identity(), kWhite));
        return quads;
    };
    struct Case {
        const char* name;
        eng::Texture2D* texture;
        std::vector<SpriteQuad> quads;
        std::size_t calls;
        bool orMore;  // bands: one call each
    };
    // Each count starts with one call for the ground. Twelve quads of 40 x 40 have only 1600
    // pixels each to save, so they stay together in one call: 2 in all. Three quads of 120 x 120
    // have 14400 each and are cut one by one: 4. The ring becomes its four sides: 5. The empty
    // picture leaves the ground alone.
    const Case cases[] = {
        {"nothing to show", empty.get(), quadsOf(1, 256), 1, false},
        {"a disc, a square and a bar apart", sparse.get(), quadsOf(1, 256), 4, true},
        {"small pictures", dot.get(), quadsOf(12, 40), 2, false},
        {"pictures large enough to cut", dot.get(), quadsOf(3, 120), 4, false},
        {"a frame round a hole", ring.get(), quadsOf(1, 230), 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.drawFrame([&] {
            drawGround(ground.get());
            Renderer::getInstance().drawQuads(c.quads.data(), c.quads.size(), c.texture, BlendFunc::premultiplied());
        });
        if (c.orMore) EXPECT_GE(Renderer::getInstance().lastDrawCalls(), c.calls);
        else EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), c.calls);
    }
}

TEST_F(FillCutTest, AQuadThatChangesNoPixelIsNotDrawn) {
    struct Case {
        const char* name;
        Color4B color;
        BlendFunc blend;
        bool drawn;
    };
    // What matters is the blend, not the alpha alone. Zero colour and zero alpha leave the ground
    // as it is when blended or added, but replacing or multiplying with them turns it black. A
    // premultiplied colour with no alpha still adds its red, and even alpha 1 may move a byte by
    // one, so these are drawn.
    const Case cases[] = {
        {"no colour", kClear, BlendFunc::premultiplied(), false},
        {"no colour, added", kClear, {GL_ONE, GL_ONE}, false},
        {"straight colour at no opacity", Color4B{255, 0, 0, 0}, BlendFunc::alphaBlended(), false},
        {"a glow with no alpha", Color4B{255, 0, 0, 0}, BlendFunc::premultiplied(), true},
        {"no colour replacing", kClear, BlendFunc::opaque(), true},
        {"no colour multiplied", kClear, {GL_DST_COLOR, GL_ZERO}, true},
        {"almost no opacity", Color4B{255, 0, 0, 1}, BlendFunc::alphaBlended(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteQuad quad = SpriteQuad::make({10, 10, 300, 220}, AffineTransform::identity(), c.color);
        gl.drawFrame([&] {
            drawGround(ground.get());
            Renderer::getInstance().drawQuads(&quad, 1, nullptr, c.blend);
        });
        EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), c.drawn ? 2u : 1u);
    }
}

TEST_F(FillCutTest, APlainColourGivesTheSameBytesAsAWhitePictureTintedWithIt) {
    eng::RefPtr<eng::Texture2D> white = eng::Texture2D::create(*kit::makePicture(4, 4, kWhite));
    struct Case {
        const char* name;
        Color4B corners[4];  // bottom-left, bottom-right, top-left, top-right
        BlendFunc blend;
    };
    // The uneven case differs from the even one only in the red of its top-left corner, 90 instead
    // of 40. Treating the quad as one colour after looking at some of the corners would show up
    // here. The gradients check that colours between the corners are rounded as in the textured
    // drawing.
    const Case cases[] = {
        {"a dimmer", {{0, 0, 0, 150}, {0, 0, 0, 150}, {0, 0, 0, 150}, {0, 0, 0, 150}}, BlendFunc::alphaBlended()},
        {"opaque", {{30, 60, 90, 255}, {30, 60, 90, 255}, {30, 60, 90, 255}, {30, 60, 90, 255}}, BlendFunc::alphaBlended()},
        {"a gradient", {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 64}, {250, 250, 0, 3}}, BlendFunc::alphaBlended()},
        {"premultiplied gradient", {{200, 0, 0, 200}, {0, 90, 0, 128}, {0, 0, 60, 64}, {3, 3, 0, 3}},
         BlendFunc::premultiplied()},
        {"premultiplied", {{90, 0, 40, 128}, {90, 0, 40, 128}, {90, 0, 40, 128}, {90, 0, 40, 128}}, BlendFunc::premultiplied()},
        {"added", {{40, 20, 10, 90}, {40, 20, 10, 90}, {40, 20, 10, 90}, {40, 20, 10, 90}}, {GL_ONE, GL_ONE}},
        {"added unevenly", {{40, 20, 10, 90}, {40, 20, 10, 90}, {90, 20, 10, 90}, {40, 20, 10, 90}}, {GL_ONE, GL_ONE}},
        {"replacing", {{40, 20, 10, 90}, {40, 20, 10, 90}, {40, 20, 10, 90}, {40, 20, 10, 90}}, BlendFunc::opaque()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fractional edges leave it to the rasteriser which border pixels are filled, and that
        // has to come out the same with and without a texture.
        SpriteQuad quad = SpriteQuad::make({13.3f, 7.7f, 290.1f, 220.6f}, AffineTransform::identity(), kWhite);
        quad.bl.color = c.corners[0], quad.br.color = c.corners[1], quad.tl.color = c.corners[2], quad.tr.color = c.corners[3];
        auto draw = [&](eng::Texture2D* texture) {
            return frameOf([&] {
                drawGround(ground.get());
                Renderer::getInstance().drawQuads(&quad, 1, texture, c.blend);
            });
        };
        // Null takes the path for plain colours, the white picture the one that samples a texture.
        // Each call draws a complete frame, so it does not matter which side is evaluated first.
        EXPECT_TRUE(draw(nullptr) == draw(white.get()));
    }
}

// Over the ground and two pictures: `cover`, then a red square on top of it all.
class HiddenTest : public FillCutTest {
public:
    void SetUp() override {
        FillCutTest::SetUp();
        // Full alpha everywhere makes this picture an opaque cover. Its red follows the row and
        // its blue the column, so a shifted or missing part changes bytes.
        backdrop = eng::Texture2D::create(*kit::makePicture(320, 240, [](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(y), 90, static_cast<std::uint8_t>(x), 255};
        }));
        green = eng::Texture2D::create(*kit::makePicture(8, 8, kGreen));
    }
    // Without `under` the frame holds just the cover and the red square. If the renderer leaves
    // out all that the cover hides, a frame with the lower layers must match it in bytes and in
    // work. The red square comes after the cover and must survive.
    std::vector<std::uint8_t> frame(bool under, const std::function<void()>& cover) {
        return frameOf([&] {
            if (under) {
                drawGround(ground.get());
                drawQuad({30, 30, 100, 80}, green.get(), Color4B{0, 200, 0, 200});
            }
            cover();
            drawQuad({5, 5, 20, 20}, nullptr, kRed);
        });
    }
    void drawQuad(const Rect& rect, eng::Texture2D* texture, Color4B color, const AffineTransform& world = {},
                  const eng::ProgramState* state = nullptr) {
        const SpriteQuad quad = SpriteQuad::make(rect, world, color);
        Renderer::getInstance().drawQuads(&quad, 1, texture, BlendFunc::premultiplied(), state);
    }
    eng::RefPtr<eng::Texture2D> backdrop, green;
};

// The callback receives the fixture, so a table entry can use its pictures without capturing it.
// Tests that declare a local Case of their own hide this one.
struct Case {
    const char* name;
    std::function<void(HiddenTest&)> cover;
};

TEST_F(HiddenTest, WhatAnOpaquePictureOverTheWholeFrameHidesIsNotDrawn) {
    const Case cases[] = {
        {"the frame's size", [](HiddenTest& t) { t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite); }},
        {"larger and turned", [](HiddenTest& t) {
             // Turned about the middle of the frame, the quad reaches 260 pixels to the sides and
             // 220 up and down. Seen along its turned axes, the frame's corners are at most about
             // 175 and 141 away, so all of the frame stays covered.
             t.drawQuad({-100, -100, 520, 440}, t.backdrop.get(), kWhite,
                        AffineTransform::translation(160, 120) * AffineTransform::rotationClockwise(8) *
                            AffineTransform::translation(-160, -120));
         }},
        {"a plain colour", [](HiddenTest& t) { t.drawQuad({0, 0, 320, 240}, nullptr, kBlue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> alone = frame(false, [&] { c.cover(*this); });
        const std::size_t callsAlone = Renderer::getInstance().lastDrawCalls();
        const double filledAlone = Renderer::getInstance().lastFilledPixels();
        EXPECT_TRUE(frame(true, [&] { c.cover(*this); }) == alone);
        // Equal bytes alone would also come from drawing everything. Equal calls and equal fill
        // show that the lower layers were really left out.
        EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), callsAlone);
        EXPECT_EQ(Renderer::getInstance().lastFilledPixels(), filledAlone);
    }
}

TEST_F(HiddenTest, NothingIsLeftOutUnlessTheCoverSurelyReplacesEveryPixel) {
    // Ground, the green picture, the cover and the red square: four calls when nothing is left out.
    eng::RefPtr<eng::RenderTexture> canvas = eng::RenderTexture::create(320, 240);
    // Each entry breaks one condition. Alpha 254 lets a little of the ground through, and 239 rows
    // leave one uncovered. A turn of 0.5 degrees about the origin moves the far end of a 320 pixel
    // edge by about 2.8 pixels. A custom program or command may do anything with the pixels, a
    // clip may hide part of the cover, and a canvas is a different target.
    const Case cases[] = {
        {"see-through", [](HiddenTest& t) { t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), Color4B{254, 254, 254, 254}); }},
        {"a row short", [](HiddenTest& t) { t.drawQuad({0, 0, 320, 239}, t.backdrop.get(), kWhite); }},
        {"turned off a corner", [](HiddenTest& t) {
             t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite, AffineTransform::rotationClockwise(0.5f));
         }},
        {"its own program", [](HiddenTest& t) { t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite, {}, t.whole.get()); }},
        {"after a command of its own", [](HiddenTest& t) {
             Renderer::getInstance().addCommand([] {});
             t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite);
         }},
        {"inside a clip", [](HiddenTest& t) {
             Renderer::getInstance().beginClipStencil(1);
             t.drawQuad({0, 0, 320, 240}, nullptr, kWhite);
             Renderer::getInstance().beginClipContent(false);
             t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite);
             Renderer::getInstance().endClip();
         }},
        {"into a canvas", [&canvas](HiddenTest& t) {
             canvas->begin();
             t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite);
             canvas->end();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame(true, [&] { c.cover(*this); });
        // At least four rather than exactly four, because a cover may add calls of its own, as the
        // clip does with its mark.
        EXPECT_GE(Renderer::getInstance().lastDrawCalls(), 4u);
    }
}

TEST(OpaqueBoxesTest, KeepsTheLargestRectanglesOfFullAlphaInWholeCellsApart) {
    // 150 x 122: full alpha over [10, 130) x [9, 90), whose whole cells of 4 x 4 are [12, 128) x
    // [12, 88); a strip [0, 150) x [92, 122) that reaches the ragged right and bottom edges; a
    // patch [135, 150) x [0, 40) too small to keep. Alpha 254 elsewhere.
    std::vector<std::uint8_t> texels(150 * 122 * 4, 254);
    for (int y = 0; y < 122; ++y)
        for (int x = 0; x < 150; ++x) {
            const bool full = (x >= 10 && x < 130 && y >= 9 && y < 90) || y >= 92 || (x >= 135 && y < 40);
            if (full) texels[static_cast<std::size_t>((y * 150 + x) * 4 + 3)] = 255;
        }
    // Here a box is given by its two corners, the second exclusive. The kept ones have 116 x 76 =
    // 8816 and 150 x 30 = 4500 pixels, while the patch has at most 15 x 40 = 600. The strip keeps
    // its full extent although 150 and 122 are not multiples of 4, since a cell at the border may
    // be a partial one.
    const std::vector<OpaqueBoxes::Box> expected = {{12, 12, 128, 88}, {0, 92, 150, 122}};
    EXPECT_TRUE(OpaqueBoxes::of(texels.data(), 150, 122).boxes() == expected);
    const std::vector<OpaqueBoxes::Box> all = {{0, 0, 150, 122}};
    EXPECT_TRUE(OpaqueBoxes::whole(150, 122).boxes() == all);
    std::vector<std::uint8_t> soft(150 * 122 * 4, 254);
    EXPECT_TRUE(OpaqueBoxes::of(soft.data(), 150, 122).boxes().empty());
}

TEST(BoxSubtractTest, LeavesThePixelsOutsideTheHoleOnceEach) {
    struct Case {
        const char* name;
        PixelBox hole;
        std::vector<PixelBox> left;
    };
    // A pixel box is x, y, width and height. For the hole inside, the pieces are the full-width
    // parts below and above, then the parts left and right within the hole's rows: 1000 + 1000 +
    // 100 + 300 = 2400, which is 2500 less the hole's 100. The lists are compared in order, so the
    // order of the pieces counts too.
    const Case cases[] = {
        {"inside", {20, 30, 10, 10}, {{10, 10, 50, 20}, {10, 40, 50, 20}, {10, 30, 10, 10}, {30, 30, 30, 10}}},
        {"over a side", {0, 0, 30, 100}, {{30, 10, 30, 50}}},
        {"all of it", {0, 0, 100, 100}, {}},
        {"apart", {70, 10, 5, 5}, {{10, 10, 50, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(eng::subtract({{10, 10, 50, 50}}, c.hole) == c.left);
    }
}

// A card: see-through round its edge, a soft rim, then full alpha inside (as a pop-up's panel).
eng::Image* cardPicture(int width, int height) {
    return kit::makePicture(width, height, [=](int x, int y) {
        // The distance to the nearest edge decides the zone: clear below 6, soft from 6 to 9, and
        // full alpha from 10 on. A card therefore has a fully opaque middle that is 20 pixels
        // narrower and lower than the picture.
        const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
        if (edge < 6) return kClear;
        const auto shade = static_cast<std::uint8_t>(40 + (x * 3 + y * 5) % 200);
        if (edge < 10) {
            // Alpha climbs in steps of 60, so the four rim pixels have 60, 120, 180 and 240. The
            // colour is scaled by it, as premultiplied blending expects.
            const auto a = static_cast<std::uint8_t>(60 * (edge - 5));
            return Color4B{static_cast<std::uint8_t>(shade * a / 255), 0, a, a};
        }
        return Color4B{shade, static_cast<std::uint8_t>(255 - shade), 90, 255};
    });
}

AffineTransform placed(float x, float y, float degrees, float sx, float sy) {
    // Scaling applies first and moving last, so x and y say where the picture's own origin lands.
    // With a scale of -1.1 and x = 270.3, a card 200 wide reaches from 50.3 to 270.3.
    return AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(degrees) * AffineTransform::scaling(sx, sy);
}

// The ground, a half-clear picture and a sparse one under a card: every layer is worth cutting.
class OcclusionCutTest : public FillCutTest {
public:
    void SetUp() override {
        FillCutTest::SetUp();
        // The veil has some alpha everywhere and no empty part, so only a cover on top of it can
        // save pixels. The picture of corners is mostly empty and has ink near two opposite
        // corners.
        veil = eng::Texture2D::create(*kit::makePicture(8, 8, Color4B{0, 200, 0, 200}));
        corners = eng::Texture2D::create(*kit::makePicture(256, 200, [](int x, int y) {
            if (y < 60 && x < 60) return Color4B{200, 30, 60, 250};
            if (y > 150 && x > 180) return Color4B{20, 30, 160, 160};
            return kClear;
        }));
        card = eng::Texture2D::create(*cardPicture(200, 150));
    }
    // Draws the layers, then `cover`; `apart` puts a command of its own between them, so nothing is cut.
    std::vector<std::uint8_t> frame(bool apart, const std::function<void()>& cover) {
        return frameOf([&] {
            drawGround(ground.get());
            draw({40, 30, 240, 170}, veil.get(), kWhite);
            draw({20, 20, 256, 200}, corners.get(), kWhite);
            if (apart) Renderer::getInstance().addCommand([] {});
            cover();
        });
    }
    static void draw(const Rect& rect, eng::Texture2D* texture, Color4B color, const AffineTransform& world = {},
                     BlendFunc blend = BlendFunc::premultiplied(), const eng::TexCoords& uv = {}) {
        const SpriteQuad quad = SpriteQuad::make(rect, world, color, uv);
        Renderer::getInstance().drawQuads(&quad, 1, texture, blend);
    }
    // The card in a clip marked by `mark`, shown inside it or outside.
    void clipped(const Rect& mark, bool inverted) {
        // A threshold of 1 means no alpha test, so the whole rectangle marks. The card's place is
        // fixed at (60, 40), which puts its right edge at x = 260; the marks in the table are
        // chosen around that.
        Renderer::getInstance().beginClipStencil(1);
        draw(mark, nullptr, kWhite);
        Renderer::getInstance().beginClipContent(inverted);
        draw({0, 0, 200, 150}, card.get(), kWhite, placed(60, 40, 0, 1, 1));
        Renderer::getInstance().endClip();
    }
    eng::RefPtr<eng::Texture2D> veil, corners, card;
};

struct Cover {
    const char* name;
    std::function<void(OcclusionCutTest&)> draw;
    bool cuts;
};

TEST_F(OcclusionCutTest, WhatALaterOpaquePartOverwritesIsNotDrawnAndTheBytesStayTheSame) {
    // Two cards side by side in one picture: the right one is a frame whose full alpha runs to its edge.
    eng::RefPtr<eng::Texture2D> sheet = eng::Texture2D::create(*kit::makePicture(300, 150, [](int x, int y) {
        // The clear half touches the opaque one at column 150. With linear sampling, the first
        // half texel of the right frame mixes in alpha 0, so the outermost pixels on that side may
        // not count as opaque although all the frame's own texels are.
        return x < 150 ? Color4B{0, 0, 0, 0} : Color4B{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 30, 255};
    }));
    // A cover cuts only where it surely replaces what is below. Adding or alpha 254 lets the
    // layers show, and a card turned by 4 degrees is no upright box. A clip that marks 300 of 320
    // columns is not trusted even though the card ends at 260, and with the outer mark ending at
    // 250 the card really is cut off. Magnified, the opaque middle starts at (52.7, 20.3) and runs
    // out of the frame.
    const Cover covers[] = {
        {"in place", [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(60, 40, 0, 1, 1)); }, true},
        {"between pixels",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(60.37f, 40.61f, 0, 1, 1)); }, true},
        {"mirrored",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(270.3f, 200.2f, 0, -1.1f, -0.9f)); }, true},
        {"scaled up",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(-20.6f, -30.3f, 0, 1.63f, 1.41f)); }, true},
        {"magnified",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(-20.3f, -40.7f, 0, 7.3f, 6.1f)); }, true},
        {"scaled down",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(30.5f, 20.25f, 0, 0.87f, 0.93f)); }, true},
        {"tinted, straight alpha", [](OcclusionCutTest& t) {
             t.draw({0, 0, 200, 150}, t.card.get(), Color4B{200, 180, 90, 255}, placed(60.2f, 40.8f, 0, 1, 1), BlendFunc::alphaBlended());
         }, true},
        {"a frame of a sheet", [sheet](OcclusionCutTest& t) {
             t.draw({0, 0, 140, 150}, sheet.get(), kWhite, placed(80.5f, 45.5f, 0, 1.2f, 1),
                    BlendFunc::premultiplied(), eng::textureCoords({150, 0, 140, 150}, sheet.get()));
         }, true},
        {"a plain colour", [](OcclusionCutTest& t) { t.draw({50, 40, 200, 150}, nullptr, kBlue); }, true},
        {"added", [](OcclusionCutTest& t) {
             t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(60, 40, 0, 1, 1), {GL_ONE, GL_ONE});
         }, false},
        {"at alpha 254",
         [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), Color4B{255, 255, 255, 254}, placed(60, 40, 0, 1, 1)); },
         false},
        {"turned", [](OcclusionCutTest& t) { t.draw({0, 0, 200, 150}, t.card.get(), kWhite, placed(60, 40, 4, 1, 1)); }, false},
        {"inside a clip", [](OcclusionCutTest& t) { t.clipped({0, 0, 300, 240}, false); }, false},
        {"inside a clip over the whole frame", [](OcclusionCutTest& t) { t.clipped({0, 0, 320, 240}, false); }, true},
        {"outside a clip over the whole frame", [](OcclusionCutTest& t) { t.clipped({0, 0, 320, 240}, true); }, false},
        {"in a clip over the whole frame inside another", [](OcclusionCutTest& t) {
             Renderer::getInstance().beginClipStencil(1);
             t.draw({0, 0, 250, 240}, nullptr, kWhite);
             Renderer::getInstance().beginClipContent(false);
             t.clipped({0, 0, 320, 240}, false);
             Renderer::getInstance().endClip();
         }, false},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> whole = frame(true, [&] { c.draw(*this); });
        const double filledWhole = Renderer::getInstance().lastFilledPixels();
        EXPECT_TRUE(frame(false, [&] { c.draw(*this); }) == whole);
        // The fill has to be identical, not just close, when nothing may be cut.
        expectCutOrSameFill(c.cuts, Renderer::getInstance().lastFilledPixels(), filledWhole);
    }
}

TEST_F(OcclusionCutTest, EachLayerIsDrawnRoundTheCardOnlyWhenThatSavesEnough) {
    // The card's full alpha covers 180 x 130 pixels: the ground and the veil are cut round it (four
    // boxes each), the corner picture's ink lies in two corners the card meets too little.
    struct Case {
        const char* name;
        Rect card;
        std::size_t moreCalls;
    };
    // A layer cut round a hole becomes four boxes, three calls more than before, and this happens
    // to two layers. The small card scales the opaque middle to 90 x 78 = 7020 pixels, too few to
    // pay for the extra calls, where the large one has 180 x 130 = 23400.
    const Case cases[] = {
        {"over the middle", {60, 40, 200, 150}, 3 + 3},
        {"too small to cut round", {60, 40, 100, 90}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame(true, [&] { draw(c.card, card.get(), kWhite); });
        // The command between the layers and the card is one more call.
        const std::size_t callsWhole = Renderer::getInstance().lastDrawCalls();
        frame(false, [&] { draw(c.card, card.get(), kWhite); });
        EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), callsWhole + c.moreCalls);
    }
}

TEST_F(OcclusionCutTest, ALargeCoverCutsEvenAfterManySmallOnes) {
    eng::RefPtr<eng::Texture2D> square = eng::Texture2D::create(*kit::makePicture(34, 34, kRed));
    eng::RefPtr<eng::Texture2D> panel = eng::Texture2D::create(*kit::makePicture(200, 150, kBlue));
    std::vector<SpriteQuad> squares;
    // Eight squares stand in a row at the bottom and four more at y = 200. None of them touches
    // the panel, which covers rows 45 to 195.
    for (int i = 0; i < 12; ++i)
        squares.push_back(SpriteQuad::make({5.0f + 40 * (i % 8), i < 8 ? 5.0f : 200.0f, 34, 34}, AffineTransform::identity(), kWhite));
    const SpriteQuad card = SpriteQuad::make({60, 45, 200, 150}, AffineTransform::identity(), kWhite);
    gl.drawFrame([&] {
        drawGround(ground.get());
        Renderer::getInstance().drawQuads(squares.data(), squares.size(), square.get(), BlendFunc::premultiplied());
        Renderer::getInstance().drawQuads(&card, 1, panel.get(), BlendFunc::premultiplied());
    });
    // Drawn whole: 320 x 240 + 12 x 34 x 34 + 200 x 150 = 120672 pixels.
    EXPECT_LT(Renderer::getInstance().lastFilledPixels(), 100000);
}

// A night over the ground, as on a beach by night: an outer clip marked by `mark`, inside it an
// inverted clip marked by two soft lights, the night picture through both, a glow on top.
class WholeMarkTest : public HiddenTest {
public:
    void SetUp() override {
        HiddenTest::SetUp();
        light = eng::Texture2D::create(*kit::makePicture(64, 64, [](int x, int y) {
            const float d = std::hypot(static_cast<float>(x - 32), static_cast<float>(y - 32));
            // Just inside the rim alpha is still 15, and 15 / 255 is about 0.059. Tested at 0.05
            // the whole disc therefore marks when it is drawn unscaled, and the clear corners do
            // not.
            return d < 30 ? Color4B{255, 255, 255, static_cast<std::uint8_t>(255 - d * 8)} : kClear;
        }));
    }
    std::vector<std::uint8_t> night(float threshold, const std::function<void()>& mark) {
        Renderer& renderer = Renderer::getInstance();
        return frameOf([&] {
            drawGround(ground.get());
            // Each clip goes through the same order: begin the stencil, draw the mark, begin the
            // content, draw it, end the clip. The inner clip is opened and closed within the
            // content of the outer one. The glow comes between the two ends, so only the outer
            // mark limits it.
            renderer.beginClipStencil(threshold);
            mark();
            renderer.beginClipContent(false);
            renderer.beginClipStencil(0.05f);
            drawQuad({40, 50, 64, 64}, light.get(), kWhite);
            drawQuad({200.5f, 120.3f, 64, 64}, light.get(), kWhite);
            renderer.beginClipContent(true);
            drawQuad({0, 0, 320, 240}, nullptr, Color4B{0, 0, 40, 200});
            renderer.endClip();
            drawQuad({30, 40, 84, 84}, light.get(), Color4B{120, 120, 60, 120});
            renderer.endClip();
        });
    }
    eng::RefPtr<eng::Texture2D> light;
};

TEST_F(WholeMarkTest, AMarkOverTheWholeFrameIsAClearWithTheSameBytes) {
    struct MarkCase {
        const char* name;
        float threshold;
        std::function<void(WholeMarkTest&)> mark;
        bool cleared;
    };
    // Without an alpha test even the clear texels of the light mark, so its quad from -20 to 380
    // and -20 to 280 covers the frame, whatever was marked before it. In the last case half a
    // degree of turn uncovers a sliver along the edges, and the mark has to be drawn.
    const MarkCase cases[] = {
        {"one picture", 1, [](WholeMarkTest& t) { t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite); }, true},
        {"among others, larger", 1,
         [](WholeMarkTest& t) {
             t.drawQuad({10, 10, 30, 30}, t.light.get(), kWhite);
             t.drawQuad({-20, -20, 400, 300}, t.light.get(), kWhite);
         },
         true},
        // An alpha test marks only the texels over the threshold.
        {"alpha tested", 0.5f, [](WholeMarkTest& t) { t.drawQuad({0, 0, 320, 240}, t.light.get(), kWhite); }, false},
        {"short of a corner", 1,
         [](WholeMarkTest& t) {
             t.drawQuad({0, 0, 320, 240}, t.backdrop.get(), kWhite, AffineTransform::rotationClockwise(0.5f));
         },
         false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A command of its own in the mark keeps it drawn as it is.
        const std::vector<std::uint8_t> drawn = night(c.threshold, [&] {
            Renderer::getInstance().addCommand([] {});
            c.mark(*this);
        });
        // The mark's quads draw in one call.
        const std::size_t drawnCalls = Renderer::getInstance().lastDrawCalls();
        EXPECT_TRUE(night(c.threshold, [&] { c.mark(*this); }) == drawn);
        // Setting the stencil with a clear takes the place of the mark's single draw call, so
        // exactly one call goes away. Every other part of the frame must cost the same.
        EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), c.cleared ? drawnCalls - 1 : drawnCalls);
    }
}

TEST_F(WholeMarkTest, AMarkSkipsWhatItsEarlierPicturesSurelyMarked) {
    eng::RefPtr<eng::Texture2D> card = eng::Texture2D::create(*cardPicture(200, 160));
    auto mark = [&](bool apart) {
        // The opaque middle of this card covers x 30..210 and y 30..170. The second card's
        // rectangle overlaps it in 130 x 110 = 14300 pixels. Those bits are set already, and
        // leaving them out saves more than the 8192 asked for below.
        drawQuad({20, 20, 200, 160}, card.get(), kWhite);
        // A command of its own between the two keeps the second drawn whole.
        if (apart) Renderer::getInstance().addCommand([] {});
        drawQuad({80, 60, 200, 160}, card.get(), kWhite);
    };
    // Full alpha passes both thresholds, while the soft rim, with alpha from 60 to 240, passes the
    // lower one entirely and the higher one only in part. What is skipped may therefore rest on
    // the middle alone.
    for (float threshold : {0.05f, 0.5f}) {
        SCOPED_TRACE(threshold);
        const std::vector<std::uint8_t> whole = night(threshold, [&] { mark(true); });
        const double filledWhole = Renderer::getInstance().lastFilledPixels();
        EXPECT_TRUE(night(threshold, [&] { mark(false); }) == whole);
        EXPECT_LT(Renderer::getInstance().lastFilledPixels(), filledWhole - 8192);
    }
}

}  // namespace

namespace {

// The frame's 320 x 240 pixels showing a scene `scale` times smaller, as a large window shows the design.
eng::RenderTarget scaledScreen(const eng::RenderTarget& screen, float scale) {
    eng::RenderTarget target = screen;
    // Only the area changes, everything else is copied from the screen. One unit of the scene then
    // covers `scale` pixels: at 1.40625 an edge at x = 16 lands on 22.5.
    target.area = {screen.area.width / scale, screen.area.height / scale};
    return target;
}

// A scroll view's clip: one upright rectangle marks it; inside, a picture larger than the view, an
// inverted clip of soft lights with a night through it, a glow, and a canvas drawn into.
class BoxedClipTest : public WholeMarkTest {
public:
    void SetUp() override {
        WholeMarkTest::SetUp();
        canvas = eng::RenderTexture::create(64, 48);
    }
    std::vector<std::uint8_t> view(const eng::RenderTarget& target, const Rect& viewRect, bool markApart) {
        Renderer& renderer = Renderer::getInstance();
        return frameOf([&] {
            // The target stays pushed for the whole frame, so the ground, the marks and the
            // content are all scaled alike, and it is popped before the frame ends.
            renderer.pushTarget(target);
            drawGround(ground.get());
            renderer.beginClipStencil(1);
            // A command of its own in the mark keeps it a stencil mark.
            if (markApart) renderer.addCommand([] {});
            drawQuad(viewRect, nullptr, kWhite);
            renderer.beginClipContent(false);
            // A tint with alpha 200 keeps this picture from being an opaque cover. The ground
            // still shows through it, so an error in the clip's edges appears in both layers.
            drawQuad({-10, -10, 300, 220}, backdrop.get(), Color4B{255, 255, 255, 200});
            renderer.beginClipStencil(0.05f);
            drawQuad({60, 50, 64, 64}, light.get(), kWhite);
            renderer.beginClipContent(true);
            drawQuad({0, 0, 320, 240}, nullptr, Color4B{0, 0, 40, 200});
            renderer.endClip();
            drawQuad({50, 40, 84, 84}, light.get(), Color4B{120, 120, 60, 120});
            // Drawing into a canvas meanwhile is not clipped: the canvas has no stencil.
            canvas->clear({0, 0, 0, 0});
            // The canvas must be filled completely. If the view's box still applied here, columns
            // left of x = 30 would stay clear in most cases, and drawing the canvas after the clip
            // has ended would show it. The box also has to be in force again when end returns.
            canvas->begin();
            drawQuad({0, 0, 64, 48}, nullptr, kGreen);
            canvas->end();
            renderer.endClip();
            drawQuad({5, 5, 20, 20}, nullptr, kRed);
            drawQuad({250, 180, 64, 48}, canvas->getTexture(), kWhite);
            renderer.popTarget();
        });
    }
    eng::RefPtr<eng::RenderTexture> canvas;
};

TEST_F(BoxedClipTest, ARectangleMarkIsAScissorBoxWithTheSameBytes) {
    struct ViewCase {
        const char* name;
        float scale;
        Rect rect;
        bool boxed;
    };
    // A pixel is filled when its centre lies inside. The rectangle from 30.3 to 230.4 takes
    // columns 30 to 229, and from 20.7 to 171.3 rows 21 to 170, so a box of whole pixels can stand
    // for it exactly. In the last two cases an edge falls right on a centre, at 30.5 and at 16 *
    // 1.40625 = 22.5, and the mark stays in the stencil.
    const ViewCase cases[] = {
        {"whole pixels", 1, {30, 20, 200, 150}, true},
        {"edges between pixel centres", 1, {30.3f, 20.7f, 200.1f, 150.6f}, true},
        {"scaled as on a large window", 1.40625f, {30, 21, 150, 110}, true},
        {"partly outside the frame", 1, {-40, 100, 200, 300}, true},
        // On a pixel centre the rasteriser's edge rules decide: the stencil keeps them.
        {"an edge on pixel centres", 1, {30.5f, 20, 200, 150}, false},
        {"scaled onto pixel centres", 1.40625f, {16, 21, 150, 110}, false},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::RenderTarget target = scaledScreen(gl.screen(), c.scale);
        const std::vector<std::uint8_t> marked = view(target, c.rect, true);
        const double markedFill = Renderer::getInstance().lastFilledPixels();
        const std::size_t markedCalls = Renderer::getInstance().lastDrawCalls();
        EXPECT_TRUE(view(target, c.rect, false) == marked);
        EXPECT_EQ(Renderer::getInstance().lastDrawCalls(), c.boxed ? markedCalls - 1 : markedCalls);
        if (c.boxed) {
            // The mark itself is no longer filled, which alone saves 200 x 150 = 30000 pixels in
            // the first case. In the case partly outside it is still 160 x 140 = 22400.
            EXPECT_LT(Renderer::getInstance().lastFilledPixels(), markedFill - 10000);
        }
    }
}

// What the rasteriser fills for a white rectangle on black, as a box (empty when it fills none).
PixelBox filledBox(kit::GlHarness& gl, const eng::RenderTarget& target, const SpriteQuad& quad) {
    gl.drawFrame([&] {
        Renderer::getInstance().pushTarget(target);
        Renderer::getInstance().drawQuads(&quad, 1, nullptr, BlendFunc::premultiplied());
        Renderer::getInstance().popTarget();
    });
    const eng::RefPtr<eng::Image> frame = gl.frame();
    // The bounds start inverted, so any filled pixel pulls them into place. If none is filled x0
    // stays above x1, and the result is an empty box. The upper bounds are exclusive, hence the +
    // 1 below.
    int x0 = 320, y0 = 240, x1 = 0, y1 = 0;
    for (int row = 0; row < 240; ++row)
        for (int x = 0; x < 320; ++x) {
            // The rectangle is white on black, so the red byte is enough to tell a filled pixel.
            if (frame->getData()[(row * 320 + x) * 4] == 0) continue;
            const int y = 239 - row;  // rows top first
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    return x0 < x1 ? PixelBox{x0, y0, x1 - x0, y1 - y0} : PixelBox{};
}

TEST(RectanglePixelsTest, GivesThePixelsTheRasteriserFillsOrNothingWhereItsEdgeRulesDecide) {
    kit::GlHarness gl{320, 240};
    ASSERT_TRUE(gl.ready());
    // The fractions lie on a pixel boundary, well away from a pixel centre, right on one, and just
    // to either side of it. With three scales this gives 3 x 7 x 7 = 147 rectangles.
    const float edges[] = {10, 10.25f, 10.49f, 10.5f, 10.51f, 10.75f, 10.99f};
    for (float scale : {1.0f, 1.40625f, 0.7f}) {
        const eng::RenderTarget target = scaledScreen(gl.screen(), scale);
        for (float left : edges)
            for (float bottom : edges) {
                SCOPED_TRACE(testing::Message() << scale << " " << left << " " << bottom);
                const SpriteQuad quad = SpriteQuad::make({left, bottom, 100.3f, 80.6f}, AffineTransform::identity(), kWhite);
                const std::optional<PixelBox> box = eng::rectanglePixels(quad, target);
                // Tells whether an edge falls within 0.02 pixels of a centre after scaling. At
                // scale 1 the edge 10.49 is 0.01 away, so no box may be given, while 10.25 must
                // give one. At scale 0.7 the edge 10.75 lands on 7.525, just far enough away. All
                // four edges have to pass.
                auto nearCentre = [scale](double at) { return std::abs(std::fmod(at * scale, 1.0) - 0.5) < 0.02; };
                EXPECT_EQ(box.has_value(), !nearCentre(left) && !nearCentre(bottom) && !nearCentre(left + 100.3) &&
                                               !nearCentre(bottom + 80.6));
                if (box) {
                    // The expected box is read back from pixels that were really drawn, so the
                    // calculation is held to what the rasteriser does and not to a second formula.
                    EXPECT_EQ(*box, filledBox(gl, target, quad));
                }
            }
    }
    const Rect rect{20.2f, 30.2f, 100, 80};
    const eng::RenderTarget screen = gl.screen();
    const auto quarter = eng::rectanglePixels(SpriteQuad::make(rect, AffineTransform::rotationClockwise(90), kWhite), screen);
    EXPECT_FALSE(eng::rectanglePixels(SpriteQuad::make(rect, AffineTransform::rotationClockwise(20), kWhite), screen));
    // Turned by a quarter, the corners change places; still a rectangle, when the float turn keeps it one.
    if (quarter) {
        // Turned about the origin, the rectangle lies outside the frame. When a box is given it
        // still has all 80 x 100 pixels, so the result is not cut to the frame.
        EXPECT_EQ(quarter->area(), 100 * 80);
    }
    SpriteQuad folded = SpriteQuad::make(rect, AffineTransform::identity(), kWhite);
    // The corner points are the same four as before, but joined in this order the sides cross like
    // a bow tie. Looking only at the outermost coordinates would miss that.
    std::swap(folded.br, folded.tr);
    EXPECT_FALSE(eng::rectanglePixels(folded, screen));
    SpriteQuad flat = SpriteQuad::make(rect, AffineTransform::identity(), kWhite);
    // The right corners move onto the left ones, which leaves a rectangle of no width, and it must
    // give no box.
    flat.br = flat.bl, flat.tr = flat.tl;
    EXPECT_FALSE(eng::rectanglePixels(flat, screen));
}

}  // namespace

namespace {

// A stamp of two hard shapes far apart, sampled nearest so that every sample reads one texel of
// alpha 255, 100 or 0. Its faint twin has alpha 1 wherever the stamp has none: ink all over, so
// it is never cut, yet tested at a threshold of 1/255 or more it marks just what the stamp marks.
eng::Texture2D* stampTexture(bool faint) {
    eng::Texture2D* texture = eng::Texture2D::create(*kit::makePicture(256, 256, [faint](int x, int y) {
        if (x >= 20 && x < 60 && y >= 20 && y < 60) return kWhite;
        // Alpha 100 is about 0.39, so this shape marks when tested at 0.05 and fails at 0.5. The
        // two thresholds therefore produce different marks from the same stamp.
        if (x >= 200 && x < 240 && y >= 180 && y < 230) return Color4B{100, 100, 100, 100};
        return faint ? Color4B{1, 1, 1, 1} : kClear;
    }));
    texture->setLinearSampling(false);
    return texture;
}

// A hard disc nearly as wide as its picture, sampled nearest, and its faint twin.
eng::Texture2D* discTexture(bool faint) {
    eng::Texture2D* texture = eng::Texture2D::create(*kit::makePicture(200, 200, [faint](int x, int y) {
        // Half a texel is added so that the distance is measured from the texel's centre, which
        // makes the disc symmetric about (100, 100). It covers about 22700 of 40000 texels, so
        // little would be gained by cutting round it.
        if (std::hypot(x + 0.5f - 100, y + 0.5f - 100) < 85) return kWhite;
        return faint ? Color4B{1, 1, 1, 1} : kClear;
    }));
    texture->setLinearSampling(false);
    return texture;
}

TEST_F(WholeMarkTest, AMarkTestedAtZeroOrMoreIsDrawnOnlyRoundItsInkWhereThatLeavesMostOut) {
    eng::RefPtr<eng::Texture2D> stamp = stampTexture(false), faint = stampTexture(true);
    eng::RefPtr<eng::Texture2D> disc = discTexture(false), faintDisc = discTexture(true);
    Renderer& renderer = Renderer::getInstance();
    // The mark's quad is as large as its 256 texel picture, so the stamp is drawn unscaled there.
    // The content has alpha 200 and lets the ground show through, so the comparison sees both
    // sides of the mark.
    auto frame = [&](eng::Texture2D* mark, float threshold) {
        return frameOf([&] {
            drawGround(ground.get());
            renderer.beginClipStencil(threshold);
            drawQuad({30, -10, 256, 256}, mark, kWhite);
            renderer.beginClipContent(false);
            drawQuad({0, 0, 320, 240}, backdrop.get(), Color4B{200, 200, 200, 200});
            renderer.endClip();
        });
    };
    struct MarkCase {
        const char* name;
        float threshold, faintThreshold;
        bool cut;
        eng::Texture2D* picture;
        eng::Texture2D* faintPicture;
    };
    // Alpha has to be above the threshold to mark. At 0 the stamp's clear texels fail, but the
    // faint twin's alpha 1 would pass, so the twin is tested at 0.05 instead and marks the same
    // two shapes. With a negative threshold, or with no test at all, the clear texels mark as
    // well, and leaving them out would change the mark.
    const MarkCase cases[] = {
        {"tested at 0.05", 0.05f, 0.05f, true, stamp.get(), faint.get()},
        {"tested at 0.5", 0.5f, 0.5f, true, stamp.get(), faint.get()},
        {"tested at 0: no alpha never passes", 0, 0.05f, true, stamp.get(), faint.get()},
        {"a negative threshold: every texel passes", -0.1f, -0.1f, false, stamp.get(), faint.get()},
        {"no alpha test: every texel marks", 1, 1, false, stamp.get(), faint.get()},
        {"ink over most of the box", 0.05f, 0.05f, false, disc.get(), faintDisc.get()},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The faint twin has ink everywhere, so the frame drawn with it is the uncut reference,
        // without any change to the order of commands.
        const std::vector<std::uint8_t> whole = frame(c.faintPicture, c.faintThreshold);
        const double filledWhole = Renderer::getInstance().lastFilledPixels();
        EXPECT_TRUE(frame(c.picture, c.threshold) == whole);
        expectCutOrSameFill(c.cut, Renderer::getInstance().lastFilledPixels(), filledWhole);
    }
}

// A veil over the whole frame shown in a clip marked by two overlapping cards, whose middles have
// full alpha; `apart` puts a command of its own before the veil, so that nothing cuts it.
class MarkedContentTest : public WholeMarkTest {
public:
    void SetUp() override {
        WholeMarkTest::SetUp();
        card = eng::Texture2D::create(*cardPicture(150, 120));
    }
    // Leaves the stencil open: the caller has to go on with beginClipContent and endClip. The
    // opaque middles cover x 20..150, y 30..130 and about x 130.5..260.5, y 80.3..180.3, so they
    // overlap each other.
    void cards(float threshold) {
        Renderer::getInstance().beginClipStencil(threshold);
        drawQuad({10, 20, 150, 120}, card.get(), kWhite);
        drawQuad({120.5f, 70.3f, 150, 120}, card.get(), kWhite);
    }
    void veil(bool apart, const Rect& rect = {0, 0, 320, 240}) {
        if (apart) Renderer::getInstance().addCommand([] {});
        drawQuad(rect, nullptr, Color4B{0, 0, 40, 200});
    }
    eng::RefPtr<eng::Texture2D> card;
};

TEST_F(MarkedContentTest, ContentShownOutsideAMarkIsNotDrawnWhereTheMarkSurelySetItsBit) {
    Renderer& renderer = Renderer::getInstance();
    struct ContentCase {
        const char* name;
        std::function<void(MarkedContentTest&, bool apart)> draw;
        bool cut;
    };
    // Each entry sets up its own clip and calls the veil once, so both frames differ only in the
    // empty command before it. The veil can be cut only where it is shown outside a mark whose
    // bits are known to be set.
    const ContentCase cases[] = {
        {"outside cards tested at 0.05", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             renderer.beginClipContent(true);
             t.veil(apart);
             renderer.endClip();
         }, true},
        {"outside cards at a negative threshold", [&](MarkedContentTest& t, bool apart) {
             t.cards(-0.5f);
             renderer.beginClipContent(true);
             t.veil(apart);
             renderer.endClip();
         }, true},
        // Every texel marks, the clear ones too.
        {"outside a soft light, untested", [&](MarkedContentTest& t, bool apart) {
             renderer.beginClipStencil(1);
             // As content, a quad with this tint would change no pixel and be left out. As a mark
             // without an alpha test it still sets every bit under it, so it must not be dropped
             // here.
             t.drawQuad({40.3f, 30.6f, 200, 150}, t.light.get(), Color4B{0, 0, 0, 0});
             renderer.beginClipContent(true);
             t.veil(apart);
             renderer.endClip();
         }, true},
        {"wholly in the hole: not drawn at all", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             renderer.beginClipContent(true);
             // This rectangle, x 25..135 and y 35..120, lies within the first card's opaque
             // middle, so nothing of it is visible. Leaving it out completely saves 110 x 85 =
             // 9350 pixels, just above the margin of 8192.
             t.veil(apart, {25, 35, 110, 85});
             renderer.endClip();
         }, true},
        {"in a level nested inside", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             renderer.beginClipContent(true);
             renderer.beginClipStencil(1);
             // The inner mark covers most of the frame, including the cards. Content of the inner
             // level is still subject to the outer clip, so the hole that the cards make applies
             // to the veil as well.
             t.drawQuad({0, 0, 300, 230}, nullptr, kWhite);
             renderer.beginClipContent(false);
             t.veil(apart);
             renderer.endClip();
             renderer.endClip();
         }, true},
        {"inside cards", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             // Here the cards' bits are what lets the veil through, so the places surely marked
             // are the very ones that have to be drawn.
             renderer.beginClipContent(false);
             t.veil(apart);
             renderer.endClip();
         }, false},
        {"after the nested level of the cards", [&](MarkedContentTest& t, bool apart) {
             renderer.beginClipStencil(1);
             t.drawQuad({0, 0, 310, 240}, nullptr, kWhite);
             renderer.beginClipContent(false);
             t.cards(0.05f);
             renderer.beginClipContent(true);
             // Ending the inner level takes the cards' marks with it. The veil that follows
             // belongs to the outer level, where the cards hide nothing.
             renderer.endClip();
             t.veil(apart);
             renderer.endClip();
         }, false},
        {"after a clear", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             renderer.beginClipContent(true);
             // After a clear between the mark and the veil, what the cards marked may no longer be
             // used to cut.
             renderer.clear({0, 0, 0, 1});
             t.veil(apart);
             renderer.endClip();
         }, false},
        {"a mark split by a mid-frame execute", [&](MarkedContentTest& t, bool apart) {
             renderer.beginClipStencil(0.05f);
             t.drawQuad({10, 20, 150, 120}, t.card.get(), kWhite);
             // This draws what has been queued so far, in the middle of the mark. The cards then
             // end up on different sides of it, and the veil is drawn whole.
             renderer.execute();
             t.drawQuad({120.5f, 70.3f, 150, 120}, t.card.get(), kWhite);
             renderer.beginClipContent(true);
             t.veil(apart);
             renderer.endClip();
         }, false},
        {"shown after a mid-frame execute", [&](MarkedContentTest& t, bool apart) {
             t.cards(0.05f);
             // The mark is complete here, but it has already been carried out when its content
             // begins, and no cut is expected across that point.
             renderer.execute();
             renderer.beginClipContent(true);
             t.veil(apart);
             renderer.endClip();
         }, false},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> whole = frameOf([&] {
            drawGround(ground.get());
            c.draw(*this, true);
        });
        const double filledWhole = renderer.lastFilledPixels();
        EXPECT_TRUE(frameOf([&] {
            drawGround(ground.get());
            c.draw(*this, false);
        }) == whole);
        expectCutOrSameFill(c.cut, renderer.lastFilledPixels(), filledWhole);
    }
}

TEST(BoxUnionTest, FindsTheLargestBoxesInsideOverlappingOnesLargestFirst) {
    struct Case {
        const char* name;
        std::vector<PixelBox> boxes;
        std::size_t count;
        std::vector<PixelBox> found;
    };
    // In the overlapping row all three boxes share rows 5 to 30, which gives 100 x 25 = 2500
    // pixels, more than the 1200 of any one of them. In the cross both bars have 2000; the first
    // one given is taken whole, and the other is left as two pieces of 20 x 40. A height of -2
    // counts as empty.
    const Case cases[] = {
        {"one", {{5, 5, 10, 10}}, 4, {{5, 5, 10, 10}}},
        {"a row overlapping", {{0, 0, 40, 30}, {30, 5, 40, 30}, {60, 0, 40, 30}}, 1, {{0, 5, 100, 25}}},
        {"a cross", {{0, 40, 100, 20}, {40, 0, 20, 100}}, 3, {{0, 40, 100, 20}, {40, 0, 20, 40}, {40, 60, 20, 40}}},
        {"apart", {{0, 0, 10, 10}, {50, 50, 20, 20}}, 4, {{50, 50, 20, 20}, {0, 0, 10, 10}}},
        {"no more than asked", {{0, 0, 10, 10}, {50, 50, 20, 20}}, 1, {{50, 50, 20, 20}}},
        {"empty ones left out", {{0, 0, 0, 10}, {3, 3, 5, -2}}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(eng::largestWithin(c.boxes, c.count) == c.found);
    }
}

}  // namespace
