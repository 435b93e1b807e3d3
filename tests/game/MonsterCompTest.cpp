/*
 * Checks a dinosaur that walks left and right across the stage, with its random choices replaced
 * by queued numbers so that each frame can be worked out by hand. add() queues the draws, ties a
 * sprite to a physics body and attaches the walking component. Engine steps then move the picture,
 * change its speed, and stop and turn it at an edge. No test steps the physics world, so the body
 * follows because the sprite carries it along.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <vector>

#include "Items/MonsterComp.h"
#include "SceneStage.h"
#include "Utils/b2BodySprite.h"
#include "action/Speed.h"
#include "base/Random.h"
#include "node/Layer.h"

namespace {

using eng::Random;

// A dinosaur on an empty 1024 x 768 stage: its picture, its static body and its walk, made
// with the draws `draws` (walking speed, direction, then one speed step a walking frame).
class MonsterCompTest : public ::testing::Test {
protected:
    MonsterCompTest() {
        for (int i = 1; i <= 4; ++i)
            stage.addPicture({("5maze/dinosaur_1_" + std::to_string(i) + ".png").c_str(), 128, 230, {90, 180, 90, 255}});
        layer = eng::Layer::create();
        stage.show(layer);
    }
    b2BodySprite* add(eng::Vec2 at, std::vector<std::uint32_t> draws) {
        // The queue must be filled before the component is made: direction is already settled when
        // add() returns, as the flip checks made before the first frame show.
        Random::instance().queue(Random::Stream::Unsigned32, draws);
        b2BodyDef def;
        body = world.CreateBody(&def);
        monster = b2BodySprite::create("5maze/dinosaur_1_1.png");
        monster->setPosition(at);
        monster->setPTMRatio(32);
        monster->setB2Body(body);
        walk = MonsterComp::create(1);
        monster->addComponent(walk);
        layer->addChild(monster);
        monster->scheduleUpdate();
        return monster;
    }

    stage::SceneStage stage;
    eng::Layer* layer = nullptr;
    b2World world{b2Vec2(0, 0)};
    b2Body* body = nullptr;
    b2BodySprite* monster = nullptr;
    MonsterComp* walk = nullptr;
};

TEST_F(MonsterCompTest, WalkingSpeedStaysBetweenFiftyAndAThousand) {
    const float cases[][3] = {{50, -30, 50}, {60, -30, 50}, {1000, 30, 1000}, {980, 30, 1000}, {500, 20, 520}, {50, 10, 60}};
    for (const auto& c : cases) EXPECT_EQ(MonsterComp::clampedWalkSpeed(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

TEST_F(MonsterCompTest, EachFrameStepsByHalfTheSpeedThePreviousFrameSet) {
    // Speed 120 walking left; steps of +10, +20, 0.
    add({500, 400}, {70, 0, 4, 5, 3});
    EXPECT_EQ(walk->getSpeedAction()->getSpeed(), 0);
    EXPECT_FALSE(monster->isFlippedX());
    stage.engine.step();
    EXPECT_FLOAT_EQ(monster->getPositionX(), 500) << "the first walking frame moves nothing";
    // Draw 70 gave speed 50 + 70 = 120 and draw 4 a step of (4 - 3) * 10, so this frame ends at
    // 130, which the action holds as 1.3. Draw 5 adds 20 for 1.5. The next two frames therefore
    // move 0.65 and 0.75 points.
    EXPECT_FLOAT_EQ(walk->getSpeedAction()->getSpeed(), 1.3f);
    stage.engine.step();
    EXPECT_FLOAT_EQ(monster->getPositionX(), 500 - 0.5f * 1.3f);
    EXPECT_FLOAT_EQ(walk->getSpeedAction()->getSpeed(), 1.5f);
    stage.engine.step();
    EXPECT_FLOAT_EQ(monster->getPositionX(), 500 - 0.5f * (1.3f + 1.5f));
    EXPECT_NEAR(body->GetPosition().x * 32, monster->getPositionX(), 1e-3) << "the body sits at the picture's centre";
    EXPECT_NEAR(body->GetPosition().y * 32, 400, 1e-3);
}

TEST_F(MonsterCompTest, PastTheLeftEdgeItStopsAtOnceAndTurnsAfterTwoHundredAndOneFrames) {
    std::vector<std::uint32_t> draws(300, 3);
    draws[1] = 0;  // walking left
    // The picture is 128 wide, so centred at x = 40 its left side is at 40 - 64 = -24, already
    // past the edge.
    add({40, 400}, draws);
    stage.engine.step();
    EXPECT_TRUE(walk->isStopped());
    EXPECT_FLOAT_EQ(monster->getPositionX(), 40);
    // With the frame above this makes 200 frames of standing still; the next one, number 201,
    // turns it round.
    stage.engine.step(199);
    EXPECT_TRUE(walk->isStopped());
    EXPECT_EQ(walk->getDirection(), 0);
    stage.engine.step();
    EXPECT_FALSE(walk->isStopped());
    EXPECT_EQ(walk->getDirection(), 1);
    EXPECT_TRUE(monster->isFlippedX());
}

TEST_F(MonsterCompTest, WalkingRightItStopsBeforeItsBoxPassesTheRightEdge) {
    // Speed 1000 walking right: 5 points a frame.
    std::vector<std::uint32_t> draws(400, 6);
    draws[0] = 49;
    draws[1] = 1;
    add({900, 400}, draws);
    // The box's right side starts at 900 + 64 = 964. Draw 6 would add 30 a frame, but 1000 is the
    // upper limit, so the pace stays even.
    walk->setWalkSpeed(1000);
    EXPECT_TRUE(monster->isFlippedX());
    stage.secondsUntil([&] { return walk->isStopped(); }, 5);
    ASSERT_TRUE(walk->isStopped());
    EXPECT_LE(monster->getBoundingBox().maxX(), 1024);
    // It may stop short of the edge, but by less than 1000 / 60 + 5, about 21.7 points.
    EXPECT_GT(monster->getBoundingBox().maxX(), 1024 - 1000 / 60.0f - 5);
}

}  // namespace
