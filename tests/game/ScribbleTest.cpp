/*
 * Checks brush painting and erasing by drawing into render textures built in memory and reading
 * the pixels back. The first tests look at what the setters leave on the brush sprite: its
 * program, uniforms, blend factors and held target. The middle ones follow a stroke from the
 * distances interpolate() returns to the columns its dabs clear. The last ones compare single dabs
 * pixel by pixel, then go through ScribbleNode, which joins canvas, brush and named targets.
 * Expected positions are worked out by hand from brush size, canvas position and target position,
 * so changing one of these means redoing the sums beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "PaintStage.h"
#include "Utils/Scribble/ScribbleNode.h"
#include "kit/CapturedLog.h"
#include "render/ProgramCache.h"

namespace {

using eng::Color4B;
using eng::Vec2;
using kit::colors::kClear;
using kit::colors::kWhite;

// The stage is a protected base, so test bodies call its helpers (brushSprite, eraser,
// savePicture, Pixels) as their own. GoogleTest builds a new fixture for each test, so canvases
// and brushes are not carried from one to the next.
class ScribbleTest : public ::testing::Test, protected paint::PaintStage {
protected:
    // An opaque white canvas whose canvas points equal world points.
    eng::RenderTexture* whiteCanvas(int width, int height) {
        // A 60 x 40 canvas is placed at (30, 20), which puts its lower-left corner on the world
        // origin. Without this shift the stroke coordinates in the tests would need an offset.
        eng::RenderTexture* canvas = eng::RenderTexture::create(width, height);
        canvas->setPosition({width / 2.0f, height / 2.0f});
        canvas->clear({1, 1, 1, 1});
        return canvas;
    }
    // Asks the brush for its program state on each call, so it reads the state in force after the
    // latest setBrushShader(). The tests use the result without a null check; pass a name the
    // brush's program holds.
    static const eng::UniformValue* uniform(Scribble& scribble, const char* name) {
        return scribble.getBrush()->getProgramState()->findUniform(name);
    }
};

TEST_F(ScribbleTest, ShaderIsFiledAndGivesTheBrushItsDefaults) {
    // The brush is 12 by 8 and not square, so a swap of width and height in v_texSize_brush would
    // fail the two size checks below.
    eng::Sprite* brush = brushSprite(12, 8, [](int, int) { return kWhite; });
    Scribble scribble(brush);
    // Must exist before setBrushShader() runs, since the check after it looks for errors written
    // during that call.
    kit::CapturedLog log;
    scribble.setBrushShader();
    EXPECT_FALSE(log.contains("OpenGL error"));
    eng::ProgramState* state = brush->getProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getProgram(), eng::ProgramCache::getInstance().getProgram("kScribbleShaderName"));
    EXPECT_EQ(uniform(scribble, "f_alpha_value_brush")->values[0], 0.0f);
    EXPECT_EQ(uniform(scribble, "f_alpha_value_target")->values[0], 0.0f);
    EXPECT_EQ(uniform(scribble, "v_solid_brush")->integer, 1);
    EXPECT_EQ(uniform(scribble, "v_texSize_brush")->values[0], 12.0f);
    EXPECT_EQ(uniform(scribble, "v_texSize_brush")->values[1], 8.0f);
    EXPECT_EQ(uniform(scribble, "s_texture_brush")->texture.get(), brush->getTexture());
    scribble.setBrushShader();
    EXPECT_NE(brush->getProgramState()->getProgram(), state->getProgram()) << "every call builds a new program";
}

TEST_F(ScribbleTest, BrushTypeSetsTheBlendFactors) {
    Scribble scribble(brushSprite(4, 4, [](int, int) { return kWhite; }));
    eng::Sprite* brush = scribble.getBrush();
    EXPECT_EQ(scribble.getBrushType(), Scribble::kBrushPaint);
    // Erase comes before paint because a new Scribble already reports the paint type; going away
    // and back makes the second blend check show a real change.
    scribble.setBrushType(Scribble::kBrushErase);
    EXPECT_EQ(brush->getBlendFunc(), (eng::BlendFunc{GL_ZERO, GL_ZERO}));
    scribble.setBrushType(Scribble::kBrushPaint);
    EXPECT_EQ(brush->getBlendFunc(), (eng::BlendFunc{GL_ONE, GL_ZERO}));
    // 7 is cast in as a value other than the two types tested above. The number is stored as
    // given, while the blend keeps the factors of the paint type set just before, so this step
    // depends on that order.
    scribble.setBrushType(static_cast<Scribble::BrushType>(7));
    EXPECT_EQ(scribble.getBrushType(), 7);
    EXPECT_EQ(brush->getBlendFunc(), (eng::BlendFunc{GL_ONE, GL_ZERO})) << "an unknown type changed the blend";
}

// Both ends of the range count as inside. A value outside it is logged but still reaches the
// uniform as it is: 1.5 is read back as 1.5, not cut to 1.
TEST_F(ScribbleTest, AlphaTestsOutsideTheRangeAreReportedAndUsed) {
    std::unique_ptr<Scribble> scribble = eraser(brushSprite(4, 4, [](int, int) { return kWhite; }));
    const struct {
        float value;
        bool reported;
    } table[] = {{0.0f, false}, {1.0f, false}, {0.5f, false}, {1.5f, true}, {-0.1f, true},
                 {std::numeric_limits<float>::quiet_NaN(), true}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.value);
        kit::CapturedLog log;
        scribble->setBrushAlphaTestValue(c.value);
        scribble->setTargetAlphaTestValue(c.value);
        // Two lines for a bad value, one from the brush setter and one from the target setter; a
        // single line would mean that one of them lost its check.
        EXPECT_EQ(log.count("Apha value must in [0.0,1.0]"), c.reported ? 2 : 0);
        float brushValue = uniform(*scribble, "f_alpha_value_brush")->values[0];
        float targetValue = uniform(*scribble, "f_alpha_value_target")->values[0];
        // NaN compares unequal even to itself, so EXPECT_EQ would fail here although the value
        // arrived unchanged.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(brushValue) && std::isnan(targetValue));
        } else {
            EXPECT_EQ(brushValue, c.value);
            EXPECT_EQ(targetValue, c.value);
        }
    }
}

TEST_F(ScribbleTest, TargetOfTheSameTextureKeepsTheHeldSprite) {
    std::unique_ptr<Scribble> scribble = eraser(brushSprite(4, 4, [](int, int) { return kWhite; }));
    eng::Texture2D* texture = eng::Texture2D::create(*kit::makePicture(30, 20, kWhite));
    eng::Sprite* first = eng::Sprite::createWithTexture(texture);
    // Shares the texture but shows a 10 x 10 part of it, so a target size taken from this sprite
    // would turn the 30 below into 10.
    eng::Sprite* sameTexture = eng::Sprite::createWithTexture(texture, eng::Rect{0, 0, 10, 10});
    scribble->setTarget(first);
    scribble->setTarget(sameTexture);
    EXPECT_EQ(scribble->getTarget(), first);
    EXPECT_EQ(uniform(*scribble, "v_texSize_target")->values[0], 30.0f) << "uniforms were sent again";

    // A different texture does replace the held sprite, and both the size and the texture uniform
    // must follow it.
    eng::Sprite* other = eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(8, 6, kWhite)));
    scribble->setTarget(other);
    EXPECT_EQ(scribble->getTarget(), other);
    EXPECT_EQ(uniform(*scribble, "v_texSize_target")->values[0], 8.0f);
    EXPECT_EQ(uniform(*scribble, "s_texture_target")->texture.get(), other->getTexture());
}

// With a positive step, the rows expect a point at distance d while d + 1 is at most the length.
// For length 10.5 and step 3, 9 stays because 10 fits, and 12 is out; for length 30 and step 10,
// 30 itself is left out. A step of 0 must give an empty list and not loop forever.
TEST_F(ScribbleTest, InterpolateTable) {
    Scribble scribble(brushSprite(4, 4, [](int, int) { return kWhite; }));
    const struct {
        const char* name;
        Vec2 from, to;
        float step;
        std::vector<float> distances;
    } table[] = {
        {"length 10.5, step 3", {5, 5}, {15.5f, 5}, 3, {0, 3, 6, 9}},
        {"a point", {5, 5}, {5, 5}, 1, {}},
        {"shorter than a point", {5, 5}, {5.5f, 5}, 1, {}},
        {"one point diagonally", {5, 5}, {6, 6}, 1, {0}},
        {"below step + 1", {5, 5}, {5, 8.9f}, 3, {0}},
        {"vertical, step 10", {0, 0}, {0, 30}, 10, {0, 10, 20}},
        {"no step", {0, 0}, {0, 30}, 0, {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> points = scribble.interpolate(c.from, c.to, c.step);
        // An assertion and not an expectation, because the loop below indexes c.distances by the
        // position in points and would run past its end if the sizes differed.
        ASSERT_EQ(points.size(), c.distances.size());
        // For the row whose ends coincide the distance is 0 and this direction is not finite. That
        // does no harm, as the row expects no points and the loop body is not entered.
        Vec2 direction = (c.to - c.from) * (1 / c.from.distance(c.to));
        for (std::size_t i = 0; i < points.size(); ++i) {
            Vec2 expected = c.from + direction * c.distances[i];
            EXPECT_NEAR(points[i].x, expected.x, 1e-4);
            EXPECT_NEAR(points[i].y, expected.y, 1e-4);
        }
    }
}

// Columns of row `y` that a horizontal stroke cleared on a white canvas.
std::set<int> clearedColumns(const eng::RenderTexture& canvas, int y) {
    paint::PaintStage::Pixels pixels(canvas);
    std::set<int> columns;
    // Scans the full width of the canvas and not just the stroke, so a dab before the start or
    // past the end shows up as an extra column.
    for (int x = 0; x < canvas.getContentSize().width; ++x)
        if (pixels.cleared(x, y)) columns.insert(x);
    return columns;
}

// The step is a quarter of the scaled width but at least 1: 40 * 0.5 / 4 gives 5, 3 / 4 is raised
// to 1, and the negative width of the mirrored brush also ends at 1. A 40 wide brush centred on
// 100 starts at 80, so its visible column 20 clears column 100.
TEST_F(ScribbleTest, SegmentDabsEveryQuarterBrushWidthAtItsScale) {
    // Brushes 4 high whose only visible columns are given: a dab clears those columns only.
    const struct {
        const char* name;
        int width;
        float scale;
        std::set<int> visible;
        float fromX, length;
        std::set<int> cleared;
    } table[] = {
        {"40 wide: step 10", 40, 1, {20}, 100, 25, {100, 110, 120}},
        {"40 wide at half scale: step 5", 40, 0.5f, {20, 21}, 100, 12, {100, 105, 110}},
        {"3 wide: step 1", 3, 1, {1}, 100.5f, 4.5f, {100, 101, 102, 103}},
        {"mirrored brush still advances", 40, -1, {19}, 100, 3.5f, {100, 101, 102}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        std::set<int> visible = c.visible;
        eng::Sprite* brush = brushSprite(c.width, 4, [visible](int x, int) { return visible.count(x) ? kWhite : kClear; });
        brush->setScale(c.scale);
        // setScale() changed both axes. Putting y back to 1 keeps the brush 4 high and upright, so
        // row 10 lies inside the dab at any horizontal scale.
        brush->setScaleY(1);
        std::unique_ptr<Scribble> scribble = eraser(brush);
        eng::RenderTexture* canvas = whiteCanvas(200, 20);
        scribble->paint(nullptr, canvas, Vec2{c.fromX, 10}, Vec2{c.fromX + c.length, 10});
        EXPECT_EQ(clearedColumns(*canvas, 10), c.cleared);
    }
}

// 10 x 10: a disc with its top-left quarter cut away, so a flipped or shifted dab shows.
bool inNotchedDisc(int x, int y) {
    // 4.5 is the middle of the indices 0 to 9. Column 9 is 4.5 away and 4.5 squared is 20.25, just
    // over 20, so the outermost ring of pixels stays clear.
    double dx = x - 4.5, dy = y - 4.5;
    return dx * dx + dy * dy <= 20 && !(x < 5 && y < 5);
}

TEST_F(ScribbleTest, EraseDabClearsExactlyTheBrushsVisiblePixelsCentredOnThePoint) {
    std::unique_ptr<Scribble> scribble =
        eraser(brushSprite(10, 10, [](int x, int y) { return inNotchedDisc(x, y) ? Color4B{255, 255, 255, 1} : kClear; }));
    eng::RenderTexture* canvas = whiteCanvas(60, 40);
    scribble->paint(nullptr, canvas, Vec2{30, 20});
    // The brush is centred on (30, 20): its left column is 30 - 5 = 25 and its top row 20 + 5 - 1
    // = 24. The loops go two pixels beyond each edge to catch a dab that spills over.
    Pixels pixels(*canvas);
    // Brush pixel (bx, by) from its top-left lands on canvas (25 + bx, 24 - by).
    for (int by = -2; by < 12; ++by)
        for (int bx = -2; bx < 12; ++bx)
            EXPECT_EQ(pixels.cleared(25 + bx, 24 - by), inNotchedDisc(bx, by) && bx >= 0 && by >= 0 && bx < 10 && by < 10)
                << "brush pixel " << bx << "," << by;
}

TEST_F(ScribbleTest, PaintDabCopiesTheTargetPictureAtTheSamePlace) {
    eng::Sprite* brush = brushSprite(10, 10, [](int x, int y) { return inNotchedDisc(x, y) ? kWhite : kClear; });
    std::unique_ptr<Scribble> scribble = eraser(brush);
    scribble->setBrushType(Scribble::kBrushPaint);
    // A 30 x 20 target with a colour per pixel, centred at (25, 15) of a 60 x 40 canvas in world (100, 50).
    auto colourAt = [](int x, int y) { return Color4B{static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(12 * y), 90, 255}; };
    // The largest channel values are 8 * 29 = 232 and 12 * 19 = 228, which fit a byte without
    // wrapping, so no two target pixels share a colour and a shift by one pixel is noticed.
    eng::Sprite* target = eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(30, 20, colourAt)));
    // In canvas points the target now covers x 10 to 40 and y 5 to 25.
    target->setPosition({25, 15});
    scribble->setTarget(target);
    eng::RenderTexture* canvas = eng::RenderTexture::create(60, 40);
    canvas->setPosition({130, 70});
    // The brush's left edge is at 24 - 5 = 19, 9 right of the target's edge at 10; its top is at
    // 12 + 5 = 17, 8 below the target's top at 25.
    scribble->paint(nullptr, canvas, Vec2{124, 62});  // canvas (24, 12): brush top-left at target (9, 8)
    Pixels pixels(*canvas);
    for (int by = 0; by < 10; ++by) {
        for (int bx = 0; bx < 10; ++bx) {
            SCOPED_TRACE(testing::Message() << "brush pixel " << bx << "," << by);
            Color4B expected = inNotchedDisc(bx, by) ? colourAt(9 + bx, 8 + by) : kClear;
            EXPECT_EQ(pixels.at(19 + bx, 16 - by), expected);
        }
    }
}

// Free painting copies the chosen target where the brush lands; bad names leave everything as it was.
TEST_F(ScribbleTest, ScribbleNodePaintsTheChosenTargetWithItsBrush) {
    savePicture("brush.png", 6, 6, kWhite);
    savePicture("red.png", 40, 40, Color4B{220, 30, 30, 255});
    // Blue on its left half, green on its right: where it stands decides what a dab takes.
    savePicture("blue.png", 40, 40, [](int x, int) { return x < 20 ? Color4B{30, 30, 220, 255} : Color4B{30, 220, 30, 255}; });
    ScribbleNode* node = ScribbleNode::create(80, 40);
    node->setPosition({40, 20});  // canvas points are world points
    EXPECT_EQ(node->getCanvas()->getParent(), node);
    EXPECT_EQ(node->getScribble()->getBrushType(), Scribble::kBrushPaint);
    kit::CapturedLog log;
    // Both refused calls ask for the erase type while the node holds paint, so a type changed
    // before the picture is known to load would show in the check below.
    EXPECT_FALSE(node->setBrush("", Scribble::kBrushErase));
    EXPECT_FALSE(node->setBrush("missing.png", Scribble::kBrushErase));
    EXPECT_TRUE(log.contains("brush is null"));
    EXPECT_EQ(node->getScribble()->getBrushType(), Scribble::kBrushPaint);
    ASSERT_TRUE(node->setBrush("brush.png", Scribble::kBrushPaint));
    EXPECT_EQ(node->getScribble()->getBrush()->getContentSize(), eng::Size(6, 6));
    ASSERT_TRUE(node->addTarget("red.png", {20, 20}));
    ASSERT_TRUE(node->addTarget("blue.png", {0, 0}));
    EXPECT_FALSE(node->useTarget("green.png"));
    EXPECT_TRUE(log.contains("no target filed as \"green.png\""));
    ASSERT_TRUE(node->useTarget("red.png"));
    node->paint(Vec2{20, 20});
    // Moves the target from (0, 0) to (60, 20), where it covers x 40 to 80 with blue up to 60.
    // Left at its old place it would end at x 20 and the dab at 50 would miss it.
    ASSERT_TRUE(node->useTarget("blue.png", {60, 20}));
    // The segment is about 1.41 long, too short for a second point, so it leaves one dab at (50,
    // 20).
    node->paint(Vec2{50, 20}, Vec2{51, 21});
    Pixels pixels(*node->getCanvas());
    EXPECT_EQ(pixels.at(20, 20), (Color4B{220, 30, 30, 255}));
    EXPECT_EQ(pixels.at(50, 20), (Color4B{30, 30, 220, 255}));
    // Column 40 lies within the blue target but outside both 6 wide dabs, so it shows that
    // painting is limited to the brush.
    EXPECT_TRUE(pixels.cleared(40, 20));
}

}  // namespace
