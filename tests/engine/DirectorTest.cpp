/*
 * Drives the director frame by frame through a harness and checks when scene changes, fades, input
 * and rendering take effect. Scenes append their lifecycle calls to one shared log, so a single
 * comparison covers both what happened and in which order. A request such as replaceScene only
 * queues work; a harness step carries it out, so the number of steps before each check is part of
 * the test. The harness runs 60 steps to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Log.h"
#include "director/Director.h"
#include "director/FrameRenderer.h"
#include "input/EventDispatcher.h"
#include "input/KeyboardListener.h"
#include "input/TouchListener.h"
#include "kit/EngineHarness.h"
#include "node/Layer.h"
#include "node/Scene.h"

namespace {

using namespace eng;

// A scene that writes its lifecycle and a per-frame timer into a shared log.
struct LoggedScene : Scene {
    // The log and the name are set before init, so any hook can already write. The scene is
    // autoreleased: the caller gets a pointer it does not own and must hand it to the director
    // before the pool drains.
    static LoggedScene* create(std::vector<std::string>* log, std::string name) {
        auto* scene = new LoggedScene();
        scene->log_ = log;
        scene->name_ = std::move(name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~LoggedScene() override { log_->push_back(name_ + " destroyed"); }
    // This and the three hooks below run the base class first and log afterwards, so a line in the
    // log means that the engine's own part is done.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onTransitionFinished() override {
        Scene::onTransitionFinished();
        log_->push_back(name_ + " finished");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + " exit");
    }
    void cleanup() override {
        Scene::cleanup();
        log_->push_back(name_ + " cleanup");
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class DirectorTest : public ::testing::Test {
protected:
    Director& director() { return Director::instance(); }
    // Members are destroyed in reverse order. The log stands before the harness so that it
    // outlives it, and a scene released during the harness's teardown can still write its last
    // line.
    std::vector<std::string> log;
    kit::EngineHarness harness;
};

TEST_F(DirectorTest, RunFirstAndReplaceTakeEffectInTheNextFrameStep) {
    LoggedScene* a = LoggedScene::create(&log, "A");
    director().runFirstScene(a);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    harness.step();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A finished"}));
    log.clear();
    director().replaceScene(LoggedScene::create(&log, "B"));
    EXPECT_EQ(director().getRunningScene(), a) << "code after the call still sees the old scene";
    harness.step();
    // The old scene is fully left and cleaned up before the new one enters, but it is destroyed
    // last, after B has finished entering.
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A cleanup", "B enter", "B finished", "A destroyed"}));
}

TEST_F(DirectorTest, FadeEntersTheNewSceneAtOnceRunsBothThenSwitchesInOrder) {
    LoggedScene* a = LoggedScene::create(&log, "A");
    harness.runScene(a);
    int aTicks = 0, bTicks = 0;
    // An interval of 0 fires the timer once a frame, so the counters below count the frames in
    // which each scene ran.
    a->schedule([&](float) { ++aTicks; }, "tick", 0);
    LoggedScene* b = LoggedScene::create(&log, "B");
    b->schedule([&](float) { ++bTicks; }, "tick", 0);
    log.clear();
    director().replaceSceneWithFade(b, 1.0);
    harness.step();
    EXPECT_EQ(log, std::vector<std::string>{"B enter"});
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(director().getSceneToShow(), a);
    // One step has started the fade. At 60 frames a second its 1.0 second is 60 more: after 30 the
    // veil is fully opaque and the shown scene changes, 29 more change nothing in the log, and the
    // last one ends it. A therefore ticks 1 + 30 + 29 + 1 = 61 times, B only in the 60 after the
    // start.
    harness.step(30);
    EXPECT_EQ(director().getTransition()->getVeilOpacity(), 255);
    EXPECT_EQ(director().getSceneToShow(), b);
    harness.step(29);
    EXPECT_EQ(log.size(), 1u);
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"B enter", "A exit", "A cleanup", "B finished", "A destroyed"}));
    EXPECT_EQ(aTicks, 61) << "A also ticks in the frame that starts the fade";
    EXPECT_EQ(bTicks, 60);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), b);
}

TEST_F(DirectorTest, NoInputReachesAnyoneDuringAFade) {
    Scene* a = Scene::create();
    harness.runScene(a);
    int heard = 0;
    for (Scene* scene : {a, Scene::create()}) {
        auto* touch = TouchListener::create();
        // Counts the touch and claims it, since the incremented counter is above zero.
        touch->onBegan = [&](Touch*, TouchEvent*) { return ++heard > 0; };
        director().getEventDispatcher()->addListenerWithNode(touch, scene);
        if (scene != a) director().replaceSceneWithFade(scene);
    }
    auto* keys = KeyboardListener::create();
    keys->onReleased = [&](int) { ++heard; };
    director().getEventDispatcher()->addListenerWithFixedPriority(keys, 1);
    harness.step(10);
    harness.tap({10, 10});
    harness.backKey();
    director().postInput(InputEvent::touch(TouchEvent::Code::Began, 1, {5, 5}));
    harness.step();
    EXPECT_EQ(heard, 0);
    harness.step(60);
    harness.backKey();
    EXPECT_EQ(heard, 1);
}

TEST_F(DirectorTest, ReplaceDuringAFadeWaitsAndTheNewestRequestWins) {
    harness.runScene(LoggedScene::create(&log, "A"));
    director().replaceSceneWithFade(LoggedScene::create(&log, "B"));
    harness.step(10);
    LogCapture::clear();
    LogCapture::start();
    director().replaceScene(LoggedScene::create(&log, "C"));
    director().replaceSceneWithFade(LoggedScene::create(&log, "D"));
    LogCapture::stop();
    EXPECT_TRUE(LogCapture::contains("during a fade"));
    // With the 10 steps above this makes 61, the starting step and the 60 of B's fade. D starts in
    // that same step, so 60 more complete it.
    harness.step(51);
    ASSERT_TRUE(director().isInTransition());
    EXPECT_EQ(static_cast<LoggedScene*>(director().getTransition()->getIncoming())->name_, "D")
        << "D's fade starts as B's ends";
    harness.step(60);
    EXPECT_EQ(static_cast<LoggedScene*>(director().getRunningScene())->name_, "D");
    EXPECT_TRUE(std::find(log.begin(), log.end(), "C enter") == log.end());
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndKeepsTheRemainingTime) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    std::uint64_t fired = 0;
    scene->runAction(Sequence::create({Delay::create(2.0), Call::create([&] { fired = harness.frame(); })}));
    harness.advance(1.0);
    director().stopAnimation();
    std::uint64_t stoppedAt = harness.frame();
    // Ten seconds' worth of steps while stopped: the frame count stands still, and the one second
    // left of the delay is still due after the restart.
    harness.step(600);
    EXPECT_EQ(harness.frame(), stoppedAt);
    director().startAnimation();
    harness.advance(1.0);
    EXPECT_EQ(fired, stoppedAt + 60);
}

TEST_F(DirectorTest, RendererIsCalledAfterTheSceneSwitchAndEndRunLoopIsAFlag) {
    struct Counting : FrameRenderer {
        bool renderFrame(Director& d) override {
            shown.push_back(d.getSceneToShow());
            return true;
        }
        std::vector<Scene*> shown;
    } renderer;
    director().setFrameRenderer(&renderer);
    Scene* scene = Scene::create();
    harness.runScene(scene);
    EXPECT_EQ(renderer.shown, std::vector<Scene*>{scene});
    director().endRunLoop();
    EXPECT_TRUE(director().isRunLoopEnded());
    // The renderer is a local variable, so the director must let go of its pointer before the test
    // returns.
    director().setFrameRenderer(nullptr);
}

}  // namespace
