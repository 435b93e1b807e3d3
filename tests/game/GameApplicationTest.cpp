/*
 * Starts the application under the engine harness and checks what launch sets up: the view layout,
 * the first scene, the shape lists, and how music and time behave across a trip to the background.
 * The fixture points the file search at an empty temporary folder, so a list is found only if the
 * test has written it. Launch itself only prepares the first scene; the engine has to be stepped
 * before that scene runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "GameApplication.h"
#include "Items/SingleTon.h"
#include "ScreenStage.h"
#include "PlaceholderLayer.h"
#include "Utils/SoundPlayer.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "director/Director.h"
#include "kit/CapturedLog.h"
#include "kit/EngineHarness.h"
#include "kit/TempDir.h"
#include "node/Scene.h"
#include "platform/FileUtils.h"

namespace {

using eng::Director;

using screens::screenOf;

// Launch reads its shape lists from a temporary asset folder.
class GameApplicationTest : public ::testing::Test {
protected:
    GameApplicationTest() : savedPaths(eng::FileUtils::instance().searchPaths()) {
        // This replaces the search paths rather than adding to them, which is why the old ones are
        // saved first.
        eng::FileUtils::instance().setSearchPaths({assets.path().string()});
        std::filesystem::create_directories(assets / "shape");
    }
    // The destructor's body runs before the members are destroyed, so the search stops pointing at
    // the temporary folder before it is deleted.
    ~GameApplicationTest() override { eng::FileUtils::instance().setSearchPaths(savedPaths); }

    kit::TempDir assets;
    std::vector<std::string> savedPaths;
    kit::EngineHarness engine;
};

TEST_F(GameApplicationTest, LaunchLaysTheViewOutForItsFrame) {
    struct Case {
        eng::Size frame;
        eng::Size design;
        eng::Size visible;
        eng::Vec2 origin;
    };
    // The design area keeps 4:3 and covers the frame, and what sticks out is cut evenly on both
    // sides. For 1920 x 1080 it is 1365.33 x 1024 with 768 of the height visible, so the origin is
    // (1024 - 768) / 2 = 128 up. The 1024 x 800 frame is narrower than 4:3 and loses width
    // instead: (1066.67 - 1024) / 2 = 21.33 on each side.
    const float wide = 1024 * 4.0f / 3;
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, {1024, 768}, {0, 0}},
        {{2048, 1536}, {1024, 768}, {1024, 768}, {0, 0}},
        {{1920, 1080}, {wide, 1024}, {wide, 768}, {0, 128}},
        {{1024, 800}, {1024 * 800.0f / 768, 800}, {1024, 800}, {(1024 * 800.0f / 768 - 1024) / 2, 0}},
    };
    for (const Case& c : cases) {
        kit::EngineHarness fresh;
        eng::View& view = Director::instance().getView();
        // The frame size must be set before launch, which works out the layout from it.
        view.setFrameSize(c.frame);
        GameApplication app;
        EXPECT_TRUE(app.launch());
        EXPECT_NEAR(view.getDesignSize().width, c.design.width, 1e-2f) << c.frame.width;
        EXPECT_NEAR(view.getDesignSize().height, c.design.height, 1e-2f) << c.frame.width;
        EXPECT_NEAR(view.getVisibleSize().width, c.visible.width, 1e-2f) << c.frame.width;
        EXPECT_NEAR(view.getVisibleSize().height, c.visible.height, 1e-2f) << c.frame.width;
        EXPECT_NEAR(view.getVisibleOrigin().x, c.origin.x, 1e-2f) << c.frame.width;
        EXPECT_NEAR(view.getVisibleOrigin().y, c.origin.y, 1e-2f) << c.frame.width;
        EXPECT_DOUBLE_EQ(Director::instance().getFrameInterval(), 1.0 / 60);
    }
}

TEST_F(GameApplicationTest, HookMakesTheRunningApplication) {
    kit::CapturedLog log;
    applicationInitHook(nullptr, nullptr);
    EXPECT_NE(dynamic_cast<GameApplication*>(eng::Application::getRunning()), nullptr);
    EXPECT_TRUE(log.contains("D/main: "));
    // The hook leaves the application it made to its caller, so the test deletes it.
    delete eng::Application::getRunning();
}

TEST_F(GameApplicationTest, StartUpPageIsTheFirstSceneWithoutAFade) {
    // Set before launch to show that launch keeps a name the host has already given.
    Director::instance().getView().setName("Host window");
    GameApplication app;
    app.launch();
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);  // entered at the first frame
    engine.step();
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(screenOf(Director::instance().getRunningScene()), "LoadingPage");
    EXPECT_EQ(Director::instance().getView().getName(), "Host window");
}

TEST_F(GameApplicationTest, ShapeListsLoadInOrderAndAMissingOneDoesNotStopLaunch) {
    const std::string list =
        "<plist version=\"1.0\"><dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
        "<key>ptm_ratio</key><real>32</real></dict><key>bodies</key><dict><key>launch_probe</key><dict>"
        "<key>anchorpoint</key><string>{0.5,0.5}</string></dict></dict></dict></plist>";
    // Only this list exists, so the other three must each be reported missing, in the order they
    // are asked for.
    std::ofstream(assets / "shape/star2d.plist") << list;
    kit::CapturedLog log;
    GameApplication app;
    EXPECT_TRUE(app.launch());
    std::vector<std::string> missing;
    for (const std::string& line : eng::LogCapture::lines())
        if (line.find("Shape-file not found") != std::string::npos) missing.push_back(line);
    // This stops the test on a wrong count, since the lines below index the vector.
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_NE(missing[0].find("shape/obstacle.plist"), std::string::npos);
    EXPECT_NE(missing[1].find("shape/ship.plist"), std::string::npos);
    EXPECT_NE(missing[2].find("shape/endline.plist"), std::string::npos);
    // The one list that exists was loaded although others failed.
    EXPECT_NE(GB2ShapeCache::sharedGB2ShapeCache()->findBody("launch_probe"), nullptr);
}

TEST_F(GameApplicationTest, BackgroundStopsMusicAndTimeAndForegroundRestartsTheTrack) {
    auto backend = std::make_unique<eng::RecordingBackend>();
    // Ownership moves to the audio engine below; the plain pointer stays behind for reading the
    // recorded calls.
    eng::RecordingBackend* audio = backend.get();
    eng::AudioEngine::instance().setBackend(std::move(backend));
    GameApplication app;
    app.launch();
    // The start-up page hands over to the title, which starts its track.
    engine.advance(0.6);
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    sound->playBackGroundMusic("sound/startbg.mp3");
    // The second request makes gamebg the current track, so it is the one that must come back.
    sound->playBackGroundMusic("sound/gamebg.mp3");
    bool fired = false;
    // Scheduled after the hand-over, so the timer belongs to the title's scene and not to the
    // start-up page.
    Director::instance().getRunningScene()->scheduleOnce([&](float) { fired = true; }, "probe", 2.0);
    engine.advance(1.0);

    app.enterBackground();
    EXPECT_FALSE(audio->isMusicPlaying());
    // These 60 seconds must not count towards the timer. It has used 1.0 s before the pause, so
    // 0.9 s more makes 1.9 and it stays quiet, and a further 0.2 s passes 2.0.
    engine.advance(60);
    app.enterForeground();
    // One play comes from the request above and one from the return to the foreground, and that
    // last call must loop.
    EXPECT_EQ(audio->musicPlayCount("sound/gamebg.mp3"), 2);
    EXPECT_TRUE(audio->calls().back().loop);
    EXPECT_TRUE(audio->isMusicPlaying());

    engine.advance(0.9);
    EXPECT_FALSE(fired);
    engine.advance(0.2);
    EXPECT_TRUE(fired);
    eng::AudioEngine::instance().shutdown();
}

}  // namespace
