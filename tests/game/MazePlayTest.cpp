#include <gtest/gtest.h>

#include <vector>

#include "MazeStage.h"
#include "Items/MonsterComp.h"
#include "base/Random.h"

namespace {

using maze::Finger;
using maze::MazeStage;

// A shipped level's way to the dog: waypoints, and before some of them a dinosaur to wait for
// (its band is crossed on the way to that waypoint, at the waypoint's x).
struct Waypoint {
    eng::Vec2 at;
    int waitFor = 0;
};

const std::vector<Waypoint> kPaths[] = {
    {{{500, 700}}, {{860, 700}}, {{860, 480}}, {{110, 480}}, {{110, 290}}, {{860, 290}}, {{860, 100}}, {{130, 100}}},
    {{{110, 676}}, {{324, 676}}, {{324, 92}}, {{544, 92}}, {{544, 676}}, {{754, 676}}, {{754, 130}}, {{936, 130}},
     {{936, 480}}},
    {{{110, 566}}, {{560, 566}}, {{560, 696}}, {{914, 696}}, {{914, 600}}, {{914, 150}, 1}, {{840, 90}}},
    {{{860, 704}}, {{600, 704}}, {{600, 570}}, {{460, 570}}, {{460, 200}, 1}, {{330, 90}}, {{150, 80}}},
    {{{460, 712}}, {{460, 405}, 1}, {{100, 405}}, {{100, 70}, 2}, {{800, 70}}},
    {{{660, 712}}, {{660, 405}, 1}, {{480, 405}}, {{480, 70}, 2}, {{140, 70}}},
};

// Far enough for the ball to cross the dinosaur's band at x before it can come back.
bool safeToCross(const MazeStage& stage, int k, float x) {
    b2BodySprite* monster = stage.maze->getMonsters()[static_cast<size_t>(k - 1)].get();
    auto* walk = static_cast<MonsterComp*>(monster->getComponent("MonsterComp"));
    const float dx = monster->getPositionX() - x;
    const bool away = (walk->getDirection() == 1) == (dx > 0);
    return walk->isStopped() ? std::abs(dx) > 450 : away && std::abs(dx) > 300;
}

TEST(MazePlayTest, EveryShippedLevelIsSolvedAlongItsPath) {
    for (int level = 1; level <= MazeGameLayer::kLevels; ++level) {
        eng::Random::instance().seed(eng::Random::Stream::Unsigned32, static_cast<std::uint32_t>(level));
        MazeStage stage;
        ASSERT_NE(stage.open(level), nullptr) << level;
        stage.waitForPlay();
        Finger finger(stage);
        finger.press();
        ASSERT_NE(stage.maze->getMouseJoint(), nullptr) << level;
        for (const Waypoint& step : kPaths[level - 1]) {
            if (step.waitFor)
                stage.secondsUntil([&] { return safeToCross(stage, step.waitFor, step.at.x); }, 120);
            finger.moveTo(step.at);
            if (stage.maze->isLevelEnded()) break;
        }
        ASSERT_TRUE(stage.maze->isLevelEnded()) << "level " << level << " stuck at " << stage.ball().x << ", "
                                                << stage.ball().y;
        stage.engine.advance(1.1);
        ASSERT_NE(stage.panel(), nullptr) << level;
        EXPECT_FALSE(stage.panel()->isFailed()) << "level " << level << " lost at " << stage.ball().x << ", "
                                                << stage.ball().y;
    }
}

}  // namespace
