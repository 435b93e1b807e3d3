/*
 * Checks how two sprite classes share a placement with a Box2D body through a ratio of points to
 * world units. b2BodySprite pushes: setting its position stores the point and moves the body.
 * Box2dPhysicSprite, once it has a body and a ratio, reads its position and rotation back from the
 * body instead. No test steps the world, so the body moves only when a sprite or the test itself
 * moves it. Body and ratio have to be set before a position that should reach the body.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <numbers>

#include "AssetStage.h"
#include "Utils/Box2dPhysicSprite.h"
#include "Utils/b2BodySprite.h"
#include "action/MoveBy.h"
#include "node/Scene.h"

namespace {

// A 100 x 60 picture, a world and one dynamic body turned away from angle 0.
class PhysicsSpriteTest : public ::testing::Test {
protected:
    PhysicsSpriteTest() {
        stage.savePicture("box.png", 100, 60, eng::Color4B{200, 120, 40, 255});
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Starts at a nonzero angle, so a later reading of 0 proves that the sprite reset it.
        def.angle = 1.0f;
        body = world.CreateBody(&def);
    }

    stage::AssetStage stage;
    b2World world{b2Vec2(0, 0)};
    b2Body* body = nullptr;
};

struct Placement {
    const char* name;
    float scale;
    int how;  // 0 setPosition, 1 setPositionWithBool(true), 2 setPositionWithBool(false)
    b2Vec2 expected;
};

// Expected values are points divided by the ratio 32. The corner rows first take off half of the
// 100 x 60 picture: (500 - 50) / 32 = 14.0625 and (300 - 30) / 32 = 8.4375. The centre rows divide
// directly, giving 15.625 and 9.375. Scale 2 expects the same numbers as scale 1, so the offset
// comes from the unscaled size.
const Placement kPlacements[] = {
    {"LowerLeftCorner", 1, 0, {14.0625f, 8.4375f}},
    {"Centre", 1, 1, {15.625f, 9.375f}},
    {"FiftyPointsLeft", 1, 2, {14.0625f, 9.375f}},
    {"LowerLeftCornerScaled", 2, 0, {14.0625f, 8.4375f}},
    {"CentreScaled", 2, 1, {15.625f, 9.375f}},
};

// Uses WithParamInterface because the fixture already derives from Test, and TestWithParam would
// bring in a second copy of it.
class BodySpritePlacementTest : public PhysicsSpriteTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(BodySpritePlacementTest, PutsTheBodyWhereTheRuleSaysAtAngleZero) {
    const Placement& placement = GetParam();
    b2BodySprite* sprite = b2BodySprite::create("box.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setB2Body(body);
    sprite->setPTMRatio(32);
    sprite->setScale(placement.scale);
    if (placement.how == 0)
        sprite->setPosition({500, 300});
    else
        sprite->setPositionWithBool({500, 300}, placement.how == 1);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(500, 300));
    EXPECT_FLOAT_EQ(body->GetPosition().x, placement.expected.x);
    EXPECT_FLOAT_EQ(body->GetPosition().y, placement.expected.y);
    EXPECT_EQ(body->GetAngle(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rules, BodySpritePlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsSpriteTest, ATimedMoveCarriesTheBodyEveryFrame) {
    b2BodySprite* sprite = b2BodySprite::create("box.png");
    sprite->setB2Body(body);
    sprite->setPTMRatio(32);
    // With the anchor in the lower-left corner the offset is zero, so the body must sit at
    // position / 32, as the loop checks.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({0, 0});
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(sprite);
    stage.engine.runScene(scene);
    sprite->runAction(eng::MoveBy::create(1.0, {320, 0}));
    for (int frame = 0; frame < 30; ++frame) {
        stage.engine.step();
        EXPECT_FLOAT_EQ(body->GetPosition().x, sprite->getPositionX() / 32) << "frame " << frame;
    }
    // Thirty frames are half of the one-second move: about 160 points, or 5 units, so 4 leaves
    // room and still proves real movement.
    EXPECT_GT(body->GetPosition().x, 4.0f);
}

TEST_F(PhysicsSpriteTest, ABodySpriteWithoutABodyOnlyMovesItsPicture) {
    b2BodySprite* sprite = b2BodySprite::create("box.png");
    sprite->setPosition({10, 20});
    sprite->setPositionWithBool({30, 40}, true);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(30, 40));
}

TEST_F(PhysicsSpriteTest, APhysicSpriteReadsPositionAndRotationFromItsBody) {
    Box2dPhysicSprite* sprite = Box2dPhysicSprite::create("box.png");
    sprite->setB2Body(body);
    sprite->setPTMRatio(32);
    body->SetTransform(b2Vec2(3, 2), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 96);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 64);
    EXPECT_NEAR(sprite->getRotation(), 90, 1e-4);

    // Anchored at its centre and turned a quarter counter-clockwise: the picture's lower-left
    // corner sits right of and below the body.
    eng::Vec2 corner = sprite->nodeToParentTransform().apply(eng::Vec2{0, 0});
    // The corner lies (-50, -30) from the centre; a quarter turn maps (x, y) to (-y, x), giving
    // (30, -50).
    EXPECT_NEAR(corner.x, 96 + 30, 1e-3);
    EXPECT_NEAR(corner.y, 64 - 50, 1e-3);

    // The setters write through to the body: 160 / 32 = 5, 32 / 32 = 1, and 180 degrees become pi
    // radians.
    sprite->setPosition({160, 32});
    sprite->setRotation(180);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 5);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 1);
    EXPECT_NEAR(body->GetAngle(), std::numbers::pi_v<float>, 1e-5);
}

TEST_F(PhysicsSpriteTest, IgnoringTheBodyRotationKeepsThePictureUpright) {
    Box2dPhysicSprite* sprite = Box2dPhysicSprite::create("box.png");
    sprite->setB2Body(body);
    sprite->setPTMRatio(32);
    sprite->setIgnoreBodyRotation(true);
    body->SetTransform(b2Vec2(3, 2), 2.5f);
    EXPECT_EQ(sprite->getRotation(), 0);
    eng::AffineTransform transform = sprite->nodeToParentTransform();
    EXPECT_EQ(transform.b, 0);
    EXPECT_EQ(transform.c, 0);
    sprite->setRotation(30);
    EXPECT_FLOAT_EQ(body->GetAngle(), 2.5f) << "the sprite's own rotation leaves the body alone";
}

TEST_F(PhysicsSpriteTest, PositionIntoPointersNeedsBoth) {
    Box2dPhysicSprite* sprite = Box2dPhysicSprite::create("box.png");
    sprite->setB2Body(body);
    sprite->setPTMRatio(32);
    body->SetTransform(b2Vec2(3, 2), 0);
    float x = -7, y = -7;
    // One null pointer makes the call write nothing at all, so x keeps its marker value.
    sprite->getPosition(&x, nullptr);
    EXPECT_EQ(x, -7);
    sprite->getPosition(&x, &y);
    EXPECT_EQ(x, 96);
    EXPECT_EQ(y, 64);
}

TEST_F(PhysicsSpriteTest, APhysicSpriteWithoutABodyIsAPlainSprite) {
    Box2dPhysicSprite* sprite = Box2dPhysicSprite::create("box.png");
    sprite->setPosition({40, 50});
    sprite->setRotation(15);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(40, 50));
    EXPECT_EQ(sprite->getRotation(), 15);
    eng::Sprite* plain = eng::Sprite::create("box.png");
    plain->setPosition({40, 50});
    plain->setRotation(15);
    EXPECT_EQ(sprite->nodeToParentTransform(), plain->nodeToParentTransform());
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(sprite);
    stage.engine.runScene(scene);
    stage.engine.step(2);
    // The body lies at the origin, so reading it would move the sprite away from (40, 50).
    sprite->setB2Body(body);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(40, 50)) << "a body without a ratio is not read";
}

}  // namespace
