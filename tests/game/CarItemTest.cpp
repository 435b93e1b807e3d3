/*
 * Checks CarItem from creation to physics: where the wheels sit, how driving and idling steer the
 * wheel turning and the body frames, and how a Box2D body takes over the car's transform. SetUp
 * writes small pictures for three folders and runs an empty scene, and car() builds a car and
 * hands it to that scene. Tests then advance the engine by fixed times and compare positions,
 * speeds and cached textures.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "AssetStage.h"
#include "Items/CarItem.h"
#include "action/Speed.h"
#include "director/Director.h"
#include "kit/CapturedLog.h"
#include "node/Scene.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace {

using eng::Vec2;

// Car pictures (420 x 220 bodies, a 90 x 90 wheel) in the folders `folders` of a fresh asset
// folder, and a running scene to drive in.
class CarItemTest : public ::testing::Test, protected stage::AssetStage {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready());
        for (const std::string folder : {"2loading", "1home_page", "old1homes"}) {
            // Four frames give reds of 60, 120, 180 and 240, which fit the eight-bit channel; a
            // fifth would come to 300 and wrap to 44.
            for (int i = 1; i <= 4; ++i)
                savePicture(folder + "/car_" + std::to_string(i) + ".png", 420, 220, shade(std::uint8_t(60 * i)));
            savePicture(folder + "/wheel.png", 90, 90, shade(255));
        }
        scene = eng::Scene::create();
        engine.runScene(scene.get());
    }
    // Runs before the fixture's members and its asset stage are destroyed, so the director lets go
    // of the scene while they still exist.
    void TearDown() override { eng::Director::instance().reset(); }
    static eng::Color4B shade(std::uint8_t red) { return {red, 10, 10, 255}; }
    CarItem* car(const std::string& folder) {
        CarItem* made = CarItem::createWithString(folder, folder + "/wheel.png");
        // A failed creation is passed on as null instead of being added to the scene.
        if (made) scene->addChild(made);
        return made;
    }
    eng::Texture2D* picture(const std::string& file) {
        return eng::TextureCache::getInstance().getTextureForKey(file);
    }

    eng::RefPtr<eng::Scene> scene;
};

TEST_F(CarItemTest, WheelsSitByTheFolderAndTheCarTakesItsBodysSize) {
    struct Row {
        const char* folder;
        Vec2 wheel1, wheel2;
    };
    // The folder old1homes shares the wheel places of 1home_page, so the choice does not depend on
    // one exact folder name.
    const Row table[] = {
        {"2loading", {71.5f, 73.5f}, {336.5f, 56.5f}},
        {"1home_page", {66.5f, 63}, {332, 43}},
        {"old1homes", {66.5f, 63}, {332, 43}},
    };
    for (const Row& row : table) {
        CarItem* made = car(row.folder);
        ASSERT_NE(made, nullptr) << row.folder;
        EXPECT_EQ(made->getContentSize(), (eng::Size{420, 220}));
        EXPECT_FALSE(made->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(made->getWheel1()->getPosition(), row.wheel1) << row.folder;
        EXPECT_EQ(made->getWheel2()->getPosition(), row.wheel2) << row.folder;
        EXPECT_LT(made->getWheel1()->getLocalZOrder(), made->getBody()->getLocalZOrder());
    }
    // Capturing starts before the two failing creations. The first lacks its wheel picture and the
    // second its body frames, and the log must name the missing first frame.
    kit::CapturedLog log;
    EXPECT_EQ(CarItem::createWithString("2loading", "2loading/none.png"), nullptr);
    EXPECT_EQ(CarItem::createWithString("nowhere", "2loading/wheel.png"), nullptr);
    EXPECT_TRUE(log.contains("nowhere/car_1.png"));
}

TEST_F(CarItemTest, ADriveEndsWithTheWheelsTurningBackAndIdlingRestartsThem) {
    CarItem* made = car("2loading");
    made->setPosition({-500, 0});
    made->moveWithAnimation(1.0f, {550, 0});
    EXPECT_FLOAT_EQ(made->getWheelSpeed1()->getSpeed(), 1.0f);
    // Half a second more than the drive takes, so -500 + 550 = 50 is the resting place. The wheels
    // went from 1.0 to -0.9 on the way, and they keep that speed because the timer that changes it
    // is no longer scheduled.
    engine.advance(1.5);
    EXPECT_NEAR(made->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(made->getWheelSpeed1()->getSpeed(), -0.9f, 1e-4);
    EXPECT_EQ(made->getWheelSpeed2()->getSpeed(), made->getWheelSpeed1()->getSpeed());
    EXPECT_FALSE(made->isScheduled("updateSpeed"));

    // Kept only to compare addresses: rollingStatic replaces the action, so this pointer must not
    // be followed afterwards.
    eng::Speed* old = made->getWheelSpeed1();
    made->rollingStatic();
    EXPECT_NE(made->getWheelSpeed1(), old);
    EXPECT_FLOAT_EQ(made->getWheelSpeed1()->getSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(made->getWheelSpeed2()->getSpeed(), 1.0f);
    EXPECT_EQ(made->getWheel1()->getNumberOfRunningActions(), 1u) << "the old turning is gone";
    float before = made->getWheel1()->getRotation();
    engine.advance(0.25);
    // A turn takes 0.5 s at speed 1, so 0.25 s makes half a turn. Adding 360 before the remainder
    // keeps the result positive, so 180 and -180 both read as 180; the 7 degrees absorb frame
    // rounding.
    EXPECT_NEAR(std::fmod(made->getWheel1()->getRotation() - before + 360, 360), 180, 7);
}

TEST_F(CarItemTest, DrivingKeepsABodyAnimationThatRuns) {
    CarItem* made = car("2loading");
    made->rollingStatic();
    made->moveWithAnimation(1.0f, {100, 0});
    // At 0.6 s the two frame times differ visibly: 0.5 s a frame already shows car_2, while the
    // 0.8 s of a drive started from rest still shows car_1. Seeing car_2 here proves that the
    // drive left the idle animation running.
    engine.advance(0.6);
    EXPECT_EQ(made->getBody()->getTexture(), picture("2loading/car_2.png")) << "still 0.5 s a frame";

    CarItem* fresh = car("1home_page");
    fresh->moveWithAnimation(1.0f, {100, 0});
    engine.advance(0.6);
    EXPECT_EQ(fresh->getBody()->getTexture(), picture("1home_page/car_1.png")) << "0.8 s a frame";
    engine.advance(0.4);
    EXPECT_EQ(fresh->getBody()->getTexture(), picture("1home_page/car_2.png"));
}

TEST_F(CarItemTest, APhysicsBodyPlacesAndTurnsTheCar) {
    CarItem* made = car("2loading");
    made->setAnchorPoint({0, 0});
    made->setPosition({7, 8});
    eng::AffineTransform plain = made->nodeToParentTransform();
    EXPECT_EQ(plain.tx, 7);

    b2World world(b2Vec2(0, 0));
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // The rows below expect 32 points for each physics unit, so (2, 3) becomes (64, 96), and the
    // position (7, 8) set on the node no longer counts.
    definition.position.Set(2, 3);
    definition.angle = static_cast<float>(M_PI / 2);
    made->setB2Body(world.CreateBody(&definition));
    ASSERT_EQ(made->getB2Body()->GetPosition().x, 2);

    // Half of the 420 x 220 car is (210, 110). A quarter turn carries the anchor offset to x + 110
    // and y - 210, and scale 2 doubles both to 220 and 420.
    struct Row {
        Vec2 anchor;
        float scale;
        Vec2 translation;
    };
    // At a quarter turn: x += ay * sy, y -= ax * sx.
    const Row table[] = {
        {{0, 0}, 1, {64, 96}},
        {{0.5f, 0.5f}, 1, {64 + 110, 96 - 210}},
        {{0.5f, 0.5f}, 2, {64 + 220, 96 - 420}},
    };
    for (const Row& row : table) {
        made->setAnchorPoint(row.anchor);
        made->setScale(row.scale);
        eng::AffineTransform t = made->nodeToParentTransform();
        EXPECT_NEAR(t.tx, row.translation.x, 1e-3);
        EXPECT_NEAR(t.ty, row.translation.y, 1e-3);
        EXPECT_NEAR(t.a, 0, 1e-6);
        EXPECT_NEAR(t.b, row.scale, 1e-6);
        EXPECT_NEAR(t.c, -row.scale, 1e-6);
        EXPECT_EQ(made->convertToWorldSpace({0, 0}).x, t.tx) << "the scene graph uses it";
    }
    // The world is a local variable and frees its bodies when the test returns, while the car
    // stays in the scene until TearDown, so the link is cut first. Without a body the node's own
    // position counts again and the first transform returns.
    made->setB2Body(nullptr);
    made->setAnchorPoint({0, 0});
    made->setScale(1);
    EXPECT_EQ(made->nodeToParentTransform(), plain);
}

}  // namespace
