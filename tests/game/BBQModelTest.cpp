/*
 * Drives the eating figure with simulated time, taps and queued random values, then reads back its
 * bite points, eat count, progress bar and refill state. The fixture shows one figure, and a test
 * either lets the figure's timer do the biting or taps the food itself. An emptied plate leads
 * into a refill and then a full plate, so the tests step time to just before or just after those
 * changes. The last test builds the figure in its other mode, where it acts as a button with a
 * delayed callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Items/BBQModel.h"
#include "ParkStage.h"
#include "Utils/Scribble/DaubSprite.h"
#include "base/Random.h"
#include "node/Layer.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

namespace {

using eng::Random;
using Stream = Random::Stream;

constexpr eng::Color4B kMeat{200, 100, 45, 255};
// Fully transparent, so these pixels add nothing to the food that is counted.
constexpr eng::Color4B kNone{0, 0, 0, 0};

// A figure of princess 2 at the origin of a plain layer.
class BBQModelTest : public ::testing::Test {
protected:
    // The pictures and the random value are set up before the figure is created, so both are ready
    // whenever it asks for them. Anchor and position are zeroed so that the figure's own
    // coordinates equal the layer's.
    BBQModel* showFigure(bool eatMode, const std::function<eng::Color4B(int, int)>& food = solid(kMeat), int brush = 56) {
        stage.addEatingFigure(2, food, brush);
        Random::instance().queue(Stream::Unsigned32, {0});  // the blink interval: 2.0 s
        BBQModel* figure = BBQModel::createWithIndex(2, eatMode);
        figure->setAnchorPoint({0, 0});
        figure->setPosition({0, 0});
        eng::Layer* layer = eng::Layer::create();
        layer->addChild(figure);
        stage.show(layer);
        return figure;
    }
    static std::function<eng::Color4B(int, int)> solid(eng::Color4B colour) {
        return [colour](int, int) { return colour; };
    }
    // A food picture pixel (x, y from the picture's top) in world coordinates.
    static eng::Vec2 foodPoint(BBQModel* figure, float x, float yFromTop) {
        DaubSprite* canvas = figure->getFoodCanvas();
        // The 380 x 160 picture sits in the middle of the canvas, and canvas y grows upwards while
        // the argument grows downwards. On a 400 x 200 canvas the margins are 10 and 20, so (190,
        // 80) becomes (200, 100).
        const float bottom = (canvas->getContentSize().height - 160) / 2;
        const float left = (canvas->getContentSize().width - 380) / 2;
        return canvas->convertToWorldSpace({left + x, bottom + 160 - yFromTop});
    }

    park::ParkStage stage;
};

TEST_F(BBQModelTest, TenBitePointsRiseToTheLeftInPairs) {
    BBQModel* figure = showFigure(true);
    // Two points of a pair share x and lie 30 apart in y; the next pair is about 59.36 further
    // left and 13.37 higher. The tolerance of 0.006 allows for the two decimals written here.
    const float expected[10][2] = {{304.00f, 64.00f},  {304.00f, 34.00f},  {244.64f, 77.38f}, {244.64f, 47.38f},
                                   {185.28f, 90.75f},  {185.28f, 60.75f},  {125.92f, 104.13f}, {125.92f, 74.13f},
                                   {66.57f, 117.51f}, {66.57f, 87.51f}};
    ASSERT_EQ(figure->getAllBitePoints().size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(figure->getAllBitePoints()[k].x, expected[k][0], 0.006) << k;
        EXPECT_NEAR(figure->getAllBitePoints()[k].y, expected[k][1], 0.006) << k;
    }
    EXPECT_EQ(figure->getRemainingBitePoints(), figure->getAllBitePoints());
}

TEST_F(BBQModelTest, LaysOutPlateFoodAndBarOverTheFace) {
    BBQModel* figure = showFigure(true);
    EXPECT_EQ(figure->getContentSize(), eng::Size(524, 680));
    EXPECT_EQ(figure->getPlateSprite()->getPosition(), eng::Vec2(313, 555));
    EXPECT_EQ(figure->getFoodCanvas()->getPosition(), eng::Vec2(313, 555));
    EXPECT_EQ(figure->getProgressBar()->getPosition(), eng::Vec2(0.6f * 524, 700));
    EXPECT_EQ(figure->getProgressBar()->getPercentage(), 0);
    EXPECT_EQ(figure->getBarbequeCenter(), eng::Vec2(313, 555));
    EXPECT_FLOAT_EQ(figure->getEatCount(), 0);
}

TEST_F(BBQModelTest, AutomaticFigureBitesEachPointOnceASecondThenRefills) {
    BBQModel* figure = showFigure(true);
    figure->beginEat(true);
    std::vector<eng::Vec2> bitten;
    for (int bite = 1; bite <= 10; ++bite) {
        std::vector<eng::Vec2> before = figure->getRemainingBitePoints();
        // The queued value picks the bite by its remainder over the points left: 7 % 10 takes
        // index 7, then 14 % 9 takes index 5, and 70 % 1 takes the last point. The list is copied
        // first because the bite removes its point.
        Random::instance().queue(Stream::Unsigned32, {static_cast<std::uint32_t>(7 * bite)});
        stage.engine.advance(1.0);
        // The tenth bite ends the plate, so its result is checked after the loop.
        if (bite < 10) {
            ASSERT_EQ(figure->getRemainingBitePoints().size(), before.size() - 1) << bite;
            EXPECT_NEAR(figure->getProgressBar()->getPercentage(), figure->getEatCount() * 9, 1e-3);
        }
        bitten.push_back(before[(7 * bite) % before.size()]);
    }
    EXPECT_EQ(figure->getWholePlates(), 1);
    EXPECT_TRUE(figure->isRefilling());
    EXPECT_FLOAT_EQ(figure->getEatCount(), 1.0f) << "the empty plate counts nothing";
    EXPECT_FLOAT_EQ(figure->getProgressBar()->getPercentage(), 9);
    // Ten bites that hit each of the ten points once leave no point bitten twice or missed.
    for (const eng::Vec2& point : figure->getAllBitePoints())
        EXPECT_EQ(std::count(bitten.begin(), bitten.end(), point), 1);

    stage.engine.advance(0.9);  // 0.5 s refill, then the timer's second starts again
    EXPECT_FALSE(figure->isRefilling());
    EXPECT_EQ(figure->getRemainingBitePoints().size(), 10u) << "no bite in the refill";
    EXPECT_NEAR(figure->getEatCount(), 1.0f, 1e-6);
    // Now 1.6 s have passed since the last bite: 0.5 s of refill and 1.1 s of timer, enough for
    // one bite.
    stage.engine.advance(0.7);
    EXPECT_EQ(figure->getRemainingBitePoints().size(), 9u);
}

TEST_F(BBQModelTest, TapsBiteUnderTheFingerAtMostEvery035Seconds) {
    BBQModel* figure = showFigure(true);
    figure->beginEat(false);
    const eng::Vec2 food = foodPoint(figure, 190, 80);
    stage.engine.tap(food);
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 1);
    float share = figure->getEatCount();
    EXPECT_GT(share, 0);
    stage.engine.advance(0.3);
    // The shift of 60 is wider than the brush of 56, so an accepted bite here finds food the first
    // one left.
    stage.engine.tap(food + eng::Vec2(60, 0));
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 1) << "too soon";
    // Makes 0.4 s since the accepted tap. The refused tap must not restart the wait, or this one
    // would come too soon as well.
    stage.engine.advance(0.1);
    stage.engine.tap(food + eng::Vec2(60, 0));
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 2);
    EXPECT_GT(figure->getEatCount(), share);

    stage.engine.advance(0.4);
    share = figure->getEatCount();
    stage.engine.tap({20, 20});  // on the figure, away from the food
    // A tap beside the food still sounds like a bite, but the eaten share stays as it was.
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 3);
    EXPECT_FLOAT_EQ(figure->getEatCount(), share);
}

// Food of 100 counted pixels: a block the 20 x 20 brush takes whole, and a strip far from it.
class TappedPlateEnd : public BBQModelTest, public ::testing::WithParamInterface<int> {};

TEST_P(TappedPlateEnd, OnlyAbove80PercentEaten) {
    const int block = GetParam();
    // 81 is 9 x 9 with a strip of 19, and 80 is 8 x 10 with a strip of 20, so both pictures hold
    // 100 pixels.
    const int rows = block == 81 ? 9 : 8, columns = block == 81 ? 9 : 10;
    auto food = [=](int x, int y) {
        bool inBlock = x >= 100 && x < 100 + columns && y >= 70 && y < 70 + rows;
        bool inStrip = y == 10 && x >= 300 && x < 300 + (100 - block);
        return inBlock || inStrip ? kMeat : kNone;
    };
    BBQModel* figure = showFigure(true, food, 20);
    figure->beginEat(false);
    stage.engine.tap(foodPoint(figure, 100 + columns / 2.0f, 70 + rows / 2.0f));
    const bool ends = block == 81;
    EXPECT_EQ(figure->getWholePlates(), ends ? 1 : 0);
    EXPECT_EQ(figure->isRefilling(), ends);
    // Above the limit the plate counts as whole, giving 1.0 and not 0.81. At exactly 80 the share
    // stays 0.8, and the bar shows 0.8 * 9 = 7.2.
    EXPECT_NEAR(figure->getEatCount(), ends ? 1.0f : 0.8f, 1e-6);
    EXPECT_NEAR(figure->getProgressBar()->getPercentage(), ends ? 9 : 7.2f, 1e-4);
    if (!ends) return;
    // 0.4 s is past the 0.35 s between taps but inside the 0.5 s refill, so the silence can come
    // from the refill alone.
    stage.engine.advance(0.4);
    stage.engine.tap(foodPoint(figure, 105, 75));
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 1) << "a tap in the refill is silent";
    stage.engine.advance(0.2);
    EXPECT_FALSE(figure->isRefilling());
    EXPECT_NEAR(figure->getEatCount(), 1.0f, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Share, TappedPlateEnd, ::testing::Values(81, 80));

TEST_F(BBQModelTest, StopInARefillCompletesIt) {
    BBQModel* figure = showFigure(true);
    figure->beginEat(true);
    for (int bite = 0; bite < 10; ++bite) stage.engine.advance(1.0);
    ASSERT_TRUE(figure->isRefilling());
    // No time passes after this call, so the refill has to be finished within it: scales back at
    // 1, food restored and blinking scheduled.
    figure->stopEat(true);
    EXPECT_FALSE(figure->isRefilling());
    EXPECT_NEAR(figure->getEatCount(), 1.0f, 1e-6);
    EXPECT_EQ(figure->getPlateSprite()->getScale(), 1);
    EXPECT_EQ(figure->getFoodCanvas()->getScale(), 1);
    EXPECT_TRUE(figure->isScheduled("updateFace")) << "blinking again";
}

TEST_F(BBQModelTest, TheScenesPauseOutlastsARefill) {
    BBQModel* figure = showFigure(true);
    figure->beginEat(true);
    for (int bite = 0; bite < 10; ++bite) stage.engine.advance(1.0);
    figure->pauseByScene();
    // Long enough for the 0.5 s refill and four more bites if the timer were still running.
    stage.engine.advance(5.0);
    EXPECT_FALSE(figure->isRefilling());
    EXPECT_EQ(figure->getRemainingBitePoints().size(), 10u) << "no bite under the dialog";
    figure->resumeByScene();
    stage.engine.advance(1.0);
    EXPECT_EQ(figure->getRemainingBitePoints().size(), 9u);
}

TEST_F(BBQModelTest, APortraitGreysAndRunsItsCallbackOnce) {
    // The portrait uses its own picture, so this test builds the figure without showFigure.
    stage.addPicture({"7select_barbecue/model_2.png", 300, 450, {255, 110, 170, 255}});
    BBQModel* portrait = BBQModel::createWithIndex(2, false);
    portrait->setPosition({500, 400});
    int calls = 0;
    portrait->setClickCallBack([&] { ++calls; });
    eng::Layer* layer = eng::Layer::create();
    layer->addChild(portrait);
    stage.show(layer);
    stage.engine.tap({500, 400});
    EXPECT_EQ(portrait->getFaceSprite()->getColor(), eng::Color3B::gray());
    // A second tap during the grey moment must not add another call.
    stage.engine.tap({500, 400});
    // The callback is due between 0.15 s and 0.25 s after the first tap, and the colour returns
    // with it.
    stage.engine.advance(0.15);
    EXPECT_EQ(calls, 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(portrait->getFaceSprite()->getColor(), eng::Color3B::white());
    // The callback has been used up, so a later tap leaves the count at 1.
    stage.engine.tap({500, 400});
    stage.engine.advance(0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
