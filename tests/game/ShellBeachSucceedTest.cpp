/*
 * Checks the celebration overlay from its entry until its last balloon has left: a picture comes
 * to the centre, a sound plays, and a hundred balloons sway and rise. The fixture seeds both
 * random streams, and a test that needs exact values queues them before showOverlay, because the
 * draws happen as the overlay enters the scene. The tests then move the engine clock by hand and
 * read positions and rotations, so their sums in seconds mirror the overlay's own waits and
 * durations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Items/ShellBeachSucceed.h"
#include "PopupStage.h"
#include "Utils/WKVisibleRect.h"
#include "base/Random.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;
using stage::PopupStage;

class ShellBeachSucceedTest : public ::testing::Test {
protected:
    ShellBeachSucceedTest() {
        eng::Random::instance().seed(eng::Random::Stream::Unsigned32, 7);
        eng::Random::instance().seed(eng::Random::Stream::Rand, 7);
    }
    ShellBeachSucceed* showOverlay() {
        ShellBeachSucceed* overlay = ShellBeachSucceed::create();
        stage.scene->addChild(overlay, kPopupZOrder);
        return overlay;
    }
    static std::vector<eng::Node*> balloons(eng::Node* overlay) {
        std::vector<eng::Node*> found;
        // The z order tells balloons from whatever else the overlay holds. Child order is kept, so
        // front() and back() are the first and the last balloon made.
        for (eng::Node* child : overlay->getChildren())
            if (child->getLocalZOrder() == ShellBeachSucceed::kBalloonZOrder) found.push_back(child);
        return found;
    }

    PopupStage stage;
};

TEST_F(ShellBeachSucceedTest, DropsThePictureToTheCentreWithTheSoundAndAHundredBalloons) {
    ShellBeachSucceed* overlay = showOverlay();
    EXPECT_EQ(stage.effectsPlayed("sound/complete.mp3"), 1);
    std::vector<eng::Node*> all = balloons(overlay);
    ASSERT_EQ(all.size(), 100u);
    eng::Vec2 offset = WKVisibleRect::getDesignOffset();
    for (eng::Node* balloon : all) {
        EXPECT_EQ(balloon->getPositionY(), offset.y - 100);
        EXPECT_GE(balloon->getPositionX(), offset.x);
        EXPECT_LE(balloon->getPositionX(), offset.x + 1024);
        EXPECT_EQ(balloon->getRotation(), 10.0f);
    }
    stage.engine.advance(0.4);
    EXPECT_EQ(overlay->getGoodJobPicture()->getPosition(), WKVisibleRect::getCenterOfScene());
}

TEST_F(ShellBeachSucceedTest, DrawsColourAndPlaceFromTheUnsignedSourceAndTimesFromRand) {
    // A balloon draws its colour first, then its place. 1525 gives 500 because whole multiples of
    // 1025 drop out, which keeps x between 0 and 1024 from the offset.
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {17 * 5 + 3, 1025 + 500});
    // The rise time is drawn before the sway pace; 0 gives the shortest value and kRandMax the
    // longest.
    eng::Random::instance().queue(eng::Random::Stream::Rand, {0, eng::Random::kRandMax});
    ShellBeachSucceed* overlay = showOverlay();
    auto* first = eng::refCast<eng::Sprite>(balloons(overlay).front());
    EXPECT_EQ(first->getTexture(), eng::TextureCache::getInstance().addImage("qiuqiu/qiqiu_3.png"));
    EXPECT_EQ(first->getPositionX(), WKVisibleRect::getDesignOffset().x + 500);
    // Sway pace 0.3 + 0.5 x (2^31 - 1) / 2^31: just under 0.8 s a half swing, after 0.1 s.
    stage.engine.advance(0.1 + 0.8);
    // The sway starts at 10 degrees and reaches 20 after a half swing. The tolerance covers the
    // pace being a hair under 0.8 s.
    EXPECT_NEAR(first->getRotation(), 20.0f, 0.1f);
}

// The last balloon waits about 79 s to rise, so its whole sway shows: twenty swings of 2 x 0.3 s.
TEST_F(ShellBeachSucceedTest, ABalloonSwaysTwentyTimesThenRests) {
    // Two draws go to each balloon, so 198 zeros serve the first 99 and the next pair falls to the
    // last one.
    std::vector<std::uint32_t> times(2 * 99, 0);
    times.push_back(eng::Random::kRandMax);  // rise
    times.push_back(0);                      // sway pace 0.3 s
    eng::Random::instance().queue(eng::Random::Stream::Rand, times);
    eng::Node* last = balloons(showOverlay()).back();
    const double swing = 2 * 0.3;
    stage.engine.advance(0.1 + 0.3);
    EXPECT_NEAR(last->getRotation(), 20.0f, 0.5f);
    // 19 x 0.6 = 11.4 s after the first peak comes the twentieth. That is 11.8 s in all, long
    // before this balloon rises.
    stage.engine.advance(19 * swing);
    EXPECT_NEAR(last->getRotation(), 20.0f, 0.5f) << "the twentieth swing";
    stage.engine.advance(0.3);
    EXPECT_NEAR(last->getRotation(), 10.0f, 0.5f);
    // Another swing would have brought it back to 20 degrees by now.
    stage.engine.advance(0.3);
    EXPECT_NEAR(last->getRotation(), 10.0f, 0.5f) << "no twenty-first swing";
}

TEST_F(ShellBeachSucceedTest, FirstBalloonRisesAtATenthAndAllAreGoneAfterTheLastDelay) {
    ShellBeachSucceed* overlay = showOverlay();
    // The reference keeps the balloon readable after it has left the overlay.
    eng::RefPtr<eng::Node> first(balloons(overlay).front());
    float startY = first->getPositionY();
    stage.engine.step(6);  // 0.1 s
    EXPECT_EQ(first->getPositionY(), startY);
    stage.engine.step();
    EXPECT_GT(first->getPositionY(), startY);
    stage.engine.advance(4.0);
    EXPECT_EQ(first->getParent(), nullptr) << "it leaves once it has risen";
    EXPECT_FLOAT_EQ(first->getPositionY(), startY + 900);

    // The last balloon can wait 0.1 + 0.8 x 99 = 79.3 s and then rises for 4 s, so 83.3 s cover
    // them all. The 4.1 s already spent are taken off, and one frame is added as margin.
    stage.engine.advance(0.1 + 0.8 * 99 + 4.0 - 4.1 + PopupStage::kFrame);
    EXPECT_TRUE(balloons(overlay).empty());
    EXPECT_EQ(overlay->getParent(), stage.scene) << "the overlay itself stays";
}

TEST_F(ShellBeachSucceedTest, GoesOnThroughThePauseAndLetsTouchesThrough) {
    ShellBeachSucceed* overlay = showOverlay();
    eng::RefPtr<eng::Node> first(balloons(overlay).front());
    stage.engine.advance(1.0);
    eng::NotificationCenter::instance().post("pauseTip");
    float y = first->getPositionY();
    stage.engine.advance(0.5);
    EXPECT_GT(first->getPositionY(), y) << "it does not listen to the pause";

    stage.engine.tap(stage.scene->getNextButton()->getPosition());
    stage.engine.advance(0.6);
    EXPECT_EQ(stage.scene->nextClicks, 1);
}

TEST_F(ShellBeachSucceedTest, EnteringAgainAddsAnotherHundredAndTheSound) {
    ShellBeachSucceed* overlay = showOverlay();
    // Removal gives up the scene's reference, so this one has to keep the overlay alive until it
    // is added again.
    eng::RefPtr<ShellBeachSucceed> keep(overlay);
    overlay->removeFromParent(false);
    stage.scene->addChild(overlay, kPopupZOrder);
    // The first hundred stay children of the overlay while it is out of the scene, so the second
    // entry adds to them.
    EXPECT_EQ(balloons(overlay).size(), 200u);
    EXPECT_EQ(stage.effectsPlayed("sound/complete.mp3"), 2);
}

}  // namespace
