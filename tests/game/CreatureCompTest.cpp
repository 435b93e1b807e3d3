/*
 * Checks how crabs and insects walk, change pictures, leave the screen and give back what they
 * hold. The fixture queues the random numbers a creature will draw, builds it with its glow and
 * hole, and steps the engine frame by frame so that positions can be compared with worked values.
 * The lifetime tests drop their references and drain the autorelease pool before they count,
 * because an object still in the pool has not ended yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CrabStage.h"
#include "Items/CrabComp.h"
#include "Items/InsectComp.h"
#include "ScreenProbes.h"
#include "Scenes/FindCrabLayer.h"
#include "Utils/MoveItem.h"
#include "base/AutoreleasePool.h"
#include "base/NotificationCenter.h"
#include "base/Random.h"
#include "base/TextObject.h"
#include "node/Scene.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A creature on a bare scene with its glow and hole in containers of their own.
class CreatureTest : public ::testing::Test {
protected:
    CreatureTest() {
        scene = eng::Scene::create();
        glows = eng::Node::create();
        holes = eng::Node::create();
        scene->addChild(glows);
        scene->addChild(holes);
        stage.engine.runScene(scene);
    }
    // A crab or an insect at `at` with the heading and 50 + 10 x step (crab) or 80 + 10 x step.
    MoveItem* make(bool crab, unsigned angle, unsigned step, eng::Vec2 at, bool lightOn = false) {
        // Both numbers must be queued before the component is created, heading first and speed
        // step second, as they are handed out in that order.
        eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {angle, step});
        // Resetting the three pointers lets go of the creature made before, so make() can be
        // called again within one test. The fixture's reference also keeps a creature readable
        // after it has taken itself off the scene.
        owner.reset(MoveItem::create(crab ? "6shell_beach/crab_1.png" : "6shell_beach/insect_1.png", crab ? "crab" : "insect"));
        glow.reset(eng::Sprite::create());
        hole.reset(eng::Sprite::create());
        // The cast gives the three pointers one type, which a braced list in a range-for needs;
        // owner is a MoveItem pointer and the others are Node pointers.
        for (eng::Node* node : {static_cast<eng::Node*>(owner.get()), glow.get(), hole.get()}) node->setPosition(at);
        glows->addChild(glow.get());
        holes->addChild(hole.get());
        scene->addChild(owner.get());
        if (crab) owner->addComponent(CrabComp::create(glow.get(), hole.get()));
        else owner->addComponent(InsectComp::create(glow.get(), hole.get(), lightOn));
        owner->scheduleUpdate();
        // The creature has already run one frame when a test gets it, so positions are compared
        // from here and not from `at`.
        stage.engine.step();
        return owner.get();
    }

    // Declared first, so the asset files and the engine exist before the constructor body builds
    // the scene, and the creature's references below are released before the stage ends.
    crab::CrabStage stage{crab::allSand, 4, 4};
    eng::Scene* scene = nullptr;
    eng::Node* glows = nullptr;
    eng::Node* holes = nullptr;
    eng::RefPtr<MoveItem> owner;
    eng::RefPtr<eng::Node> glow, hole;
};

struct Motion {
    bool crab;
    unsigned angle;
    float dx, dy;  // points a frame at the slowest speed
};

// A crab is level at 90 and steepest at 0, an insect the other way round. Full descent is twice
// the sideways step: for a crab at 50 points a second and 60 frames, 0.833 across and 1.667 down.
// Headings up to 90 go left; at 91 the crab turns right and sinks by 2 x 0.833 x 0.0175, about
// 0.029.
TEST_F(CreatureTest, CreaturesGoDownAndToOneSideByTheirHeadingWithTheirLightSpot) {
    const float crabStep = 50 / 60.0f, insectStep = 80 / 60.0f;
    const Motion table[] = {
        {true, 90, -crabStep, 0},
        {true, 0, -crabStep, -2 * crabStep},
        {true, 91, crabStep, static_cast<float>(-2 * crabStep * std::fabs(std::cos(91 * kPi / 180)))},
        {false, 0, -insectStep, 0},
        {false, 90, -insectStep, -2 * insectStep},
    };
    for (const Motion& m : table) {
        make(m.crab, m.angle, 0, {512, 600});
        const eng::Vec2 before = owner->getPosition();
        stage.engine.step();
        const eng::Vec2 moved = owner->getPosition() - before;
        EXPECT_NEAR(moved.x, m.dx, 1e-3) << m.crab << " " << m.angle;
        EXPECT_NEAR(moved.y, m.dy, 1e-3) << m.crab << " " << m.angle;
        EXPECT_LE(moved.y, 0.0f);
        EXPECT_EQ(glow->getPosition(), owner->getPosition());
        EXPECT_EQ(hole->getPosition(), owner->getPosition());
        // Takes this creature off the scene so that the next row steps its own creature alone.
        owner->removeFromParent();
    }
}

// Level to the left at one point a frame: kept while its box still touches the left edge, gone
// with its light spot on the first frame the box lies wholly outside.
TEST_F(CreatureTest, ACreatureGoesWithItsLightSpotOnTheFirstFrameItsBoxIsWhollyOutside) {
    // Step 1 means 50 + 10 = 60 points a second, which is one point a frame.
    make(true, 90, 1, {49, 300});
    float right = owner->getBoundingBox().maxX();
    while (owner->getParent()) {
        // Read before the step, so after the loop `right` holds the edge of the last frame on the
        // scene. That it is still at or above zero while the final edge is below proves the
        // creature left neither early nor late.
        right = owner->getBoundingBox().maxX();
        ASSERT_GE(right, 0.0f);
        stage.engine.step();
    }
    EXPECT_LT(owner->getBoundingBox().maxX(), 0.0f);
    EXPECT_GE(right, 0.0f);
    EXPECT_EQ(glow->getParent(), nullptr);
    EXPECT_EQ(hole->getParent(), nullptr);
    EXPECT_FALSE(owner->isUpdateScheduled());
}

TEST_F(CreatureTest, TheLightSwitchsPostChangesTheInsectsPicturesFromItsNextStep) {
    make(false, 90, 0, {512, 700}, true);
    EXPECT_TRUE(screens::showing(owner.get(), "6shell_beach/1_insect_1.png"));
    eng::NotificationCenter& centre = eng::NotificationCenter::instance();
    // A text that is neither answer, an object that is no text, and no object at all: each must
    // leave the lit picture in place.
    const eng::RefPtr<eng::Ref> ignored[] = {eng::TextObject::create("maybe"), eng::Node::create(), nullptr};
    for (const eng::RefPtr<eng::Ref>& object : ignored) {
        centre.post("LightOnOff", object.get());
        stage.engine.step();
        EXPECT_TRUE(screens::showing(owner.get(), "6shell_beach/1_insect_1.png"));
    }
    centre.post("LightOnOff", eng::TextObject::create("no"));
    // The post by itself changes nothing visible; the new picture comes with the following step.
    EXPECT_TRUE(screens::showing(owner.get(), "6shell_beach/1_insect_1.png"));
    stage.engine.step();
    EXPECT_TRUE(screens::showing(owner.get(), "6shell_beach/insect_1.png"));
    // Twenty steps a picture, 1 to 4.
    stage.engine.step(20);
    // The creature has run 1 step in make(), 3 in the loop, 1 after the post and 20 here. That
    // makes 25, which lies in the second picture's span of steps 21 to 40, so the switch did not
    // restart the count.
    EXPECT_TRUE(screens::showing(owner.get(), "6shell_beach/insect_2.png"));

    const std::size_t observers = centre.observerCount();
    owner->removeFromParent();
    owner.reset();
    // The pool may still hold the creature after the fixture lets go; its observer goes away only
    // when the creature is destroyed.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(centre.observerCount(), observers - 1);
    // Posting once more shows that no call goes to the creature that has ended.
    centre.post("LightOnOff", eng::TextObject::create("yes"));
}

// The crab's references on its light spot end with it.
TEST_F(CreatureTest, ACrabGivesItsLightSpotBackWhenItEnds) {
    make(true, 90, 0, {512, 300});
    // Counted while the crab is alive, so its own share is included and must be missing at the
    // end.
    const int held = glow->referenceCount();
    owner->removeFromParent();
    owner.reset();
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(glow->referenceCount(), held - 1);
    EXPECT_EQ(hole->referenceCount(), held - 1);
}

// The two pointers are declared outside the block so that they outlive the stage and the layer.
// Once both are gone, a count of 1 is the test's own reference and nothing else.
TEST(CrabScreenLifetime, TheLayerGivesItsLightContainersBackWhenItEnds) {
    eng::RefPtr<eng::Node> glows, holes;
    {
        crab::CrabStage stage(crab::allSand, 4, 4);
        FindCrabLayer* layer = FindCrabLayer::create();
        stage.show(layer);
        glows.reset(layer->getLightLayer());
        holes.reset(layer->getLightStencil());
    }
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(glows->referenceCount(), 1);
    EXPECT_EQ(holes->referenceCount(), 1);
}

}  // namespace
