/*
 * Checks the sprite copy made from an icon's texture: what it shows, the start location it
 * carries, and the null results of its factories.
 */
#include <gtest/gtest.h>

#include "AssetStage.h"
#include "Utils/SpriteInScrollview.h"

namespace {

using eng::Vec2;

class SpriteInScrollviewTest : public ::testing::Test, protected stage::AssetStage {};

TEST_F(SpriteInScrollviewTest, CopyShowsTheWholeTextureAtScaleOneWhateverTheIcon) {
    eng::Texture2D* texture = eng::Texture2D::create(*kit::makePicture(30, 12, kit::colors::kBlue));
    // The icon shows a 10 x 6 part of a 30 x 12 texture, scaled and moved. The copy is made from
    // the texture alone, so none of this may carry over to it.
    eng::Sprite* icon = eng::Sprite::createWithTexture(texture, eng::Rect{0, 0, 10, 6});
    icon->setScale(0.4f);
    icon->setPosition({300, 200});
    SpriteInScrollview* copy = SpriteInScrollview::createWithTexture(icon->getTexture());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), texture);
    EXPECT_EQ(copy->getTextureRect(), (eng::Rect{0, 0, 30, 12}));
    EXPECT_EQ(copy->getScale(), 1.0f);
    EXPECT_EQ(copy->getPosition(), (Vec2{0, 0}));
}

TEST_F(SpriteInScrollviewTest, StartLocationIsOnlyRemembered) {
    SpriteInScrollview* copy =
        SpriteInScrollview::createWithTexture(eng::Texture2D::create(*kit::makePicture(4, 4, kit::colors::kRed)));
    EXPECT_EQ(copy->getStartLocation(), (Vec2{0, 0}));
    // Position and start location are set to different values to show that neither setter touches
    // the other.
    copy->setPosition({50, 60});
    copy->setStartLocation({10, 20});
    EXPECT_EQ(copy->getStartLocation(), (Vec2{10, 20}));
    EXPECT_EQ(copy->getPosition(), (Vec2{50, 60}));
}

TEST_F(SpriteInScrollviewTest, FactoriesGiveNullWhenThePictureIsMissing) {
    // Callers must test the result: a null texture, an absent file and a null name each give null.
    EXPECT_EQ(SpriteInScrollview::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteInScrollview::create("absent.png"), nullptr);
    EXPECT_EQ(SpriteInScrollview::create(nullptr), nullptr);
    // The temporary string behind c_str() lives until the end of this statement, which is long
    // enough for the call.
    SpriteInScrollview* copy = SpriteInScrollview::create(savePicture("tool.png", 8, 5, kit::colors::kGreen).c_str());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), (eng::Size{8, 5}));
}

}  // namespace
