/*
 * Plays whole coast runs on autopilot and checks when each kind of body appears, then checks how a
 * tall obstacle is ordered against the board. A census compares the physics world's body list from
 * one frame to the next and files new bodies by kind and time. The tests then hold those times
 * against a fixed clock for two seeds, so the schedule may not depend on the random numbers. The
 * depth cases instead move one obstacle by hand to the limits of a narrow strip beside the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CoastStage.h"

namespace {

using stage::CoastStage;

// What one run made, by kind: the seconds of play at which each body appeared.
struct Census {
    std::map<std::string, std::vector<double>> made;
    int bubblesLeftAtStart = 0;
    std::size_t candidatesAtStart = 0;
};

// The body's user data is read as a pointer to a C string naming its kind. A null pointer gives an
// empty name.
std::string kindOf(b2Body* body) {
    auto text = reinterpret_cast<const char*>(body->GetUserData().pointer);
    return text ? text : "";
}

Census takeCensus(int level, std::uint32_t seed) {
    CoastStage stage(seed);
    GoldCoastlayer* layer = stage.open(level);
    Census census;
    EXPECT_TRUE(stage.untilPlay());
    census.bubblesLeftAtStart = layer->getBubblesLeft();
    census.candidatesAtStart = layer->getRescueCandidates().size();
    // Box2D reuses a destroyed body's memory: a body is new where it was not, or far right of it.
    std::map<b2Body*, float> last;
    // Bodies already present when play starts form the baseline and are not counted as made.
    for (b2Body* body = layer->getWorld()->GetBodyList(); body; body = body->GetNext()) last[body] = body->GetPosition().x;
    for (int frame = 1; frame <= 35 * 60 && !layer->isRunOver(); ++frame) {
        stage.steer(stage::autopilotStep(layer));
        stage.engine.step();
        std::map<b2Body*, float> now;
        for (b2Body* body = layer->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            float x = now[body] = body->GetPosition().x;
            auto before = last.find(body);
            // An address freed and reused within one frame is still in the old map, so only its
            // jump to the right by more than 3 units gives the new body away.
            if (before == last.end() || x > before->second + 3) census.made[kindOf(body)].push_back(frame / 60.0);
        }
        // Keeping only this frame's bodies forgets destroyed ones, so an address reused later
        // counts as new.
        last = std::move(now);
    }
    EXPECT_EQ(layer->getLives(), 5) << "a hit pauses the timers and shifts the census";
    return census;
}

struct CensusCase {
    int level;
    bool middles;
    bool bubbles;
};

class CensusTest : public ::testing::TestWithParam<CensusCase> {};

TEST_P(CensusTest, SpawnsOnTheClockOfUnpausedPlay) {
    const CensusCase& level = GetParam();
    for (std::uint32_t seed : {11u, 12u}) {
        Census census = takeCensus(level.level, seed);
        // A pair on every 1.5 s tick; from level 4 a middle one 0.5 s after it.
        std::map<int, int> pairs, middles;
        for (double at : census.made["obstacle"]) {
            int tick = int(std::lround(at / 1.5));
            // The tolerance is one and a half frames, 0.025 s. A body at 4.5 s belongs to pair
            // tick 3. One at 5.0 s also rounds to tick 3 but lies 0.5 s after it, so it is counted
            // as that tick's middle one.
            if (std::fabs(at - 1.5 * tick) <= 1.5 / 60) ++pairs[tick];
            else if (std::fabs(at - 1.5 * tick - 0.5) <= 1.5 / 60 || std::fabs(at - 1.5 * (tick - 1) - 0.5) <= 1.5 / 60) ++middles[int((at - 0.5) / 1.5 + 0.5)];
            else ADD_FAILURE() << "an obstacle off the clock at " << at << " s";
        }
        // Until the board meets the finish line, about 33 s in.
        ASSERT_GE(pairs.size(), 21u) << "seed " << seed;
        // The ticks are distinct and count from 1, so the last one equals their number only when
        // none is missing.
        EXPECT_EQ(pairs.rbegin()->first, int(pairs.size())) << "a tick without a pair";
        for (auto [tick, count] : pairs) EXPECT_EQ(count, 2) << "tick " << tick;
        if (level.middles)
            EXPECT_GE(middles.size() + 1, pairs.size()) << "seed " << seed;
        else
            EXPECT_TRUE(middles.empty()) << "seed " << seed;
        for (auto [tick, count] : middles) EXPECT_EQ(count, 1) << "tick " << tick;
        const std::vector<double> stars = census.made["star"];
        ASSERT_EQ(stars.size(), 3u) << "seed " << seed;
        // The stars are due at 9.8, 18.8 and 27.8 s.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(stars[i], 9.8 + 9.0 * double(i), 1.5 / 60);
        std::size_t bubbles = census.made["bubble"].size();
        if (level.bubbles) {
            // How many bubbles appear depends on the run, so only upper limits are checked: the
            // bubbles still left and the candidates to rescue when play began.
            EXPECT_LE(bubbles, std::size_t(census.bubblesLeftAtStart));
            EXPECT_LE(bubbles, census.candidatesAtStart);
        } else {
            EXPECT_EQ(bubbles, 0u);
        }
        ASSERT_EQ(census.made["line"].size(), 1u);
        EXPECT_NEAR(census.made["line"][0], 30.5, 1.5 / 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CensusTest,
                         ::testing::Values(CensusCase{1, false, false}, CensusCase{3, false, true},
                                           CensusCase{4, true, true}));

struct DepthCase {
    const char* name;
    float rightToLeft;  // board's right edge minus the obstacle's left edge
    float bottomToMiddle;  // board's bottom edge minus the obstacle's vertical middle
    int z;
};

// The strip is open at both ends: a left edge 5 to the right of the board gets a new order, while
// 0 and 10 keep the 3 set by the test. Inside it, a middle 99 above the board's bottom gives 4,
// and 100 gives 2.
const DepthCase kDepths[] = {
    {"InStripAboveFront", -5, -99, 4},
    {"InStripLowBehind", -5, -100, 2},
    {"StripLeftEdgeExcluded", -10, 50, 3},
    {"TouchingExcluded", 0, 50, 3},
};

class DepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DepthTest, ATallObstacleIsDrawnInFrontOfOrBehindTheBoardInItsStrip) {
    const DepthCase& depth = GetParam();
    CoastStage stage(5);
    GoldCoastlayer* layer = stage.open(2);
    ASSERT_TRUE(stage.untilPlay());
    for (int frame = 0; frame < 20 * 60 && layer->getDepthObstacles().empty(); ++frame) stage.engine.step();
    ASSERT_FALSE(layer->getDepthObstacles().empty());
    b2BodySprite* tall = layer->getDepthObstacles().front();
    // Its own actions are stopped and a known order is set, so a later change can only come from
    // the check below.
    tall->stopAllActions();
    tall->setLocalZOrder(3);
    eng::Rect board = layer->getShip()->getBoundingBox();
    eng::Rect box = tall->getBoundingBox();
    // Shifts the obstacle by the difference between the wanted and the present edges. With
    // rightToLeft at -5, its left edge lands 5 to the right of the board's right edge.
    tall->setPosition(tall->getPosition() + eng::Vec2(board.maxX() - depth.rightToLeft - box.minX(),
                                                      board.minY() - depth.bottomToMiddle - box.midY()));
    // Called directly instead of stepping a frame, which would move the bodies off the exact
    // limits.
    layer->checkSailBoad();
    EXPECT_EQ(tall->getLocalZOrder(), depth.z);
}

INSTANTIATE_TEST_SUITE_P(Strip, DepthTest, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
