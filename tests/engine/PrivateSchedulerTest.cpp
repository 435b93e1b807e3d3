/*
 * Gives a layer a scheduler and action manager of its own and checks that time scale, pausing and
 * teardown act on that branch alone. Each frame of the harness drives the director's scheduler,
 * which updates the board's clock, which in turn updates the action manager and the timers of the
 * tiles. Nodes and timers outside the board run on the main scheduler and serve as the comparison.
 * The expected numbers rest on 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action/ActionManager.h"
#include "action/Call.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "node/Layer.h"
#include "node/Scene.h"
#include "scheduler/Scheduler.h"

namespace {

using namespace eng;

// A play layer with its own clock: main scheduler -> private scheduler -> private action manager.
struct Board : Layer {
    // The pool takes over the creator's reference, so the board lives on only if something retains
    // it, here the scene through addChild.
    static Board* create() {
        auto* board = new Board();
        board->init();
        board->autorelease();
        return board;
    }
    bool init() override {
        Layer::init();
        clock = Scheduler::create();
        moves = ActionManager::create();
        clock->scheduleUpdate(moves.get(), Scheduler::kSystemPriority, false);
        Director::instance().getScheduler()->scheduleUpdate(clock.get(), 0, false);
        return true;
    }
    // The tiles belong to the base class, whose destructor runs after this body, so they are still
    // alive when both references are dropped. The clock leaves the main scheduler while it is
    // still held here.
    ~Board() override {
        // The manager goes first; the tiles still hold it until they die.
        Director::instance().getScheduler()->unscheduleUpdate(clock.get());
        moves.reset();
        clock.reset();
    }
    // The private pair is set before the node gets an action or a timer, so what it runs later
    // follows the board's clock.
    Node* tile() {
        Node* node = Node::create();
        node->setScheduler(clock.get());
        node->setActionManager(moves.get());
        addChild(node);
        return node;
    }
    RefPtr<Scheduler> clock;
    RefPtr<ActionManager> moves;
};

class PrivateSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
        board = Board::create();
        scene->addChild(board);
    }
    std::uint64_t frame() { return harness.frame(); }
    kit::EngineHarness harness;
    Scene* scene = nullptr;
    Board* board = nullptr;
};

TEST_F(PrivateSchedulerTest, TimeScaleSpeedsUpThePrivateChainOnly) {
    board->clock->setTimeScale(1.3);
    Node* tile = board->tile();
    std::uint64_t moved = 0, timer = 0;
    std::uint64_t start = frame();
    tile->runAction(Sequence::create({MoveBy::create(5, {100, 0}), Call::create([&] { moved = frame(); })}));
    scene->scheduleOnce([&](float) { timer = frame(); }, "timer", 1.5);
    harness.advance(5);
    // 5 / 1.3 is 3.846 s, or 230.8 frames, so the move ends on the 231st. The scene's timer
    // ignores the scale: 1.5 s are 90 frames.
    EXPECT_EQ(moved, start + 231) << "5 s at 1.3x take 3.85 s";
    EXPECT_EQ(timer, start + 90);
    EXPECT_EQ(tile->getPositionX(), 100);
}

TEST_F(PrivateSchedulerTest, PausingThePrivateSchedulerFreezesItsObjectsButNotTheMainOnes) {
    Node* tile = board->tile();
    Node* outside = Node::create();
    scene->addChild(outside);
    tile->runAction(MoveBy::create(1, {60, 0}));
    outside->runAction(MoveBy::create(1, {60, 0}));
    int ticks = 0;
    tile->schedule([&](float) { ++ticks; }, "tick", 0);
    harness.advance(0.5);
    // To the main scheduler the clock is one target, so pausing it stops the tile's action and its
    // timer together.
    Director::instance().getScheduler()->pauseTarget(board->clock.get());
    harness.advance(0.5);
    EXPECT_NEAR(tile->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(outside->getPositionX(), 60, 1e-3);
    EXPECT_EQ(ticks, 30);
    Director::instance().getScheduler()->resumeTarget(board->clock.get());
    harness.advance(0.5);
    // The paused time is not caught up: the tile had 30 left to go and covers it in the next half
    // second.
    EXPECT_NEAR(tile->getPositionX(), 60, 1e-3);
}

TEST_F(PrivateSchedulerTest, PauseAllRunningReturnsExactlyTheMovingTargets) {
    Node* a = board->tile();
    Node* b = board->tile();
    Node* idle = board->tile();
    Node* held = board->tile();
    a->runAction(MoveBy::create(1, {60, 0}));
    b->runAction(MoveBy::create(1, {0, 60}));
    held->runAction(MoveBy::create(1, {60, 0}));
    // This target has an action but was paused by hand. It must be missing from the returned list,
    // or resumeTargets would wake it against its owner's wish.
    held->pause();
    std::vector<RefPtr<Node>> paused = board->moves->pauseAllRunningActions();
    ASSERT_EQ(paused.size(), 2u);
    // The targets come back in the order in which their actions were started.
    EXPECT_EQ(paused[0].get(), a);
    EXPECT_EQ(paused[1].get(), b);
    harness.advance(0.5);
    EXPECT_EQ(a->getPositionX(), 0);
    board->moves->resumeTargets(paused);
    harness.advance(1);
    EXPECT_NEAR(a->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 60, 1e-3);
    EXPECT_EQ(held->getPositionX(), 0);
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
}

TEST_F(PrivateSchedulerTest, DestroyingTheOwnerWhileTilesStillMoveIsClean) {
    for (int i = 0; i < 5; ++i) {
        Node* tile = board->tile();
        tile->runAction(MoveBy::create(10, {60, 0}));
        tile->schedule([](float) {}, "tick", 0);
    }
    harness.step(10);
    // The scene's reference goes here, so `board` must not be used afterwards. The further frames
    // would run into any entry for the clock that was left in the main scheduler.
    board->removeFromParent();
    harness.step(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
