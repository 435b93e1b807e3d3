/*
 * Pins down on which frame the scheduler makes each call and in what order. A test registers
 * callbacks under a target and, for timers, a key, steps the harness a number of frames, and
 * compares the recorded frame numbers. A frame lasts 1/60 second, so the expected values are plain
 * arithmetic. Later tests chain one scheduler under another and check that nodes and destroyed
 * targets stop being called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/ActionManager.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "node/Node.h"
#include "node/Scene.h"
#include "scheduler/Scheduler.h"

namespace {

using eng::Director;
using eng::Node;
using eng::Scheduler;

// Its address serves as the owner under which callbacks are filed; the tests pass the work itself
// as lambdas.
struct Target : eng::Ref {
    void update(float) { ++updates; }
    int updates = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    Scheduler* main() { return Director::instance().getScheduler(); }
    std::uint64_t frame() { return harness.frame(); }
    kit::EngineHarness harness;
    // Declared after the harness so that it is destroyed first, while the harness is still there.
    Target target;
};

TEST_F(SchedulerTest, RepeatingSecondTimerFiresEverySixtyFramesForTenMinutesWithoutDrift) {
    std::vector<std::uint64_t> fired;
    main()->schedule([&](float) { fired.push_back(frame()); }, &target, "tick", 1.0, Scheduler::kRepeatForever, 0,
                     false);
    // Ten minutes is 36000 frames, hence 600 calls. Each must land on an exact multiple of 60;
    // rounding errors that piled up from frame to frame would in time move a call by one.
    harness.step(36000);
    ASSERT_EQ(fired.size(), 600u);
    for (std::size_t i = 0; i < fired.size(); ++i) ASSERT_EQ(fired[i], 60 * (i + 1)) << "call " << i;
}

struct TimerCase {
    const char* name;
    double interval;
    // Calls made after the first one, so repeat 1 expects two frames.
    unsigned repeat;
    double delay;
    std::vector<std::uint64_t> frames;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayGiveTheExpectedFrames) {
    // A positive delay replaces the wait before the first call: delay 0.5 with interval 0.6 gives
    // frame 30 and then steps of 36. With delay 0 the first call waits one interval, or one frame
    // if the interval is 0 too.
    const TimerCase cases[] = {
        {"0.6 s, repeat 1, delay 0.6", 0.6, 1, 0.6, {36, 72}},
        {"0.6 s, repeat 4, delay 0.5", 0.6, 4, 0.5, {30, 66, 102, 138, 174}},
        {"once, delay 0", 0, 0, 0, {1}},
        {"once, delay 2.5", 0, 0, 2.5, {150}},
        {"every frame, 2 more", 0, 2, 0, {1, 2, 3}},
        {"1.0 s, delay 0 = no delay", 1.0, 1, 0, {60, 120}},
    };
    for (const TimerCase& c : cases) {
        // Drops the timer of the previous case and starts the frame count again, as the expected
        // frames count from zero. main() is asked for the scheduler anew after this.
        Director::instance().reset();
        std::vector<std::uint64_t> fired;
        main()->schedule([&](float) { fired.push_back(frame()); }, &target, "t", c.interval, c.repeat, c.delay,
                         false);
        harness.step(200);
        EXPECT_EQ(fired, c.frames) << c.name;
    }
}

TEST_F(SchedulerTest, ClockStartsWithTheTickAfterTheOneThatScheduled) {
    std::vector<std::uint64_t> fired;
    main()->schedule(
        [&](float) {
            main()->schedule([&](float) { fired.push_back(frame()); }, &target, "inner", 1.0, 0, 0, false);
        },
        &target, "outer", 0, 0, 10.0 / 60, false);
    harness.step(100);
    // The outer timer fires on frame 10 and the inner one waits 60 whole frames after it. Counting
    // the scheduling tick as well would give 69.
    EXPECT_EQ(fired, std::vector<std::uint64_t>{70});
}

TEST_F(SchedulerTest, SchedulingTheSameCallbackTwiceKeepsOneTimer) {
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        main()->schedule([&](float) { ++calls; }, &target, "twice", 0.5, Scheduler::kRepeatForever, 0, false);
    harness.advance(2.0);
    // Two seconds at half-second steps is 4 calls; two separate timers would make 8. The key and
    // target decide what counts as the same timer.
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, PausedTargetKeepsItsElapsedTime) {
    std::vector<std::uint64_t> fired;
    main()->schedule([&](float) { fired.push_back(frame()); }, &target, "t", 1.0, 0, 0, false);
    harness.step(30);
    main()->pauseTarget(&target);
    harness.step(100);
    EXPECT_TRUE(fired.empty());
    main()->resumeTarget(&target);
    harness.step(100);
    // 30 frames before the pause, 100 that do not count, and the 30 still missing give 160.
    // Restarting the interval on resume would give 190.
    EXPECT_EQ(fired, std::vector<std::uint64_t>{160});
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackStopsItAndLaterOnesInTheSameTick) {
    int selfCalls = 0, laterCalls = 0;
    Target other;
    main()->schedule(
        [&](float) {
            ++selfCalls;
            // The timer removes itself while its own lambda is running, and the next line still
            // uses that lambda's captures, so the scheduler must keep the callback alive until it
            // returns.
            main()->unschedule("self", &target);
            main()->unscheduleAllForTarget(&other);
        },
        &target, "self", 0, Scheduler::kRepeatForever, 0, false);
    main()->schedule([&](float) { ++laterCalls; }, &other, "later", 0, Scheduler::kRepeatForever, 0, false);
    harness.step(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(SchedulerTest, TickOrderIsPriorityThenFirstScheduledThenTimers) {
    std::vector<std::string> order;
    Target a, b, c, d;
    // Scheduled before everything else, yet it runs after all the updates, because timers form a
    // later group. Within that group target d comes before a, as its timer was scheduled first.
    main()->schedule([&](float) { order.push_back("timer d"); }, &d, "t", 0, 0, 0, false);
    main()->scheduleUpdate(&a, 0, false, [&](double) { order.push_back("a 0"); });
    main()->scheduleUpdate(&b, 5, false, [&](double) { order.push_back("b 5"); });
    main()->scheduleUpdate(&c, -3, false, [&](double) { order.push_back("c -3"); });
    main()->schedule([&](float) { order.push_back("timer a"); }, &a, "t", 0, 0, 0, false);
    main()->scheduleUpdate(&d, 0, false, [&](double) { order.push_back("d 0"); });
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"c -3", "a 0", "d 0", "b 5", "timer d", "timer a"}));
}

TEST_F(SchedulerTest, EntriesAddedDuringATickStartOnTheNextOne) {
    std::vector<std::uint64_t> lateUpdates;
    Target late;
    main()->scheduleUpdate(&target, 0, false, [&](float) {
        // The new entry's priority of -10 puts it ahead of the callback that adds it, so its turn
        // in this tick has passed and it first runs on frame 2. There the outer callback schedules
        // it again, but after it has run, so one call is recorded.
        main()->scheduleUpdate(&late, -10, false, [&](float) { lateUpdates.push_back(frame()); });
    });
    harness.step(2);
    EXPECT_EQ(lateUpdates, std::vector<std::uint64_t>{2});
}

TEST_F(SchedulerTest, TimeScaleOfADrivenSchedulerScalesWhatItDrives) {
    eng::RefPtr<Scheduler> privateScheduler(Scheduler::create());
    privateScheduler->setTimeScale(1.3f);
    // Makes the main scheduler drive the private one as an ordinary update target, so private time
    // advances only when the main one ticks.
    main()->scheduleUpdate(privateScheduler.get(), 0, false);
    std::vector<std::uint64_t> fast, normal;
    privateScheduler->schedule([&](float) { fast.push_back(frame()); }, &target, "t", 0, 0, 1.3, false);
    main()->schedule([&](float) { normal.push_back(frame()); }, &target, "t", 0, 0, 1.5, false);
    harness.step(100);
    // 60 frames at scale 1.3 amount to 1.3 seconds of private time, while the main timer needs 90
    // unscaled frames for its 1.5 seconds.
    EXPECT_EQ(fast, std::vector<std::uint64_t>{60});
    EXPECT_EQ(normal, std::vector<std::uint64_t>{90});
    main()->unscheduleUpdate(privateScheduler.get());
}

TEST_F(SchedulerTest, NodeTimersWaitUntilTheNodeEntersAndStopWhenItLeaves) {
    eng::Scene* scene = eng::Scene::create();
    harness.runScene(scene);
    eng::RefPtr<Node> node(Node::create());
    std::vector<std::uint64_t> fired;
    node->schedule([&](float) { fired.push_back(frame()); }, "t", 0.5);
    // Long enough for two calls at half a second, so an empty list shows that the clock stood
    // still outside the scene.
    harness.step(60);
    EXPECT_TRUE(fired.empty());
    scene->addChild(node.get());
    std::uint64_t entered = frame();
    harness.step(30);
    EXPECT_EQ(fired, std::vector<std::uint64_t>{entered + 30});
    // Leaves the scene without cleanup, and the local reference keeps the node alive, so the
    // silence comes from leaving and not from the node's destruction.
    node->removeFromParent(false);
    harness.step(60);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, CallbacksGetTheTimeSinceTheirPreviousCall) {
    std::vector<float> everySecond, everyFrame;
    main()->schedule([&](float dt) { everySecond.push_back(dt); }, &target, "second", 1.0, 2, 0, false);
    main()->schedule([&](float dt) { everyFrame.push_back(dt); }, &target, "frame", 0, 1, 0, false);
    harness.step(180);
    ASSERT_EQ(everySecond.size(), 3u);
    // The first call is included: its time is measured from the scheduling, as there was no
    // earlier call.
    for (float dt : everySecond) EXPECT_NEAR(dt, 1.0, 1e-5);
    ASSERT_EQ(everyFrame.size(), 2u);
    for (float dt : everyFrame) EXPECT_NEAR(dt, 1.0 / 60, 1e-6);
}

// A layer whose member timer runs on a private scheduler that outlives it.
struct Conveyor : Node {
    void addBowl(float) { ++*bowls; }
    // Points at a counter owned by the test, so the count can still be read after the node is
    // gone.
    int* bowls = nullptr;
};

TEST_F(SchedulerTest, DyingTargetsLeaveEverySchedulerTheyWereOn) {
    eng::RefPtr<Scheduler> belt(Scheduler::create());
    main()->scheduleUpdate(belt.get(), 0, false);
    int bowls = 0;
    auto* conveyor = new Conveyor();
    conveyor->bowls = &bowls;
    belt->schedule(&Conveyor::addBowl, conveyor, 0, Scheduler::kRepeatForever, 0, false);
    harness.step(3);
    EXPECT_EQ(bowls, 3);
    // The object came straight from new and was never autoreleased, so this drops its last
    // reference. It works only because scheduling a timer does not retain the target.
    conveyor->release();
    harness.step(3);
    EXPECT_EQ(bowls, 3) << "the dead layer's timer is gone from the private scheduler";

    // A driven scheduler or action manager dropped without unscheduling leaves its driver too.
    Scheduler* driven = belt.get();
    eng::ActionManager* manager = eng::ActionManager::create();
    belt->scheduleUpdate(manager, Scheduler::kSystemPriority, false);
    harness.step();  // the pool lets go of the manager: the belt no longer drives it
    EXPECT_FALSE(belt->isUpdateScheduled(manager));
    belt.reset();
    EXPECT_FALSE(main()->isUpdateScheduled(driven));
    // A leftover entry for the belt would be called on these ticks, after its object is gone.
    harness.step(3);
}

}  // namespace
