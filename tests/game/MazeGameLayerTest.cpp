/*
 * Plays the maze screen frame by frame with simulated fingers and checks what the physics, the
 * touches and the end of a level do to it. Most tests hand a few points to the fixture, which
 * writes them as a level list and wall list, opens that level and waits until the intro has gone;
 * only then can a Finger press on the ball. The ball, dinosaurs, joint and panel are then read
 * back through the stage between engine steps. The navigation test writes no level and opens a new
 * stage for each choice, calling the layer's handlers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/AppleBanner.h"
#include "Items/MonsterComp.h"
#include "MazeStage.h"
#include "Scenes/ChooseMapLayer.h"
#include "base/Random.h"
#include "host/TreeDump.h"

namespace {

using maze::Finger;
using maze::key;
using maze::MazeStage;

// The one-corridor level: the ball at (300, 400) left of a wall from x 500 to 528 that runs the
// whole height; `extra` adds the dog, apples and dinosaurs. Level 2 has no instruction card.
constexpr int kLevel = 2;
// Corners as x0, y0, x1, y1 in road points; writeLevel doubles them when it writes the polygon, so
// 500 goes into the file as 1000.
const std::vector<std::array<float, 4>> kWall{{500, 0, 528, 768}};

// Supplies only the ball's point. The loader also requires dogPos and footSprintPos, so `extra`
// has to bring both or the level does not load.
std::string levelKeys(const std::string& extra) {
    return key("modelPos", {300, 400}) + extra;
}
// The dog stands at x 880, beyond the wall, where a ball kept on the left cannot reach it and end
// the level by accident.
const std::string kDogFar = key("dogPos", {880, 100}) + key("footSprintPos", {700, 600});
// A first entry of {-1, -1} is the end marker, so the list is empty without the log line that a
// missing key would cause.
const std::string kNoApples = key("apple1Pos", {-1, -1});
const std::string kNoMonsters = key("monster1Pos", {-1, -1});

class MazeGameLayerTest : public ::testing::Test {
protected:
    // The files must be written before open, which reads them. The level already runs while
    // waitForPlay steps the engine, so random draws have to be queued or seeded before this call,
    // and a contact at the start may have ended the level when it returns.
    MazeGameLayer* play(const std::string& extra) {
        stage.writeLevel(kLevel, levelKeys(extra), kWall);
        MazeGameLayer* maze = stage.open(kLevel);
        stage.waitForPlay();
        return maze;
    }
    MazeStage stage;
};

TEST_F(MazeGameLayerTest, TheBallFollowsTheFingerButNotThroughAWall) {
    play(kDogFar + kNoApples + kNoMonsters);
    Finger finger(stage);
    finger.press();
    finger.moveTo({300, 600});
    EXPECT_TRUE(Finger::near(stage.ball(), {300, 600}, 4)) << stage.ball().x << ", " << stage.ball().y;
    // Held beyond the wall for 120 frames.
    finger.moveTo({700, 600});
    // The wall begins at x 500, so 488.5 keeps the ball's centre at least 11.5 points from it. The
    // lower bound of 470 shows that the ball did come up to the wall instead of staying behind.
    stage.engine.step(120);
    EXPECT_LE(stage.ball().x, 488.5f);
    EXPECT_GT(stage.ball().x, 470.0f);
    // A sweep in one frame does not tunnel either.
    finger.moveTo({300, 600});
    // Setting `at` directly skips moveTo's limit of 6 points a frame: the touch jumps 700 points
    // in one event. It also lets lift end the touch at its real place.
    finger.at = {1000, 600};
    stage.engine.touchMoved(finger.at);
    stage.engine.step(60);
    EXPECT_LE(stage.ball().x, 488.5f);
    finger.lift();
    EXPECT_EQ(stage.maze->getMouseJoint(), nullptr);
    // The layer's pointer being null would not show that the world has let go of the joint too, so
    // both are checked.
    EXPECT_EQ(stage.maze->getWorld()->GetJointCount(), 0);
}

TEST_F(MazeGameLayerTest, OnlyATouchOnTheBallMakesAJointAndASecondOneMovesNothing) {
    play(kDogFar + kNoApples + kNoMonsters);
    // This touch lands 200 points below the ball. Its later move must not pick the ball up either.
    stage.engine.touchBegan({300, 200});
    stage.engine.step();
    EXPECT_EQ(stage.maze->getMouseJoint(), nullptr);
    stage.engine.touchMoved({300, 300});
    stage.engine.touchEnded({300, 300});
    stage.engine.step(30);
    EXPECT_TRUE(Finger::near(stage.ball(), {300, 400}, 0.5f));

    Finger first(stage, 0), second(stage, 1);
    first.press();
    b2MouseJoint* joint = stage.maze->getMouseJoint();
    ASSERT_NE(joint, nullptr);
    second.press();
    EXPECT_EQ(stage.maze->getMouseJoint(), joint);
    // The ball never comes to this finger, so moveTo ends only after settle has used up its 90
    // frames. That gives a wrongly attached ball ample time to drift.
    second.moveTo({300, 100});
    second.lift();
    EXPECT_EQ(stage.maze->getMouseJoint(), joint);
    EXPECT_TRUE(Finger::near(stage.ball(), {300, 400}, 1)) << stage.ball().y;
    first.moveTo({200, 500});
    EXPECT_TRUE(Finger::near(stage.ball(), {200, 500}, 4));
    EXPECT_EQ(stage.maze->getWorld()->GetJointCount(), 1);
}

TEST_F(MazeGameLayerTest, AnAppleTouchedTwiceInItsBlinkSoundsTwiceAndCountsOnce) {
    play(kDogFar + key("apple1Pos", {300, 470}) + key("apple2Pos", {-1, -1}) + kNoMonsters);
    Finger finger(stage);
    finger.press();
    // Moves the touch in a single jump and then steps the engine until `done` holds, for at most a
    // second, giving back the time taken.
    auto dragUntil = [&](eng::Vec2 to, auto done) {
        stage.engine.touchMoved(to);
        return stage.secondsUntil(done, 1);
    };
    // The apple lies 70 points above the resting ball. Going up to 450 touches it, dropping below
    // 410 parts the two, and going up again begins a second contact.
    double in = dragUntil({300, 450}, [&] { return stage.effectsPlayed("sound/eatapple.mp3") == 1; });
    double out = dragUntil({300, 370}, [&] { return stage.ball().y < 410; });
    double again = dragUntil({300, 450}, [&] { return stage.effectsPlayed("sound/eatapple.mp3") == 2; });
    EXPECT_LT(out + again, 0.5) << "the second touch comes inside the first one's blink";
    EXPECT_GE(in, 0);
    stage.engine.advance(1);
    EXPECT_EQ(stage.maze->getApplesEaten(), 1);
    EXPECT_EQ(stage.maze->getChildByName("apple1"), nullptr);
    // An eaten apple must lose its physics body as well as its sprite; a body left behind would
    // make this 5.
    EXPECT_EQ(stage.maze->getWorld()->GetBodyCount(), 4) << "ground, walls, ball, dog";
}

TEST_F(MazeGameLayerTest, TheDogFreezesEverythingAndTheSuccessPanelCountsAnAppleEatenJustBefore) {
    // The first two draws are those of the losing test below, so this dinosaur also walks left at
    // a known speed.
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {50, 0});
    play(key("dogPos", {280, 602}) + key("footSprintPos", {700, 600}) + key("apple1Pos", {348, 470}) +
         key("apple2Pos", {120, 700}) + key("apple3Pos", {-1, -1}) + key("monster1Pos", {800, 250}));
    stage.engine.advance(0.5);  // the dinosaur walks from 5 s
    // At 30 points a frame the finger covers the 140 points up to the dog in 5 frames. The ball
    // brushes the apple on its way, and the dog is reached while the apple is still blinking and
    // not yet counted.
    Finger finger(stage, 0, 30);
    finger.press();
    finger.moveTo({300, 540});
    ASSERT_TRUE(stage.maze->isLevelEnded());
    EXPECT_EQ(stage.effectsPlayed("sound/dog.mp3"), 1);
    EXPECT_EQ(stage.maze->getApplesEaten(), 0);
    const eng::Vec2 ball = stage.ball(), monster = stage.maze->getMonsters()[0]->getPosition();
    // The finger is still down, so this move would drag the ball if the end of the level had not
    // frozen it.
    stage.engine.touchMoved({100, 300});
    stage.engine.advance(0.9);
    EXPECT_EQ(stage.ball(), ball);
    EXPECT_EQ(stage.maze->getMonsters()[0]->getPosition(), monster);
    EXPECT_NE(stage.maze->getChildByName("goal"), nullptr);
    EXPECT_EQ(stage.panel(), nullptr);
    // Together with the 0.9 s above this makes 1.05 s, which places the panel's arrival between
    // those two times.
    stage.engine.advance(0.15);
    MazeSucceedLayer* panel = stage.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isFailed());
    EXPECT_EQ(stage.maze->getApplesEaten(), 1);
    stage.engine.advance(1.5);
    int slots = 0, apples = 0;
    // Children at z-order 1 are the empty slots and the others are eaten apples. The level has two
    // apples, as the third entry is the marker, and one was eaten.
    for (eng::Node* child : panel->getAppleBanner()->getChildren()) (child->getLocalZOrder() == 1 ? slots : apples)++;
    EXPECT_EQ(slots, 2);
    EXPECT_EQ(apples, 1);
}

TEST_F(MazeGameLayerTest, ADinosaurWalkingOntoTheRestingBallLosesTheLevel) {
    // Speed 100, walking left, no speed changes.
    std::vector<std::uint32_t> draws(2000, 3);
    draws[0] = 50;
    draws[1] = 0;
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, draws);
    play(kDogFar + kNoApples + key("monster1Pos", {560, 400}));
    EXPECT_FALSE(stage.maze->isLevelEnded());
    // No finger touches the ball here, so the contact can come only from the dinosaur's walk.
    stage.secondsUntil([&] { return stage.maze->isLevelEnded(); }, 20);
    ASSERT_TRUE(stage.maze->isLevelEnded());
    const eng::Vec2 monster = stage.maze->getMonsters()[0]->getPosition();
    stage.engine.advance(1.05);
    MazeSucceedLayer* panel = stage.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isFailed());
    EXPECT_EQ(stage.maze->getMonsters()[0]->getPosition(), monster);
}

TEST_F(MazeGameLayerTest, DogAndDinosaurBegunInOneStepShowOnePanel) {
    // Dog and dinosaur both reach the resting ball from the start, so the level is over before any
    // touch. Two seconds are well past the panel's delay, and a second panel would have shown by
    // then.
    play(key("dogPos", {280, 472}) + key("footSprintPos", {700, 600}) + kNoApples + key("monster1Pos", {300, 500}));
    EXPECT_TRUE(stage.maze->isLevelEnded());
    stage.engine.advance(2);
    int panels = 0;
    for (eng::Node* child : stage.maze->getChildren()) panels += eng::refCast<MazeSucceedLayer>(child) != nullptr;
    EXPECT_EQ(panels, 1);
}

TEST_F(MazeGameLayerTest, PauseFreezesTheWorldAndTheDinosaurs) {
    // Fixed draws: a dinosaur that happens to reach the wall before the pause waits there past the
    // resume, and the check that it walks again would fail.
    eng::Random::instance().seed(eng::Random::Stream::Unsigned32, 21);
    play(kDogFar + kNoApples + key("monster1Pos", {800, 250}));
    stage.engine.advance(0.5);
    Finger finger(stage);
    finger.press();
    // Touch id 1 is used because finger 0 keeps holding the ball through the whole pause.
    stage.engine.tap(stage.maze->getHomeButton()->getPosition(), 1);
    stage.engine.advance(0.8);
    ASSERT_EQ(stage.maze->getPauseDepth(), 1);
    const eng::Vec2 ball = stage.ball(), monster = stage.maze->getMonsters()[0]->getPosition();
    stage.engine.touchMoved({300, 100});
    stage.engine.advance(1);
    EXPECT_EQ(stage.ball(), ball);
    EXPECT_EQ(stage.maze->getMonsters()[0]->getPosition(), monster);
    stage.engine.tap({232 + 415, 214 + 80}, 1);
    stage.engine.advance(0.5);
    EXPECT_EQ(stage.maze->getPauseDepth(), 0);
    // The same move that was ignored during the pause now pulls the ball down without a new press,
    // so the drag has outlived the pause.
    stage.engine.touchMoved({300, 100});
    stage.engine.advance(1);
    EXPECT_NE(stage.maze->getMonsters()[0]->getPosition(), monster);
    EXPECT_LT(stage.ball().y, ball.y - 100);
}

// One choice on the panel: the level it is made on, the handler to call and the class name of the
// screen expected next. `nextLevel` is 0 where that screen is not a maze, and is then not
// compared.
struct Navigation {
    const char* name;
    int level;
    void (*choose)(MazeGameLayer*);
    const char* screen;
    int nextLevel;
};

TEST(MazeNavigationTest, PanelChoicesLeadOnOrBackToTheMap) {
    std::vector<Navigation> cases;
    for (int level = 1; level <= 5; ++level)
        cases.push_back({"win", level, [](MazeGameLayer* m) { m->onFinishNextClicked(true); }, "MazeGameLayer", level + 1});
    // Level 6 is the last, so winning it leads to the map and not to a level 7.
    cases.push_back({"win 6", 6, [](MazeGameLayer* m) { m->onFinishNextClicked(true); }, "ChooseMapLayer", 0});
    cases.push_back({"loss", 3, [](MazeGameLayer* m) { m->onFinishNextClicked(false); }, "ChooseMapLayer", 0});
    cases.push_back({"restart", 4, [](MazeGameLayer* m) { m->onFinishRestartClicked(); }, "MazeGameLayer", 4});
    cases.push_back({"home", 2, [](MazeGameLayer* m) { m->onFinishHomeClicked(); }, "HomeScene", 0});
    for (const Navigation& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on level " + std::to_string(c.level));
        MazeStage stage;
        ASSERT_NE(stage.open(c.level), nullptr);
        c.choose(stage.maze);
        stage.engine.step();
        eng::Director& director = eng::Director::instance();
        // One step after the choice the new scene may still be coming in. Until the transition
        // ends the running scene is not yet the new one, so the incoming scene is asked instead.
        eng::Scene* next = director.isInTransition() ? director.getTransition()->getIncoming() : director.getRunningScene();
        eng::Node* layer = next->getChildren()[0];
        EXPECT_EQ(eng::TreeDump::className(*layer), c.screen);
        if (auto* maze = eng::refCast<MazeGameLayer>(layer)) EXPECT_EQ(maze->getCurrentLevel(), c.nextLevel);
    }
}

}  // namespace
