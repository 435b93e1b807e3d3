/*
 * Checks the waiting page shown before the map: where the car, its exhaust and the loading picture
 * sit, how the two pictures loop, and when the page leaves. Tests add their pictures to the stage
 * first and then call show(), which runs the scene and fetches the screen they inspect. After that
 * they move the engine's clock and look at what is on show. One test leaves the car pictures out
 * to prove that the wait does not depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "CarArt.h"
#include "Items/CarItem.h"
#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/LoadingLayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Speed.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "ui/PushButton.h"

namespace {

using eng::Director;
using screens::showing;
using namespaceWK::WKVisibleRect;

class LoadingLayerTest : public screens::ScreenTest<LoadingLayer> {
protected:
    void SetUp() override {
        // The exhaust frames go in before any test calls show(), so they are there when the page
        // is built. The red value 70 * k gives 70, 140 and 210, which keeps the frames distinct
        // and within a byte.
        for (int k = 1; k <= 3; ++k)
            stage->addPicture({("2loading/offgas_" + std::to_string(k) + ".png").c_str(), 120, 90,
                               {static_cast<std::uint8_t>(70 * k), 200, 200, 255}});
    }
    void show() {
        stage->engine.runScene(LoadingLayer::scene());
        // The screen pointer comes from the running scene, so the scene has to run first.
        takeRunningScreen();
    }
};

TEST_F(LoadingLayerTest, CarIdlesAtTheCentreWithItsExhaustAndTheLoadingUnderItAndNoLogo) {
    screens::addCarArt(*stage);
    show();
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    CarItem* car = screen->getCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getPosition(), centre);
    EXPECT_EQ(car->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(car->getLocalZOrder(), 5);
    ASSERT_NE(car->getWheelSpeed1(), nullptr);
    EXPECT_FLOAT_EQ(car->getWheelSpeed1()->getSpeed(), 1.0f);
    EXPECT_GT(car->getBody()->getNumberOfRunningActions(), 0u);

    // The 420 x 220 car's lower-left corner is the centre less (210, 110).
    EXPECT_EQ(screen->getLoadingSprite()->getPosition(), centre + eng::Vec2(0, -120));
    EXPECT_EQ(screen->getLoadingSprite()->getAnchorPoint(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(screen->getLoadingSprite()->getLocalZOrder(), 3);
    // Measured from that corner the exhaust is at (60, 100): -210 + 60 = -150 and -110 + 100 =
    // -10.
    EXPECT_EQ(screen->getOffgasSprite()->getPosition(), centre + eng::Vec2(-150, -10));
    EXPECT_EQ(screen->getOffgasSprite()->getAnchorPoint(), eng::Vec2(1, 1));
    EXPECT_EQ(screen->getOffgasSprite()->getLocalZOrder(), 2);
    for (eng::Node* child : screen->getChildren()) {
        // The cast gives null for children that are not sprites, and those are skipped.
        if (auto* sprite = eng::refCast<eng::Sprite>(child)) {
            EXPECT_FALSE(showing(sprite, "2loading/logo.png"));
        }
    }
    ASSERT_NE(screen->getHomeButton(), nullptr);
    EXPECT_FALSE(screen->getHomeButton()->isVisible());
}

TEST_F(LoadingLayerTest, ExhaustAndLoadingLoopWhileWaitingThreeSecondsForTheMap) {
    screens::addCarArt(*stage);
    show();
    // Pictures change every 0.5 s, and the samples avoid the changes. At 2.9 s five changes have
    // passed, so the three exhaust frames show 5 % 3 + 1 = 3 and the four loading frames 5 % 4 + 1
    // = 2.
    const struct {
        double at;
        int offgas, loading;
    } moments[] = {{0.25, 1, 1}, {0.75, 2, 2}, {1.25, 3, 3}, {1.75, 1, 4}, {2.25, 2, 1}, {2.9, 3, 2}};
    for (const auto& m : moments) {
        until(m.at);
        EXPECT_TRUE(showing(screen->getOffgasSprite(), "2loading/offgas_" + std::to_string(m.offgas) + ".png")) << m.at;
        EXPECT_TRUE(showing(screen->getLoadingSprite(), "2loading/loading_" + std::to_string(m.loading) + ".png"))
            << m.at;
        EXPECT_FALSE(Director::instance().isInTransition()) << m.at;
    }
    // From 2.9 s this reaches 3.05 s, just past the three-second wait.
    stage->engine.advance(0.15);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

TEST_F(LoadingLayerTest, WithoutCarPicturesThePageStillWaitsAndLeavesForTheMap) {
    // The log must be listening before the page is built, when the missing picture is reported.
    kit::CapturedLog log;
    show();
    EXPECT_TRUE(log.contains("2loading/car_1.png"));
    EXPECT_EQ(screen->getCar(), nullptr);
    const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    // With no car the offsets are the same but start from the centre itself, as if the car had no
    // size: (0, -10) and (60, 100).
    EXPECT_EQ(screen->getLoadingSprite()->getPosition(), centre + eng::Vec2(0, -10));
    EXPECT_EQ(screen->getOffgasSprite()->getPosition(), centre + eng::Vec2(60, 100));
    stage->engine.advance(3.05);
    EXPECT_TRUE(screens::fadingTo("ChooseMapLayer"));
}

}  // namespace
