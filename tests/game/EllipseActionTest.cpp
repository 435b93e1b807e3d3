/*
 * Checks two actions that carry a node round an ellipse, one placed by polar angle and one by
 * eccentric angle, against points worked out by hand. The table cases start an action on a bare
 * node and call update with a share of the turn, so they need no clock or scene; the repeated run
 * goes through the engine harness instead. Shares count counter-clockwise from the right end, so
 * 0.25 is the top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Utils/EllipseAngular.h"
#include "Utils/EllipseLinear.h"
#include "action/Repeat.h"
#include "base/RefPtr.h"
#include "kit/EngineHarness.h"
#include "node/Node.h"
#include "node/Scene.h"

namespace {

const eng::Vec2 kCenter{724.5f, 395};
constexpr float kA = 120, kB = 80;

struct EllipsePoint {
    double t;
    float x, y;  // offset from the centre
};

// 0.125 is the 45-degree ray: x = y = ab / sqrt(a^2 + b^2).
const EllipsePoint kAngularPoints[] = {
    {0, kA, 0}, {0.125, 66.564f, 66.564f}, {0.25, 0, kB}, {0.5, -kA, 0}, {0.75, 0, -kB}, {1, kA, 0},
};

TEST(EllipseAngular, StandsOnThePolarRayOfEachShare) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    eng::RefPtr<EllipseAngular> action(EllipseAngular::create(1.0f, kA, kB, kCenter));
    action->startWithTarget(node.get());
    for (const EllipsePoint& p : kAngularPoints) {
        action->update(p.t);
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(node->getPositionX() - kCenter.x, p.x, 1e-3);
        EXPECT_NEAR(node->getPositionY() - kCenter.y, p.y, 1e-3);
    }
}

// Around the quarter turns the point must move smoothly: tan's sign flip once threw it across.
TEST(EllipseAngular, NeverJumpsAcrossThePot) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    eng::RefPtr<EllipseAngular> action(EllipseAngular::create(1.0f, kA, kB, {0, 0}));
    action->startWithTarget(node.get());
    eng::Vec2 last = EllipseAngular::pointAtPolarAngle(0, kA, kB);
    // The perimeter is about 635 points, so an even step covers about 0.16. The limit of 1.0
    // leaves room for uneven speed, while a flip to the opposite side would cover at least 2 * 80
    // = 160.
    for (int i = 1; i <= 4000; ++i) {
        action->update(i / 4000.0);
        eng::Vec2 now = node->getPosition();
        ASSERT_LT(std::hypot(now.x - last.x, now.y - last.y), 1.0) << "at t = " << i / 4000.0;
        last = now;
    }
}

TEST(EllipseAngular, RunsTwiceRoundCounterClockwiseAndEndsAtTheRightEnd) {
    kit::EngineHarness harness;
    eng::Scene* scene = eng::Scene::create();
    harness.runScene(scene);
    eng::Node* hand = eng::Node::create();
    scene->addChild(hand);
    hand->setPosition(kCenter);
    hand->runAction(eng::Repeat::create(EllipseAngular::create(1.0f, kA, kB, kCenter), 2));
    // A round lasts one second, so the hand is near the top, at about +80; a clockwise run would
    // be near -80.
    harness.advance(0.25);
    EXPECT_GT(hand->getPositionY(), kCenter.y + 70);  // a quarter turn up: counter-clockwise
    harness.advance(2.0);
    EXPECT_NEAR(hand->getPositionX(), kCenter.x + kA, 1e-3);
    EXPECT_NEAR(hand->getPositionY(), kCenter.y, 1e-3);
}

TEST(EllipseAngular, ReverseRunsTheSameWayRound) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    eng::RefPtr<EllipseAngular> forward(EllipseAngular::create(1.0f, kA, kB, kCenter));
    eng::RefPtr<eng::Action> reversed(forward->reverse());
    reversed->startWithTarget(node.get());
    // A run backwards would stand at the bottom here, at -kB.
    reversed->update(0.25);
    EXPECT_NEAR(node->getPositionY(), kCenter.y + kB, 1e-3);
    EXPECT_DOUBLE_EQ(static_cast<eng::IntervalAction*>(reversed.get())->getDuration(), 1.0);
}

struct LinearPoint {
    double t;
    float x, y, rotation;
};

// Eccentric angle: 45 degrees is (a cos 45, b sin 45); the turn jumps by 60 degrees at the half.
const LinearPoint kLinearPoints[] = {
    {0, kA, 0, 60},          {0.125, 84.853f, 56.569f, 30}, {0.25, 0, kB, 0},  {0.5, -kA, 0, -60},
    {0.5001, -kA, 0, -120.024f}, {0.75, 0, -kB, -180},      {1, kA, 0, -240},
};

TEST(EllipseLinear, StandsOnTheEccentricAngleAndTurns) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    eng::RefPtr<EllipseLinear> action(EllipseLinear::create(1.0f, kA, kB, kCenter));
    action->startWithTarget(node.get());
    for (const LinearPoint& p : kLinearPoints) {
        // The table's rotation follows 60 - 240t up to and including the half, then -240t: 0.125
        // gives 30, 0.5 gives -60 and 0.5001 gives -120.024.
        action->update(p.t);
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(node->getPositionX() - kCenter.x, p.x, 0.06);
        // Just past the half y is really -80 * sin(0.036 degrees), about -0.05, where the table
        // says 0; the tolerance has to cover that.
        EXPECT_NEAR(node->getPositionY() - kCenter.y, p.y, 0.06);
        EXPECT_NEAR(node->getRotation(), p.rotation, 1e-3);
    }
}

}  // namespace
