#include <gtest/gtest.h>

#include "director/Director.h"
#include "kit/GlHarness.h"
#include "node/Scene.h"
#include "render/Renderer.h"
#include "sprite/RenderTexture.h"
#include "sprite/Sprite.h"

namespace {

using namespace kit::colors;

// A frame equal to the last one is left out; the clock, timers and actions go on regardless.
class FrameSkipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready());
        sprite = eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(8, 8, kRed)));
        sprite->setPosition({10, 10});
        gl.show(sprite);
        gl.step();
    }
    void TearDown() override { eng::Renderer::getInstance().setSkipUnchangedFrames(true); }
    // Paints the whole canvas green at once.
    static void paintGreen(eng::RenderTexture* canvas) {
        eng::Sprite* dab = eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(16, 16, kGreen)));
        dab->setPosition({8, 8});
        canvas->begin();
        canvas->drawNode(dab);
        canvas->end();
        eng::Renderer::getInstance().execute();
    }
    // Frames drawn over the next `frames` frames.
    std::uint64_t drawnOver(int frames) {
        std::uint64_t before = eng::Director::instance().getDrawnFrameCount();
        gl.step(frames);
        return eng::Director::instance().getDrawnFrameCount() - before;
    }
    kit::SceneHarness gl;
    eng::Sprite* sprite = nullptr;
};

TEST_F(FrameSkipTest, AStillSceneDrawsNothingWhileItsTimersFire) {
    int fired = 0;
    sprite->schedule([&](float) { ++fired; }, "tick", 0.1);
    EXPECT_EQ(drawnOver(60), 0u);
    EXPECT_GE(fired, 9);
    EXPECT_EQ(gl.pixel(10, 10), kRed);
}

TEST_F(FrameSkipTest, EachDrawnChangeDrawsAFrame) {
    struct Change {
        const char* what;
        std::function<void(eng::Sprite&)> apply;
    };
    // In this order: each change shows on a sprite the earlier ones left visible.
    const Change changes[] = {
        {"moved", [](eng::Sprite& s) { s.setPosition({30, 20}); }},
        {"faded", [](eng::Sprite& s) { s.setOpacity(100); }},
        {"tinted", [](eng::Sprite& s) { s.setColor({0, 255, 0}); }},
        {"new picture", [](eng::Sprite& s) { s.setTexture(eng::Texture2D::create(*kit::makePicture(8, 8, kBlue))); }},
        {"new child", [](eng::Sprite& s) {
             s.addChild(eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(4, 4, kBlue))));
         }},
        {"hidden", [](eng::Sprite& s) { s.setVisible(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(*sprite);
        EXPECT_EQ(drawnOver(1), 1u);
        EXPECT_EQ(drawnOver(5), 0u);
    }
}

TEST_F(FrameSkipTest, PaintingIntoAShownCanvasDrawsTheNextFrame) {
    eng::RenderTexture* canvas = eng::RenderTexture::create(16, 16);
    canvas->setPosition({32, 24});
    gl.host().director().getRunningScene()->addChild(canvas);
    gl.step();
    ASSERT_EQ(drawnOver(3), 0u);
    paintGreen(canvas);
    EXPECT_EQ(drawnOver(1), 1u);
    EXPECT_EQ(gl.pixel(32, 24), kGreen);
}

// The clear is queued before the frame, outside it: an unchanged frame must not drop it.
TEST_F(FrameSkipTest, ACanvasClearedBeforeAnUnchangedFrameIsStillCleared) {
    eng::RefPtr<eng::RenderTexture> canvas = eng::RenderTexture::create(16, 16);
    canvas->clear({1, 0, 0, 1});
    gl.step();
    paintGreen(canvas.get());
    canvas->clear({1, 0, 0, 1});
    gl.step();
    const eng::RefPtr<eng::Image> image = canvas->newImage();
    EXPECT_EQ((eng::Color4B{image->getData()[0], image->getData()[1], image->getData()[2], image->getData()[3]}), kRed);
}

TEST_F(FrameSkipTest, ACustomCommandOrAForcedRedrawDrawsEveryFrame) {
    eng::Renderer::getInstance().setSkipUnchangedFrames(false);
    EXPECT_EQ(drawnOver(3), 3u);
    eng::Renderer::getInstance().setSkipUnchangedFrames(true);
    EXPECT_EQ(drawnOver(3), 0u);
    struct Custom : eng::Node {
        void draw(eng::Renderer& renderer, const eng::AffineTransform&) override { renderer.addCommand([] {}); }
    };
    auto* custom = new Custom;
    custom->autorelease();
    gl.host().director().getRunningScene()->addChild(custom);
    EXPECT_EQ(drawnOver(3), 3u);
}

}  // namespace
