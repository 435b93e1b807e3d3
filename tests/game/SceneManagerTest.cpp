/*
 * Checks the object that switches between screens: which screen each operation builds, whether it
 * fades in, and what happens when a switch comes at an awkward time or has no scene to show. A
 * table of operations feeds one parameterised test, and separate tests cover the first scene,
 * repeated and overlapping switches and failed builds. An operation only asks for a switch; the
 * tests step the engine afterwards so that it takes effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scenes/GoldCoastlayer.h"
#include "PlaceholderLayer.h"
#include "Scenes/SceneManager.h"
#include "base/RefPtr.h"
#include "director/Director.h"
#include "kit/CapturedLog.h"
#include "kit/EngineHarness.h"
#include "ScreenStage.h"
#include "node/Scene.h"

namespace {

using eng::Director;

using screens::layerOf;
using screens::screenOf;

// The level a screen was built for; screens without levels have none.
int levelOf(eng::Scene* scene) {
    if (auto* coast = eng::refCast<GoldCoastlayer>(layerOf(scene))) return coast->getCurrentLevel();
    auto* placeholder = eng::refCast<PlaceholderLayer>(layerOf(scene));
    return placeholder ? placeholder->getLevel() : 0;
}

// One row of the table: the call to make, the screen it must bring, whether it fades and the level
// that screen must report.
struct Operation {
    const char* name;
    std::function<void(SceneManager&)> go;
    const char* screen;
    bool fades;
    int level;
};

// GoogleTest finds this overload through the namespace of Operation, so it has to stay beside the
// struct. It makes a failure print the operation's name instead of the raw bytes of the row.
void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

SceneManager& manager() { return *SingleTon<SceneManager>::getInstance(); }

class SceneManagerOperation : public ::testing::TestWithParam<Operation> {
protected:
    screens::ScreenStage stage;
    // A reference into the stage, so the stage must be declared above it.
    kit::EngineHarness& engine = stage.engine;
};

TEST_P(SceneManagerOperation, BuildsItsScreenAndReplacesTheRunningOne) {
    const Operation& op = GetParam();
    engine.runScene(PlaceholderLayer::scene("Start"));
    // Holding the old scene keeps it readable after the switch, and lets the reference count at
    // the end show whether the engine kept one of its own.
    eng::RefPtr<eng::Scene> old = Director::instance().getRunningScene();

    op.go(manager());
    engine.step();
    Director& director = Director::instance();
    eng::Scene* arrived = nullptr;
    if (op.fades) {
        // During a fade the running scene is a transition, so the new scene is taken from it here
        // and compared once the fade is over.
        ASSERT_TRUE(director.isInTransition());
        EXPECT_DOUBLE_EQ(director.getTransition()->getDuration(), 1.0);
        arrived = director.getTransition()->getIncoming();
        engine.advance(1.0);
        // One more step after the full second lets the transition hand over to the new scene.
        engine.step();
    } else {
        EXPECT_FALSE(director.isInTransition());
    }
    EXPECT_FALSE(director.isInTransition());
    if (arrived) {
        EXPECT_EQ(director.getRunningScene(), arrived);
    }
    EXPECT_EQ(screenOf(director.getRunningScene()), op.screen);
    EXPECT_EQ(levelOf(director.getRunningScene()), op.level);
    // Only this test still holds the old scene: the engine let it go.
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(old->referenceCount(), 1);
}

// The first column also becomes the test's name, so it must be unique and hold just letters,
// digits and underscores. The maze row passes level 3 yet expects 0, because levelOf does not read
// a level from that screen. The loading page and the main scene are the two rows that replace the
// screen without a fade.
const Operation kOperations[] = {
    {"gotoLoadingPage", [](SceneManager& m) { m.gotoLoadingPage(); }, "LoadingPage", false, 0},
    {"gotoLoading", [](SceneManager& m) { m.gotoLoading(); }, "ProcessingPage", true, 0},
    {"gotoMainScene", [](SceneManager& m) { m.gotoMainScene(); }, "HomeScene", false, 0},
    {"gotoChoosePerson", [](SceneManager& m) { m.gotoChoosePerson(); }, "ChoosePersonLayer", true, 0},
    {"gotoChooseMap", [](SceneManager& m) { m.gotoChooseMap(); }, "ChooseMapLayer", true, 0},
    {"gotoMaze", [](SceneManager& m) { m.gotoMaze(3); }, "MazeGameLayer", true, 0},
    {"gotoShellBeach", [](SceneManager& m) { m.gotoShellBeach(); }, "ShellBeachLayer", true, 0},
    {"gotoFindCrab", [](SceneManager& m) { m.gotoFindCrab(); }, "FindCrabLayer", true, 0},
    {"gotoSelectBBQ", [](SceneManager& m) { m.gotoSelectBBQ(); }, "BBQSelectLayer", true, 0},
    {"gotoBBQWash", [](SceneManager& m) { m.gotoBBQWash(); }, "BBQWashLayer", true, 0},
    {"gotoBBQCut", [](SceneManager& m) { m.gotoBBQCut(); }, "BBQCutLayer", true, 0},
    {"gotoBBQStri", [](SceneManager& m) { m.gotoBBQStri(); }, "BBQStriLayer", true, 0},
    {"gotoBBQBarbeque", [](SceneManager& m) { m.gotoBBQBarbeque(); }, "BBQBarbequeLayer", true, 0},
    {"gotoBBQEatGame", [](SceneManager& m) { m.gotoBBQEatGame(); }, "BBQEatGamelayer", true, 0},
    {"gotoGoldcoast", [](SceneManager& m) { m.gotoGoldcoast(2); }, "GoldCoastlayer", true, 2},
    {"gotoPuzzle", [](SceneManager& m) { m.gotoPuzzle(); }, "PuzlleLayer", true, 0},
    {"gotoFindCandyLayer", [](SceneManager& m) { m.gotoFindCandyLayer(); }, "CandyLayer", true, 0},
    {"gotoMakeCandyLayer", [](SceneManager& m) { m.gotoMakeCandyLayer(); }, "MakeCandyLayer", true, 0},
    {"gotoCatchFishLayer", [](SceneManager& m) { m.gotoCatchFishLayer(); }, "CatchFishLayer", true, 0},
    {"gotoCleanupLayer", [](SceneManager& m) { m.gotoCleanupLayer(); }, "CleanUpFactory", true, 0},
    {"gotoCandyPlayLayer", [](SceneManager& m) { m.gotoCandyPlayLayer(); }, "CandyPlayLayer", true, 0},
};

INSTANTIATE_TEST_SUITE_P(All, SceneManagerOperation, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneManager, FirstCallRunsItsSceneWithoutAFade) {
    // The unary plus turns both lambdas into plain function pointers; without it their types
    // differ and the list could not be deduced. The map operation fades in the table above, so its
    // case shows that the fade is skipped when no scene is running.
    for (auto go : {+[](SceneManager& m) { m.gotoLoadingPage(); }, +[](SceneManager& m) { m.gotoChooseMap(); }}) {
        // A new stage on each pass, so the second call also finds no running scene.
        screens::ScreenStage stage;
        kit::EngineHarness& engine = stage.engine;
        go(manager());
        engine.step();
        EXPECT_FALSE(Director::instance().isInTransition());
        EXPECT_NE(layerOf(Director::instance().getRunningScene()), nullptr);
    }
}

TEST(SceneManager, RunningScreensOwnOperationFadesToAFreshInstance) {
    screens::ScreenStage stage;
    kit::EngineHarness& engine = stage.engine;
    // This first call puts the screen up without a fade, as nothing is running yet. The second
    // must not be dropped as a request for the screen already shown.
    manager().gotoSelectBBQ();
    engine.step();
    eng::Scene* first = Director::instance().getRunningScene();
    manager().gotoSelectBBQ();
    engine.step();
    ASSERT_TRUE(Director::instance().isInTransition());
    EXPECT_NE(Director::instance().getTransition()->getIncoming(), first);
    EXPECT_EQ(screenOf(Director::instance().getTransition()->getIncoming()), "BBQSelectLayer");
}

TEST(SceneManager, SwitchAskedDuringAFadeWaitsForItsEnd) {
    screens::ScreenStage stage;
    kit::EngineHarness& engine = stage.engine;
    manager().gotoMainScene();
    engine.step();
    manager().gotoChoosePerson();
    engine.step();
    // Asked while the first fade has barely begun. At 0.5 s that fade still brings in the earlier
    // choice; at 1.05 s it is over and the second fade is running, so the request was queued
    // rather than lost or merged.
    manager().gotoChooseMap();
    engine.advance(0.5);
    EXPECT_EQ(screenOf(Director::instance().getTransition()->getIncoming()), "ChoosePersonLayer");
    engine.advance(0.55);
    ASSERT_TRUE(Director::instance().isInTransition());
    EXPECT_EQ(screenOf(Director::instance().getTransition()->getIncoming()), "ChooseMapLayer");
    engine.advance(1.1);
    EXPECT_EQ(screenOf(Director::instance().getRunningScene()), "ChooseMapLayer");
}

// A maze level the level list lacks builds no maze: the running screen stays, and the log says why.
TEST(SceneManagerTest, AMazeLevelTheListLacksKeepsTheRunningScreen) {
    screens::ScreenStage stage;
    stage.engine.runScene(PlaceholderLayer::scene("Start"));
    // The log is captured before the call, so that both messages fall inside it: the one naming
    // the level that was not found and the one naming the operation that gave up.
    kit::CapturedLog log;
    manager().gotoMaze(42);
    stage.engine.step();
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(screenOf(Director::instance().getRunningScene()), "Start");
    EXPECT_TRUE(log.contains("5maze_map/mazeinfo.plist step42: no such level"));
    EXPECT_TRUE(log.contains("SceneManager::gotoMaze: the screen could not be built"));
}

// A screen whose layer cannot be built hands over no scene.
struct FailingScreens : SceneManager {
    using SceneManager::present;
};

TEST(SceneManager, ScreenThatCannotBeBuiltKeepsTheRunningScene) {
    screens::ScreenStage stage;
    kit::EngineHarness& engine = stage.engine;
    {
        // The inner block ends this capture before the second one starts, so the later checks do
        // not see its messages.
        kit::CapturedLog log;
        FailingScreens::present(nullptr, false, "gotoLoadingPage");
        engine.step();
        // With nothing running beforehand, a failed build must leave it that way.
        EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
        EXPECT_TRUE(log.contains("SceneManager::gotoLoadingPage: the screen could not be built"));
    }
    manager().gotoMainScene();
    engine.step();
    eng::Scene* running = Director::instance().getRunningScene();
    kit::CapturedLog log;
    FailingScreens::present(nullptr, true, "gotoMaze");
    // Longer than the one-second fade, so a transition started by mistake would have finished and
    // replaced the scene by now.
    engine.advance(1.2);
    EXPECT_EQ(Director::instance().getRunningScene(), running);
    EXPECT_FALSE(log.contains("null scene"));
    EXPECT_TRUE(log.contains("SceneManager::gotoMaze"));
}

}  // namespace
