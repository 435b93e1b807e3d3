#include <gtest/gtest.h>

#include <SDL.h>

#include "director/Director.h"
#include "host/Application.h"
#include "host/HeadlessHost.h"
#include "host/WindowHost.h"
#include "kit/GlHarness.h"
#include "node/Scene.h"
#include "sprite/ColorLayer.h"

namespace {

// Shows one blue scene and counts its lifecycle calls.
class BlueApp : public eng::Application {
public:
    bool launch() override {
        eng::Director& director = eng::Director::instance();
        director.getView().setDesignResolution({1024, 768});
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::ColorLayer::create(eng::Color4B{0, 0, 255, 255}));
        director.runFirstScene(scene);
        return true;
    }
    void enterBackground() override { ++backgrounds; }
    void enterForeground() override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

eng::Color4B pixelOf(const eng::Image& image, int x, int y) {
    const std::uint8_t* p = image.getData() + (y * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(HeadlessHostTest, LaunchesStepsAFixedClockAndReadsTheFrameBack) {
    BlueApp app;
    eng::HeadlessHost::Options options;
    options.width = 200;
    options.height = 100;  // wider than 4:3: the design area is cropped top and bottom
    eng::HeadlessHost host(options);
    ASSERT_TRUE(host.ready());
    bool hooked = false;
    ASSERT_TRUE(host.start([&] { hooked = true; }));
    EXPECT_TRUE(hooked);
    host.advance(0.5);
    EXPECT_EQ(host.director().getFrameCount(), 30u);
    eng::RefPtr<eng::Image> frame = host.readFrame();
    ASSERT_EQ(frame->getWidth(), 200);
    ASSERT_EQ(frame->getHeight(), 100);
    EXPECT_EQ(pixelOf(*frame, 0, 0), kit::colors::kBlue);
    EXPECT_EQ(pixelOf(*frame, 199, 99), kit::colors::kBlue);
    host.enterBackground();
    host.enterForeground();
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
}

TEST(HeadlessHostTest, StartWithoutAnApplicationFails) {
    eng::HeadlessHost host;
    ASSERT_TRUE(host.ready());
    EXPECT_FALSE(host.start());
}

TEST(HeadlessHostTest, SameInputsDrawTheSameBytes) {
    auto frameBytes = [] {
        BlueApp app;
        eng::HeadlessHost host;
        host.start();
        host.step(3);
        eng::RefPtr<eng::Image> frame = host.readFrame();
        return std::vector<std::uint8_t>(frame->getData(), frame->getData() + frame->getDataLength());
    };
    EXPECT_EQ(frameBytes(), frameBytes());
}

TEST(WindowHostTest, DrawsFramesSendsMinimiseToTheBackgroundAndEndsOnClose) {
    BlueApp app;
    eng::WindowHost::Options options;
    options.width = 160;
    options.height = 120;
    eng::WindowHost host(options);
    ASSERT_TRUE(host.ready());
    EXPECT_STREQ(SDL_GetWindowTitle(host.context().window()), "My Game");
    int events = 0;
    host.setEventHandler([&](const SDL_Event&) { ++events; });
    ASSERT_TRUE(host.start());
    host.run(2);
    EXPECT_EQ(host.lastFrame(), nullptr);  // frames are read back only when asked for
    host.keepNextFrame();
    host.run(1);
    ASSERT_NE(host.lastFrame(), nullptr);
    EXPECT_EQ(pixelOf(*host.lastFrame(), 80, 60), kit::colors::kBlue);

    SDL_Event minimise{};
    minimise.type = SDL_WINDOWEVENT;
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimise);
    host.run(1);
    EXPECT_EQ(app.backgrounds, 1);
    SDL_Event restore = minimise;
    restore.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restore);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::uint64_t before = eng::Director::instance().getFrameCount();
    host.run(100);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(eng::Director::instance().getFrameCount(), before);  // closed before drawing again
    EXPECT_TRUE(host.closed());
    EXPECT_GE(events, 3);
}

}  // namespace
