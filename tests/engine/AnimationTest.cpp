/*
 * Plays frame animations on a sprite and reads back which picture is up. The fixture caches four
 * textures, 4 to 7 units wide, and starts the sprite on the last one. Tests build an Animation
 * from the first few textures, wrap it in an Animate, start that on the sprite, move time with
 * setElapsed or step, and ask shownFrame for the result. The sprite frame cache test at the end
 * stands apart: it writes a sheet and its list to disk, loads them into the shared cache and
 * empties that cache before and after.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "action/Animate.h"
#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/TextureCache.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace {

using eng::Animate;
using eng::Animation;
using eng::RefPtr;
using eng::Texture2D;

class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        // The harness member is built before SetUp runs, so the textures below have a GL context.
        // A failed assertion here makes gtest skip the test body.
        ASSERT_TRUE(gl.ready());
        for (int i = 0; i < 4; ++i) {
            // Each picture a different size, so the content size shows which one is up.
            RefPtr<eng::Image> image(kit::makePicture(4 + i, 4, eng::Color4B{255, 255, 255, 255}));
            textures.push_back(eng::TextureCache::getInstance().addImage(*image, "frame" + std::to_string(i)));
        }
        sprite = eng::Sprite::createWithTexture(textures[3]);  // the picture before any animation
    }
    // Frame i uses texture i, so shownFrame can be compared with frame numbers directly. At most
    // four frames can be asked for, since only four textures exist.
    Animation* animation(int frames, float delay, unsigned loops, bool restore) {
        std::vector<eng::SpriteFrame*> list;
        for (int i = 0; i < frames; ++i) list.push_back(eng::SpriteFrame::createWithTexture(textures[i]));
        Animation* a = Animation::create(list, delay, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Compares texture pointers, not contents, and gives -1 when the sprite shows none of the
    // four.
    int shownFrame() const {
        for (size_t i = 0; i < textures.size(); ++i)
            if (sprite->getTexture() == textures[i]) return static_cast<int>(i);
        return -1;
    }
    // Declared ahead of the sprite so that it is destroyed after it: the sprite lets go of its
    // reference while the harness still exists.
    kit::GlHarness gl{8, 8};
    std::vector<Texture2D*> textures;
    RefPtr<eng::Sprite> sprite;
};

TEST_F(Frames, TotalDurationIsFramesTimesDelayTimesLoops) {
    // The delay is stored as a float, and 0.1f widened to double is slightly more than 0.1. The
    // expected value has to widen it the same way, or the two would differ by far more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(animation(4, 0.1f, 5, true)->getDuration(), 4 * double(0.1f) * 5);
    // One loop is 4 x 0.5 = 2 seconds, and kLoopForever counts as 4294967295 loops. The duration
    // is therefore huge but finite, which is why isEndless is checked separately.
    EXPECT_DOUBLE_EQ(animation(4, 0.5f, Animation::kLoopForever, false)->getDuration(), 2.0 * 4294967295.0);
    EXPECT_FALSE(Animate::create(animation(3, 0.15f, 1, false))->isEndless());
    EXPECT_TRUE(Animate::create(animation(4, 0.5f, Animation::kLoopForever, false))->isEndless());
}

TEST_F(Frames, FrameKShowsFromKTimesTheDelayInEveryLoop) {
    RefPtr<Animate> animate = Animate::create(animation(3, 0.1f, 2, false));
    animate->startWithTarget(sprite.get());
    // Two loops of 0.3 s. 0.35 is 0.05 into the second loop, so frame 0 is up again; 0.6 is the
    // exact end and must hold frame 2 instead of wrapping round to frame 0.
    const std::pair<double, int> timeline[] = {{0.0, 0}, {0.05, 0}, {0.15, 1}, {0.25, 2}, {0.35, 0},
                                               {0.45, 1}, {0.55, 2}, {0.6, 2}};
    for (auto [time, frame] : timeline) {
        animate->setElapsed(time);
        EXPECT_EQ(shownFrame(), frame) << time;
    }
    EXPECT_EQ(sprite->getContentSize(), eng::Size(6, 4));  // size follows the frame
    animate->stop();
    EXPECT_EQ(shownFrame(), 2);  // the last frame stays
}

TEST_F(Frames, OnTheFrameClockEachFrameShowsOnTheFrameItIsDue) {
    // 0.1 s a frame at 60 frames a second: frame k is up from step 6k, though 6 x (1/60) < 0.1f.
    RefPtr<Animate> animate = Animate::create(animation(3, 0.1f, 1, false));
    animate->startWithTarget(sprite.get());
    // Integer division gives frame 0 for steps 1 to 5, frame 1 for 6 to 11 and frame 2 for 12 to
    // 17. Step 18 would be the end of the animation, where step / 6 no longer names one of its
    // frames.
    for (int step = 1; step <= 17; ++step) {
        animate->step(1.0 / 60);
        EXPECT_EQ(shownFrame(), step / 6) << "step " << step;
    }
}

TEST_F(Frames, RestoreBringsTheOriginalPictureBackAtTheEndOrWhenStopped) {
    struct Case {
        bool restore;
        double stopAt;  // 0.3 = the end
        int expected;
    };
    // At 0.15 frame 1 is up and at 0.3 the last frame, 2. With restore on, both end at texture 3,
    // the picture from before the start; with it off, the current frame stays.
    const Case cases[] = {{true, 0.3, 3}, {true, 0.15, 3}, {false, 0.15, 1}, {false, 0.3, 2}};
    for (const Case& c : cases) {
        // A case without restore leaves its own frame on the sprite, so each case has to put
        // texture 3 back for the action to find at its start.
        sprite->setTexture(textures[3]);
        RefPtr<Animate> animate = Animate::create(animation(3, 0.1f, 1, c.restore));
        animate->startWithTarget(sprite.get());
        animate->setElapsed(c.stopAt);
        animate->stop();
        EXPECT_EQ(shownFrame(), c.expected) << c.restore << " " << c.stopAt;
        EXPECT_EQ(sprite->getContentSize().width, 4 + c.expected);
    }
}

TEST_F(Frames, EndlessLoopsKeepCountingAndReverseRunsBackwards) {
    RefPtr<Animate> endless = Animate::create(animation(4, 0.5f, Animation::kLoopForever, false));
    endless->startWithTarget(sprite.get());
    // Two million frames are exactly 500,000 loops of four, so the remaining 0.6 s falls in the
    // 0.5 to 1.0 slot of a fresh loop, which is frame 1.
    endless->setElapsed(1e6 + 0.6);  // two million frames in, then one more
    EXPECT_EQ(shownFrame(), 1);
    EXPECT_FALSE(endless->isDone());

    // Reversed, the three frames run 2, 1, 0: the first slot shows frame 2 and the end holds frame
    // 0.
    RefPtr<Animate> backwards = Animate::create(animation(3, 0.1f, 1, false))->reverse();
    backwards->startWithTarget(sprite.get());
    backwards->setElapsed(0.05);
    EXPECT_EQ(shownFrame(), 2);
    backwards->setElapsed(0.3);
    EXPECT_EQ(shownFrame(), 0);
}

TEST_F(Frames, PicturesAreAddedThroughTheTextureCacheAndMissingOnesLeftOut) {
    kit::TempDir dir;
    RefPtr<eng::Image> image(kit::makePicture(5, 3, eng::Color4B{1, 2, 3, 255}));
    ASSERT_TRUE(image->saveToFile((dir / "dog_1.png").string(), false));
    RefPtr<Animation> a = Animation::create();
    kit::CapturedLog log;
    EXPECT_TRUE(a->addSpriteFrameWithFile((dir / "dog_1.png").string()));
    // A file that cannot be loaded returns false, logs its name and adds no frame, so the list
    // still holds one entry afterwards.
    EXPECT_FALSE(a->addSpriteFrameWithFile((dir / "dog_2.png").string()));
    EXPECT_TRUE(log.contains("dog_2.png"));
    ASSERT_EQ(a->getFrames().size(), 1u);
    EXPECT_EQ(a->getFrames()[0]->getTexture(),
              eng::TextureCache::getInstance().getTextureForKey((dir / "dog_1.png").string()));
    EXPECT_EQ(a->getFrames()[0]->getRect(), eng::Rect(0, 0, 5, 3));
}

TEST_F(Frames, OtherTargetsAreLeftAlone) {
    // A plain node has no texture to swap. Restore is on, so start, update and stop all have to
    // cope with a target that is not a sprite.
    RefPtr<eng::Node> node = eng::Node::create();
    RefPtr<Animate> animate = Animate::create(animation(2, 0.1f, 1, true));
    animate->startWithTarget(node.get());
    animate->setElapsed(0.15);
    animate->stop();
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST(SpriteFrameCache, AddsNamedFramesFromAListAndReportsBadOnes) {
    kit::GlHarness gl(8, 8);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    RefPtr<eng::Image> page(kit::makePicture(32, 16, eng::Color4B{9, 9, 9, 255}));
    ASSERT_TRUE(page->saveToFile((dir / "sheet.png").string(), false));
    // The stream is a temporary, closed at the end of this statement, so the list is complete on
    // disk before it is loaded. Of its four entries, b.png has a space inside its rectangle and
    // still parses, bad.png reaches x = 38 on a page 32 wide, and junk.png is no rectangle at all.
    std::ofstream(dir / "sheet.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>texture</key><string>sheet.png</string><key>frames</key><dict>"
           "<key>a.png</key><string>{{0,0},{16,16}}</string>"
           "<key>b.png</key><string>{{16, 4},{8,12}}</string>"
           "<key>bad.png</key><string>{{30,0},{8,8}}</string>"
           "<key>junk.png</key><string>sixteen</string>"
           "</dict></dict></plist>\n";
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    // The cache is shared by the whole process; emptying it makes the size check below count this
    // list alone.
    cache.removeSpriteFrames();
    kit::CapturedLog log;
    // Bad entries are logged and left out, yet the load as a whole still succeeds.
    EXPECT_TRUE(cache.addSpriteFramesWithFile((dir / "sheet.plist").string()));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(log.contains("bad.png"));
    EXPECT_TRUE(log.contains("junk.png"));
    eng::SpriteFrame* b = cache.getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), eng::Rect(16, 4, 8, 12));
    EXPECT_EQ(b->getOriginalSize(), eng::Size(8, 12));
    EXPECT_EQ(b->getTexture()->getContentSize(), eng::Size(32, 16));
    EXPECT_EQ(cache.getSpriteFrameByName("c.png"), nullptr);

    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), b->getTexture());
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(16, 4, 8, 12));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 12));
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("c.png"), nullptr);

    EXPECT_FALSE(cache.addSpriteFramesWithFile((dir / "none.plist").string()));
    EXPECT_TRUE(log.contains("none.plist"));
    // Empties the cache while the local harness is still in scope, and leaves no frames behind for
    // other tests.
    cache.removeSpriteFrames();
}

}  // namespace
