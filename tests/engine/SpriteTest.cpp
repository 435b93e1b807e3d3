/*
 * Draws sprites and colour layers through a scene harness and reads pixels back to check position,
 * stacking, tint, texel choice and fades. A typical test makes one-colour textures with solid,
 * places them with at, hands the root node to gl.show and then samples points whose colour follows
 * from simple arithmetic. Pixel coordinates have their origin at the lower left of a 64 x 48
 * frame, the same as scene points. Texture swaps and missing files are checked through the
 * sprite's state and the captured log as well.
 */
#include <gtest/gtest.h>

#include "director/Director.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/TextureCache.h"
#include "sprite/ColorLayer.h"
#include "sprite/Sprite.h"

namespace {

using namespace kit::colors;
using eng::Color4B;
using eng::Sprite;

class SpriteTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test draws without a
    // working GL context.
    void SetUp() override { ASSERT_TRUE(gl.ready()); }
    eng::Texture2D* solid(Color4B color, int w = 10, int h = 10) {
        return eng::Texture2D::create(*kit::makePicture(w, h, color));
    }
    // The anchor is a fraction of the picture's size and marks the point that lands on the
    // position. By default that is the centre.
    Sprite* at(eng::Texture2D* texture, eng::Vec2 position, eng::Vec2 anchor = {0.5f, 0.5f}) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        sprite->setAnchorPoint(anchor);
        return sprite;
    }
    kit::SceneHarness gl;
    kit::TempDir dir;
};

TEST_F(SpriteTest, AnchorsPlaceThePictureAndZOrderStacksIt) {
    eng::Node* root = eng::Node::create();
    root->addChild(at(solid(kRed), {20, 20}), 1);              // 15..25, above
    root->addChild(at(solid(kGreen), {22, 22}, {0, 0}), 0);    // 22..32, below the red
    root->addChild(at(solid(kBlue), {50, 40}, {1, 1}), -1);    // 40..50 x 30..40
    gl.show(root);
    EXPECT_EQ(gl.pixel(16, 16), kRed);
    // (23, 23) lies in both the red and the green square. Red wins through its z order of 1,
    // although it was added first.
    EXPECT_EQ(gl.pixel(23, 23), kRed);
    EXPECT_EQ(gl.pixel(30, 30), kGreen);
    EXPECT_EQ(gl.pixel(45, 35), kBlue);
    EXPECT_EQ(gl.pixel(51, 41), kBlack);
    EXPECT_EQ(gl.pixel(13, 13), kBlack);
}

TEST_F(SpriteTest, ChildrenDrawInTheirParentsSpace) {
    Sprite* parent = at(solid(kRed, 20, 20), {20, 20});  // 10..30
    parent->addChild(at(solid(kBlue, 4, 4), {18, 18}));  // parent corner + 18 = 28, covers 26..30
    // Scaling works about the parent's centre anchor. The child's centre is 18 - 10 = 8 from it,
    // so it moves to 20 + 2 x 8 = 36, and its half size grows from 2 to 4.
    parent->setScale(2);                                  // 0..40; child at 36 covering 32..40
    gl.show(parent);
    EXPECT_EQ(gl.pixel(36, 36), kBlue);
    EXPECT_EQ(gl.pixel(5, 5), kRed);
}

TEST_F(SpriteTest, TintAndOpacityColourThePicture) {
    Sprite* sprite = at(solid(kWhite), {10, 10});
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    gl.show(sprite);
    // Opacity 128 over black scales the tint by 128/255: 255 becomes 128 and 128 becomes 64. The
    // frame itself stays opaque.
    EXPECT_EQ(gl.pixel(10, 10), (Color4B{128, 64, 0, 255}));
}

TEST_F(SpriteTest, RectangleAndMirroringPickTheTexels) {
    // 20x10: left half red, right half blue.
    eng::Texture2D* halves = eng::Texture2D::create(
        *kit::makePicture(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }));
    // The rectangle takes the texels from x 10 to 20, the blue half, and also sets the content
    // size to 10 x 10.
    Sprite* right = Sprite::createWithTexture(halves, {10, 0, 10, 10});
    right->setPosition({10, 10});
    Sprite* mirrored = at(halves, {40, 10});
    mirrored->setFlippedX(true);
    eng::Rect box = mirrored->getBoundingBox();
    eng::Node* root = eng::Node::create();
    root->addChild(right);
    root->addChild(mirrored);
    gl.show(root);
    EXPECT_EQ(right->getContentSize(), (eng::Size{10, 10}));
    EXPECT_EQ(gl.pixel(7, 10), kBlue);
    // The mirrored sprite covers x 30..50. Without the flip, 33 would be red and 47 blue.
    EXPECT_EQ(gl.pixel(33, 10), kBlue);
    EXPECT_EQ(gl.pixel(47, 10), kRed);
    EXPECT_EQ(mirrored->getBoundingBox(), box);
}

TEST_F(SpriteTest, FilesLoadThroughTheCacheAndMissingOnesGiveNull) {
    std::string file = (dir / "red.png").string();
    ASSERT_TRUE(kit::makePicture(6, 4, kRed)->saveToFile(file, false));
    Sprite* a = Sprite::create(file);
    Sprite* b = Sprite::create(file);
    ASSERT_NE(a, nullptr);
    // Two sprites made from the same path share one texture object.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getContentSize(), (eng::Size{6, 4}));

    kit::CapturedLog log;
    // A missing file gives a null sprite, not an empty one, so callers have to check the result.
    // The log names the path.
    EXPECT_EQ(Sprite::create("5maze/missing_1.png"), nullptr);
    EXPECT_TRUE(log.contains("5maze/missing_1.png"));
}

TEST_F(SpriteTest, PictureSwapTakesTheNewSizeKeepsPositionAndSurvivesAMissingFile) {
    std::string big = (dir / "big.png").string();
    ASSERT_TRUE(kit::makePicture(8, 6, kGreen)->saveToFile(big, false));
    Sprite* sprite = at(solid(kRed, 4, 4), {30, 20});
    ASSERT_TRUE(sprite->setTexture(big));
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{8, 6}));
    EXPECT_EQ(sprite->getPosition(), (eng::Vec2{30, 20}));

    eng::Texture2D* kept = sprite->getTexture();
    kit::CapturedLog log;
    // A failed swap returns false and leaves the old texture and size in place.
    EXPECT_FALSE(sprite->setTexture(std::string("nope/gone.png")));
    EXPECT_TRUE(log.contains("nope/gone.png"));
    EXPECT_EQ(sprite->getTexture(), kept);
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{8, 6}));

    eng::Texture2D* wide = solid(kBlue, 12, 2);
    sprite->setTexture(wide);
    EXPECT_EQ(sprite->getTextureRect(), (eng::Rect{0, 0, 12, 2}));
    gl.show(sprite);
    // The 12 wide picture covers x 24..36 around the kept position. The 8 wide one before it ended
    // at 34, so blue at 35 shows the new size in use.
    EXPECT_EQ(gl.pixel(35, 20), kBlue);
}

TEST_F(SpriteTest, EmptySpriteDrawsNothing) {
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    gl.show(sprite);
    EXPECT_EQ(gl.pixel(32, 24), kBlack);
}

TEST_F(SpriteTest, ColourLayerVeilsWithItsOwnOpacityOnly) {
    eng::Node* root = eng::Node::create();
    root->addChild(at(solid(kWhite, 64, 48), {32, 24}));
    // A layer made without a size covers the whole 64 x 48 scene. Black at 127/255 leaves 128/255
    // of the white below, hence the grey of 128.
    eng::ColorLayer* veil = eng::ColorLayer::create(Color4B{0, 0, 0, 127});
    veil->addChild(at(solid(kRed), {50, 10}));  // not faded by the veil's opacity
    root->addChild(veil);
    eng::ColorLayer* panel = eng::ColorLayer::create(Color4B{0, 0, 255, 255}, 10, 10);
    panel->setPosition({0, 30});
    root->addChild(panel);
    gl.show(root);
    EXPECT_EQ(veil->getContentSize(), (eng::Size{64, 48}));
    EXPECT_EQ(gl.pixel(20, 20), (Color4B{128, 128, 128, 255}));
    EXPECT_EQ(gl.pixel(50, 10), kRed);
    EXPECT_EQ(gl.pixel(5, 35), kBlue);
    // Just right of the 10 wide panel the veil's grey shows again, so the panel kept to its own
    // size.
    EXPECT_EQ(gl.pixel(15, 35), (Color4B{128, 128, 128, 255}));
    EXPECT_EQ(eng::ColorLayer::create()->getOpacity(), 0);
}

TEST_F(SpriteTest, FadeIsOpaqueAtItsMidpointAndShowsEachSceneOnItsSide) {
    gl.show(eng::ColorLayer::create(Color4B{255, 0, 0, 255}));
    eng::Scene* next = eng::Scene::create();
    next->addChild(eng::ColorLayer::create(Color4B{0, 255, 0, 255}));
    // The veil darkens the old scene for the first half of the second, then clears over the new
    // one. With 60 frames a second, 15 steps are a quarter of the fade.
    gl.host().director().replaceSceneWithFade(next, 1.0);
    gl.step(1);  // the fade starts in this frame's scene switch
    gl.step(15);  // a quarter in: red under a half veil
    EXPECT_NEAR(gl.pixel(5, 5).r, 128, 3);
    gl.step(15);  // the midpoint: all veil
    EXPECT_EQ(gl.pixel(5, 5), kBlack);
    gl.step(15);  // three quarters: green under a half veil
    EXPECT_NEAR(gl.pixel(5, 5).g, 128, 3);
    EXPECT_EQ(gl.pixel(5, 5).r, 0);
    // 15 frames would finish the fade. The extra 5 make sure that the veil has gone.
    gl.step(20);
    EXPECT_EQ(gl.pixel(5, 5), kGreen);
}

}  // namespace
