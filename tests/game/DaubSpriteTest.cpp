/*
 * Checks the canvas on which a picture is shown, erased or painted with a brush, and the shares it
 * reports. Each test saves a small picture, builds a DaubSprite over the fixture's Scribble and
 * compares pixels and percentages with counted values. The Scribble is shared by the canvases of a
 * test and holds one target at a time, so creating a canvas or changing its target affects what
 * the next dab draws.
 */
#include <gtest/gtest.h>

#include "PaintStage.h"
#include "Utils/Scribble/DaubSprite.h"
#include "kit/CapturedLog.h"

namespace {

using eng::Color4B;
using eng::Vec2;
using kit::colors::kClear;
using kit::colors::kWhite;

// Coloured and fully opaque, so each pixel of it counts towards the target.
constexpr Color4B kFood{200, 120, 40, 255};

class DaubSpriteTest : public ::testing::Test, protected paint::PaintStage {
protected:
    // An opaque square brush, big enough to erase a whole canvas in one dab when asked.
    std::unique_ptr<Scribble> scribble = eraser(brushSprite(20, 20, [](int, int) { return kWhite; }));

    // Placed so that canvas points equal world points.
    DaubSprite* canvasFor(const std::string& file) {
        // A picture that cannot be loaded gives null, which is passed on for the test to check.
        // Half the canvas size as position puts the canvas's lower left corner at the origin.
        DaubSprite* canvas = DaubSprite::create(scribble.get(), file);
        if (canvas != nullptr)
            canvas->setPosition({canvas->getCanvasWidth() / 2.0f, canvas->getCanvasHeight() / 2.0f});
        return canvas;
    }
};

// A 200 wide picture on a 370 wide canvas leaves (370 - 200) / 2 = 85 columns on each side, so the
// picture covers columns 85 to 284. The count is 200 x 500 = 100000 and leaves the margin out;
// otherwise a fully shown picture could not reach 0 erased.
TEST_F(DaubSpriteTest, NarrowPictureGetsAMarginThatNeverCounts) {
    DaubSprite* canvas = canvasFor(savePicture("plate.png", 200, 500, kFood));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getCanvasWidth(), 370);
    EXPECT_EQ(canvas->getCanvasHeight(), 500);
    EXPECT_EQ(canvas->getContentSize(), (eng::Size{370, 500}));
    EXPECT_EQ(canvas->getTarget()->getPosition(), (Vec2{185, 250}));
    EXPECT_EQ(canvas->getTargetPixelCount(), 200 * 500);

    EXPECT_FLOAT_EQ(canvas->easePercent(), 1.0f) << "a new canvas is empty";
    canvas->show();
    executeQueue();
    Pixels pixels(*canvas);
    for (int y : {0, 250, 499}) {
        EXPECT_EQ(pixels.at(84, y), kClear);
        EXPECT_EQ(pixels.at(85, y), kFood);
        EXPECT_EQ(pixels.at(284, y), kFood);
        EXPECT_EQ(pixels.at(285, y), kClear);
    }
    EXPECT_FLOAT_EQ(canvas->easePercent(), 0.0f);
    EXPECT_FLOAT_EQ(canvas->paintPercent(), 1.0f);
}

// Each side is raised to 370 on its own, so 369 x 371 becomes 370 x 371.
TEST_F(DaubSpriteTest, CanvasSidesAreAtLeast370) {
    const struct {
        int width, height, canvasWidth, canvasHeight;
    } table[] = {{10, 10, 370, 370}, {369, 371, 370, 371}, {400, 100, 400, 370}};
    for (const auto& c : table) {
        DaubSprite* canvas = canvasFor(savePicture("p.png", c.width, c.height, kFood));
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->getCanvasWidth(), c.canvasWidth);
        EXPECT_EQ(canvas->getCanvasHeight(), c.canvasHeight);
        // The rows reuse one file name, and textures are cached by path; without this the next row
        // would get the earlier picture and size.
        eng::TextureCache::getInstance().removeAllTextures();
    }
    // A size given by the caller follows the same minimum: 500 stays and 10 becomes 370.
    DaubSprite* sized = DaubSprite::create({500, 10}, scribble.get(), "p.png");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getContentSize(), (eng::Size{500, 370}));
}

// A pixel counts if its alpha is above 10 and its colour is not pure black; a blue of 3 is already
// enough. Three of the six columns pass, with four rows each, so 12 pixels count.
TEST_F(DaubSpriteTest, OnlyColouredPixelsAboveAlpha10Count) {
    // Columns: coloured, alpha 10, alpha 11, pure black, near-black, clear.
    const Color4B columns[] = {kFood, {255, 255, 255, 10}, {255, 255, 255, 11}, {0, 0, 0, 255}, {0, 0, 3, 255}, kClear};
    const bool counts[] = {true, false, true, false, true, false};
    DaubSprite* canvas = canvasFor(savePicture("strip.png", 6, 4, [&](int x, int) { return columns[x]; }));
    ASSERT_NE(canvas, nullptr);
    int expected = 0;
    for (bool c : counts) expected += c ? 4 : 0;
    EXPECT_EQ(canvas->getTargetPixelCount(), expected);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // One-pixel images test the rule column by column, so a failure names the colour that
        // broke it, which the total cannot do.
        eng::RefPtr<eng::Image> one = kit::makePicture(1, 1, columns[i]);
        EXPECT_EQ(canvas->calcute(*one), counts[i] ? 1 : 0);
    }
    canvas->show();
    executeQueue();
    EXPECT_FLOAT_EQ(canvas->easePercent(), 0.0f) << "the canvas counts the picture as its file does";
}

// Three pixels of three bytes: black, a red of 9, and the food colour. With no alpha to test,
// black alone is left out, which gives 2.
TEST_F(DaubSpriteTest, PictureWithoutAlphaCountsAsOpaque) {
    std::vector<std::uint8_t> rgb = {0, 0, 0, 9, 0, 0, 200, 120, 40};
    eng::RefPtr<eng::Image> image = eng::Image::create();
    ASSERT_TRUE(image->initWithRawData(rgb.data(), rgb.size(), 3, 1, 8, false));
    DaubSprite* canvas = canvasFor(savePicture("any.png", 4, 4, kFood));
    EXPECT_EQ(canvas->calcute(*image), 2);
}

// The 20 x 20 brush centred on 100 clears 90 to 109 each way, so 89 and 110 must keep their
// colour. That is 400 of 200 x 400 = 80000 pixels, or 0.005.
TEST_F(DaubSpriteTest, ErasingMeasuresTheErasedShare) {
    DaubSprite* canvas = canvasFor(savePicture("plate.png", 200, 400, kFood));
    canvas->show();
    // One dab at (100, 100): a 20 x 20 square inside the picture (which spans 85..285 x 0..400).
    canvas->paint({100, 100}, {101, 101});
    Pixels pixels(*canvas);
    EXPECT_TRUE(pixels.cleared(90, 90) && pixels.cleared(109, 109));
    EXPECT_FALSE(pixels.cleared(89, 100) || pixels.cleared(110, 100));
    EXPECT_NEAR(canvas->easePercent(), 400.0 / 80000, 1e-6);

    // Start and end are equal, so no dab is made. The percentage alone could not tell this from a
    // second dab on the same spot.
    canvas->paint({100, 100}, {100, 100});
    EXPECT_NEAR(canvas->easePercent(), 400.0 / 80000, 1e-6) << "a segment of no length dabbed";

    scribble->getBrush()->setScale(25);  // 500 x 500 at its scale
    // At 500 x 500 around (185, 185) the brush reaches from -65 to 435 and covers the whole 370 x
    // 400 canvas in one dab.
    canvas->paint({185, 185}, {186, 186});
    EXPECT_FLOAT_EQ(canvas->easePercent(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->paintPercent(), 0.0f);
}

// The canvas is drawn on screen only where its record says it may show anything: round the picture
// once shown, however much the brush erases, and nowhere once cleaned up.
TEST_F(DaubSpriteTest, TheCanvasMayShowOnlyRoundItsPictureWhileErased) {
    DaubSprite* canvas = canvasFor(savePicture("plate.png", 200, 400, kFood));
    ASSERT_NE(canvas, nullptr);
    // Gives the column spans that may show anything over the full height. A missing record means
    // no limit at all, which counts as a failure here.
    auto inked = [canvas] {
        const eng::InkRows* ink = canvas->getTexture()->getInk();
        EXPECT_NE(ink, nullptr) << "the whole canvas may show";
        if (ink == nullptr) return std::vector<eng::InkRows::Span>{};
        return ink->columnsWithInk(ink->rowsWithInk({0, 400}, {0, 370}), {0, 370});
    };
    using Runs = std::vector<eng::InkRows::Span>;
    EXPECT_TRUE(inked().empty());
    // The picture's 85 to 285 grows by one pixel to 84 and 286, then widens to multiples of four:
    // 84 stays and 286 becomes 288.
    canvas->show();
    // The picture spans 85..285, a pixel over each side, in cells of four.
    EXPECT_TRUE(inked() == (Runs{{84, 288}}));
    canvas->paint({100, 100}, {101, 101});
    EXPECT_TRUE(inked() == (Runs{{84, 288}}));
    canvas->cleanupEverything();
    EXPECT_TRUE(inked().empty());
}

TEST_F(DaubSpriteTest, ChangeTargetKeepsOrClearsTheCanvas) {
    DaubSprite* canvas = canvasFor(savePicture("full.png", 370, 370, kFood));
    std::string half = savePicture("half.png", 370, 370, [](int x, int) { return x < 185 ? kFood : kClear; });
    canvas->show();
    executeQueue();

    // The canvas keeps its 370 x 370 painted pixels while the new target counts 185 x 370. The
    // erased share is then 1 - 2 = -1: it is not held to the range 0 to 1 after a change to a
    // smaller target.
    canvas->changeTarget(half, false);
    executeQueue();
    EXPECT_EQ(canvas->getTargetPixelCount(), 185 * 370);
    // The change must reach the Scribble as well, or the brush would go on painting the old
    // picture.
    EXPECT_EQ(scribble->getTarget(), canvas->getTarget());
    EXPECT_EQ(Pixels(*canvas).at(300, 10), kFood) << "the painted state was lost";
    EXPECT_FLOAT_EQ(canvas->easePercent(), 1.0f - 370.0f / 185.0f);

    // With true the old content is cleared and the new target is not drawn until show() is called.
    canvas->changeTarget("full.png", true);
    executeQueue();
    EXPECT_EQ(Pixels(*canvas).at(10, 10), kClear);
    canvas->show();
    canvas->cleanupEverything();
    executeQueue();
    EXPECT_EQ(Pixels(*canvas).at(10, 10), kClear);
}

// With a target count of 0 there is nothing to divide by, so the shares are fixed at 1 erased and
// 0 painted, even after show().
TEST_F(DaubSpriteTest, TargetWithoutAVisiblePixelCountsAsErased) {
    DaubSprite* canvas = canvasFor(savePicture("empty.png", 50, 50, kClear));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getTargetPixelCount(), 0);
    canvas->show();
    executeQueue();
    EXPECT_EQ(canvas->easePercent(), 1.0f);
    EXPECT_EQ(canvas->paintPercent(), 0.0f);
}

// Both forms of create return null and log the file's name. A refused change keeps the old target
// and its count of 20 x 20 = 400, although clearing was asked for.
TEST_F(DaubSpriteTest, MissingPictureGivesNoCanvasAndAChangeToOneIsRefused) {
    kit::CapturedLog log;
    EXPECT_EQ(DaubSprite::create(scribble.get(), "absent.png"), nullptr);
    EXPECT_EQ(DaubSprite::create({400, 400}, scribble.get(), "absent.png"), nullptr);
    EXPECT_TRUE(log.contains("absent.png"));
    DaubSprite* canvas = canvasFor(savePicture("plate.png", 20, 20, kFood));
    eng::Sprite* held = canvas->getTarget();
    canvas->changeTarget("absent.png", true);
    EXPECT_EQ(canvas->getTarget(), held);
    EXPECT_EQ(canvas->getTargetPixelCount(), 400);
}

// The second canvas is created last and leaves its blue picture as the Scribble's target. Painting
// on the first canvas therefore puts blue on it, not its own red. The brush is switched to
// painting first, since the fixture sets it up as an eraser.
TEST_F(DaubSpriteTest, DabsTakeTheTargetSetLast) {
    scribble->setBrushType(Scribble::kBrushPaint);
    DaubSprite* first = canvasFor(savePicture("red.png", 370, 370, kit::colors::kRed));
    DaubSprite* second = canvasFor(savePicture("blue.png", 370, 370, kit::colors::kBlue));
    first->paint({50, 50}, {51, 51});
    EXPECT_EQ(Pixels(*first).at(50, 50), kit::colors::kBlue);
    EXPECT_EQ(second->getTarget(), scribble->getTarget());
}

}  // namespace
