/*
 * Drives the candy table screen and its parts with simulated taps and a stepped clock, then reads
 * back scales, pictures, sounds and timers. The fixture owns a stage holding the pictures and the
 * engine; a test either opens the whole layer or shows a single pinwheel, sweet or princess on it.
 * Random draws are queued ahead of the tap or creation that uses them, which makes rates and blink
 * times exact. Times are usually checked just before and just after a limit, so changing a
 * duration in the game code means changing the sums here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandyTableStage.h"
#include "Items/CandyChangeItem.h"
#include "Items/CandyModel.h"
#include "Items/GameController.h"
#include "Items/KiteLayer.h"
#include "ScreenProbes.h"
#include "Scenes/CandyPlayLayer.h"
#include "Utils/SoundPlayer.h"
#include "audio/RecordingBackend.h"
#include "base/Random.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

namespace {

using eng::Random;

// Looks at direct children only and returns the first one of type T, or null when there is none.
template <class T>
T* childOf(eng::Node* parent) {
    for (eng::Node* child : parent->getChildren())
        if (auto* found = eng::refCast<T>(child)) return found;
    return nullptr;
}

// The random queue and the selected model live in singletons that outlast a test, so the
// destructor puts both back; a leftover draw would otherwise be taken by the next test. The stage
// is a member and therefore already exists when the constructor body starts the music.
class CandyPlayLayerTest : public ::testing::Test {
protected:
    // The area's music plays, as the map leaves it.
    CandyPlayLayerTest() { SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/gamebg.mp3"); }
    ~CandyPlayLayerTest() override {
        Random::instance().clearQueued();
        SingleTon<GameController>::getInstance()->setSelectModel(1);
    }
    // Frame size and selected model must be set before this call, since the layer is built here. A
    // failed ASSERT leaves only open(), not the calling test, which would go on with a null layer.
    void open() {
        layer = CandyPlayLayer::create();
        ASSERT_NE(layer, nullptr);
        stage.show(layer);
        stage.engine.step();
    }
    void tap(eng::Node* node) { stage.engine.tap(screens::centreOf(node)); }
    eng::PushButton* button(int tag) const { return eng::refCast<eng::PushButton>(layer->getChildByTag(tag)); }
    // Counts which of the four names are present, so the result runs from 0 to 4.
    int musicParticles() const {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += layer->getChildByName("musicParticle" + std::to_string(k)) != nullptr;
        return n;
    }

    candy::CandyTableStage stage;
    CandyPlayLayer* layer = nullptr;
};

TEST_F(CandyPlayLayerTest, APopupTakesNoSecondTapWhileShowingAndNeverWrapsItsFade) {
    open();
    eng::Sprite* popup = layer->getPopupSprite(CandyPlayLayer::kLeftPopupTag);
    EXPECT_EQ(popup->getScale(), 0);
    EXPECT_EQ(popup->getPosition(), button(CandyPlayLayer::kLeftPopupTag)->getBoundingBox().center());
    tap(button(CandyPlayLayer::kLeftPopupTag));
    stage.engine.advance(0.3);
    const float growing = popup->getScale();
    EXPECT_GT(growing, 0);
    tap(button(CandyPlayLayer::kLeftPopupTag));
    EXPECT_EQ(popup->getNumberOfRunningActions(), 1u) << "the second tap started nothing";
    // Stops one frame short of 2.5 s after the first tap, so that the six frames checked next
    // straddle the start of the fade. Opacity that ran past 255 in eight bits would restart near
    // zero, 260 reading as 4, and the lower bound of 240 catches that.
    stage.engine.advance(2.5 - 0.3 - 1 / 60.0);
    // The fade eases in elastically: its first half may overshoot above 255 but must not wrap.
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_GE(popup->getOpacity(), 240) << "frame " << frame;
        stage.engine.step();
    }
    stage.engine.advance(0.3);
    // The popup must end hidden by its scale with full opacity restored, or the next showing would
    // grow an invisible sprite.
    EXPECT_EQ(popup->getScale(), 0);
    EXPECT_EQ(popup->getOpacity(), 255);
    tap(button(CandyPlayLayer::kLeftPopupTag));
    stage.engine.advance(0.3);
    EXPECT_GT(popup->getScale(), 0) << "works again";
    EXPECT_EQ(layer->getPopupSprite(CandyPlayLayer::kRightPopupTag)->getScale(), 0);
}

TEST_F(CandyPlayLayerTest, ThePhonographPlaysItsTuneWithNotesForEightSeconds) {
    open();
    eng::PushButton* phonograph = button(CandyPlayLayer::kPhonographTag);
    tap(phonograph);
    stage.engine.step();
    EXPECT_EQ(stage.audio->currentTrack(), "sound/music2.mp3");
    EXPECT_FALSE(phonograph->isEnabled());
    EXPECT_EQ(musicParticles(), 4);
    stage.engine.advance(4.0);
    tap(phonograph);
    EXPECT_EQ(musicParticles(), 4);
    // The 4/60 leaves room for the frame already stepped after the tap and for the three below:
    // 1/60 + 4 + 3.933 + 3/60 = 8 s. The tune is thus seen still playing three frames before the
    // end and finished at it.
    stage.engine.advance(8.0 - 4.0 - 4 / 60.0);
    EXPECT_EQ(musicParticles(), 4);
    stage.engine.advance(3 / 60.0);
    EXPECT_EQ(stage.audio->currentTrack(), "sound/gamebg.mp3");
    EXPECT_EQ(musicParticles(), 0);
    EXPECT_TRUE(phonograph->isEnabled());
    EXPECT_EQ(phonograph->getNumberOfRunningActions(), 0u);
    // The pulse is cut wherever it happens to be, so the scale is held to a range and not to one
    // value.
    EXPECT_GE(phonograph->getScale(), 0.9f);
    EXPECT_LE(phonograph->getScale(), 1.0f);
}

TEST_F(CandyPlayLayerTest, TheClownClaimsOnlyTapsOnItselfAndIgnoresThemWhileOut) {
    open();
    int below = 0;
    // This listener counts the touches that get past the layer's own nodes. It returns true each
    // time, as the counter is already above zero, and a count that stays at 1 shows that the clown
    // claimed the touch.
    auto* fixture = eng::TouchListener::create();
    fixture->onBegan = [&below](eng::Touch*, eng::TouchEvent*) { return ++below > 0; };
    eng::Director::instance().getEventDispatcher()->addListenerWithFixedPriority(fixture, 1);
    eng::Node* clown = screens::childAtZ(layer, 5);
    ASSERT_NE(clown, nullptr);
    ASSERT_EQ(clown->getTag(), -1) << "the clown, not the phonograph";
    const eng::Rect box = clown->getBoundingBox();
    // Below the clown and below the princess, whose unscaled rectangle reaches over it.
    stage.engine.tap({box.midX(), box.minY() - 30});
    EXPECT_EQ(below, 1) << "outside the clown";
    tap(clown);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(stage.effectsPlayed("sound/clownjump.mp3"), 1);
    stage.engine.advance(4.8 - 1 / 60.0);
    tap(clown);
    EXPECT_EQ(stage.effectsPlayed("sound/clownjump.mp3"), 1) << "still out at 4.8 s";
    stage.engine.advance(0.1);
    tap(clown);
    EXPECT_EQ(stage.effectsPlayed("sound/clownjump.mp3"), 2) << "back in its box by 4.9 s";
    // The callback holds a reference to the local counter while the dispatcher belongs to the
    // Director singleton, so the listener has to go before this test returns.
    eng::Director::instance().getEventDispatcher()->removeListener(fixture);
}

TEST_F(CandyPlayLayerTest, OnAWideFrameThePropsFollowTheTableStretchedSideways) {
    // The wide frame must be in place before open(), because the layer reads the scale and the
    // visible corners while it is laid out. The last line returns to 1024 x 768 for the tests that
    // follow.
    screens::layOut({1920, 1080});
    SingleTon<GameController>::getInstance()->setSelectModel(3);
    open();
    const float scale = namespaceWK::WKVisibleRect::getRealDesignScale();
    ASSERT_GT(scale, 1);
    eng::Node* table = screens::childAtZ(layer, 2);
    EXPECT_FLOAT_EQ(table->getScaleX(), scale);
    EXPECT_FLOAT_EQ(table->getScaleY(), 1);
    const eng::Vec2 centre = layer->getTableCentre();
    EXPECT_EQ(centre, table->getBoundingBox().center());
    auto* cake = eng::refCast<CandyChangeItem>(screens::childAtZ(layer, 4));
    ASSERT_NE(cake, nullptr);
    // 512 and 178 are half of the 1024 x 356 table picture, so the cake's place is counted from
    // the unstretched table's lower left corner: 3.5 right of the centre and 221.5 above it. The
    // sideways stretch of the table does not scale this offset.
    EXPECT_NEAR(cake->getPositionX(), centre.x + 515.5f - 512, 1e-3);
    EXPECT_NEAR(cake->getPositionY(), centre.y + 399.5f - 178, 1e-3);
    auto* princess = childOf<CandyModel>(layer);
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->getModelIndex(), 3);
    EXPECT_EQ(princess->getPosition(), namespaceWK::WKVisibleRect::getPointOfSceneRightUp() + eng::Vec2(-180, -20));
    std::vector<eng::Vec2> sweets;
    for (eng::Node* child : layer->getChildren())
        if (eng::refCast<CandyChangeItem>(child)) sweets.push_back(child->getPosition());
    ASSERT_EQ(sweets.size(), 3u);
    EXPECT_FLOAT_EQ(sweets[2].y, namespaceWK::WKVisibleRect::getOriginalPoint().y + centre.y)
        << "the visible bottom and the table's centre both count";
    screens::layOut({1024, 768});
}

// Pinwheel rates after taps, with the first rate drawn from `draw` (rate draw % 5 + 1).
struct Spin {
    const char* name;
    std::uint32_t draw;
    int taps;
    float rate;
};
// The test framework finds this overload through the type's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const Spin& s, std::ostream* out) { *out << s.name; }

class PinwheelTaps : public CandyPlayLayerTest, public ::testing::WithParamInterface<Spin> {};

TEST_P(PinwheelTaps, TheFirstTapDrawsTheRateAndLaterOnesAddHalfUpToFive) {
    const Spin& c = GetParam();
    // One draw is enough for several taps, since later taps add 0.5 to the rate instead of
    // drawing. Draw 2 gives 2 % 5 + 1 = 3 and a second tap 3.5; draw 3 gives 4, then 4.5, then 5.
    Random::instance().queue(Random::Stream::Unsigned32, {c.draw});
    KiteLayer* kite = KiteLayer::create();
    stage.show(kite);
    EXPECT_EQ(kite->getRate(), 0);
    for (int tap = 0; tap < c.taps; ++tap) stage.engine.tap(screens::centreOf(kite));
    EXPECT_FLOAT_EQ(kite->getRate(), c.rate);
    EXPECT_TRUE(kite->isSlowingDown());
}

INSTANTIATE_TEST_SUITE_P(Rates, PinwheelTaps,
                         ::testing::Values(Spin{"first_tap_one", 0, 1, 1}, Spin{"first_tap_five", 9, 1, 5},
                                           Spin{"second_tap_half_more", 2, 2, 3.5f},
                                           Spin{"capped_at_five", 3, 3, 5}));

// Draw 0 gives rate 1, and the timer takes off 0.1 every 0.5 s. At 4.9 s nine steps have left 0.1,
// and at 5.1 s the tenth has run. The rate is compared with exactly 0, so no rounding remainder
// may survive, and the timer must have unscheduled itself.
TEST_F(CandyPlayLayerTest, FromOneTurnASecondThePinwheelStopsAfterTenSteps) {
    Random::instance().queue(Random::Stream::Unsigned32, {0});
    KiteLayer* kite = KiteLayer::create();
    stage.show(kite);
    stage.engine.tap(screens::centreOf(kite));
    stage.engine.advance(10 * 0.5 - 0.1);
    EXPECT_GT(kite->getRate(), 0) << "nine steps leave a tenth";
    stage.engine.advance(0.2);
    EXPECT_EQ(kite->getRate(), 0);
    EXPECT_FALSE(kite->isScheduled("updateSpeed"));
}

TEST_F(CandyPlayLayerTest, OnePinwheelSlowDownTimerHoweverManyTaps) {
    // The second draw waits for the tap after the full stop: the tap in between adds 0.5 and must
    // leave the queue alone, or the last rate would not be 2 + 1 = 3.
    Random::instance().queue(Random::Stream::Unsigned32, {0, 2});
    KiteLayer* kite = KiteLayer::create();
    stage.show(kite);
    stage.engine.tap(screens::centreOf(kite));
    // Tapping halfway through an interval tells the cases apart. The step due at 0.5 s must still
    // come, giving 1.4; a timer restarted by the tap would not have fired yet and would leave 1.5.
    stage.engine.advance(0.25);
    stage.engine.tap(screens::centreOf(kite));
    EXPECT_FLOAT_EQ(kite->getRate(), 1.5f);
    stage.engine.advance(0.25);
    EXPECT_NEAR(kite->getRate(), 1.4f, 1e-6) << "one timer, one step every 0.5 s";
    // From 1.4 the wheel needs 14 more steps. After 6.9 s thirteen have run and 0.1 remains; the
    // next 0.2 s brings the last.
    stage.engine.advance(14 * 0.5 - 0.1);
    EXPECT_GT(kite->getRate(), 0);
    stage.engine.advance(0.2);
    EXPECT_EQ(kite->getRate(), 0);
    EXPECT_FALSE(kite->isSlowingDown());
    EXPECT_FALSE(kite->isScheduled("updateSpeed"));
    stage.engine.tap(screens::centreOf(kite));
    EXPECT_FLOAT_EQ(kite->getRate(), 3) << "the next tap draws again";
    EXPECT_TRUE(kite->isScheduled("updateSpeed"));
}

struct Steps {
    const char* name;
    int count;
    std::vector<int> pictures;  // shown after each tap
};
void PrintTo(const Steps& s, std::ostream* out) { *out << s.name; }

// The picture number wraps to 1 after the last one. With a single picture a tap changes nothing
// visible but still plays its sound, which is why the sound count equals the number of taps.
class SweetSteps : public CandyPlayLayerTest, public ::testing::WithParamInterface<Steps> {};

TEST_P(SweetSteps, EachTapShowsTheNextNumberedPicture) {
    const Steps& c = GetParam();
    CandyChangeItem* item = CandyChangeItem::createWithPath("17candy_table/cake_", c.count);
    ASSERT_NE(item, nullptr);
    item->setPosition({300, 300});
    stage.show(item);
    EXPECT_TRUE(screens::showing(item, "17candy_table/cake_1.png"));
    for (int picture : c.pictures) {
        stage.engine.tap(screens::centreOf(item));
        EXPECT_TRUE(screens::showing(item, "17candy_table/cake_" + std::to_string(picture) + ".png")) << picture;
    }
    EXPECT_EQ(stage.effectsPlayed("sound/tap.mp3"), static_cast<int>(c.pictures.size()));
}

INSTANTIATE_TEST_SUITE_P(Counts, SweetSteps,
                         ::testing::Values(Steps{"three", 3, {2, 3, 1}}, Steps{"two", 2, {2, 1}},
                                           Steps{"one", 1, {1, 1}}));

TEST_F(CandyPlayLayerTest, ASweetWithoutItsFirstPictureIsNotMade) {
    EXPECT_EQ(CandyChangeItem::createWithPath("17candy_table/none_", 2), nullptr);
}

TEST_F(CandyPlayLayerTest, ThePrincessEatsForAThirdOfASecondAndBlinksOnHerOwnTimer) {
    Random::instance().queue(Random::Stream::Unsigned32, {7});
    CandyModel* princess = CandyModel::createWithIndex(2);
    stage.show(princess);
    EXPECT_DOUBLE_EQ(princess->getBlinkInterval(), 2.7);
    const std::string stem = "10eat_barbecue/model/2/model_2";
    // The queued 7 fixes the blink interval at 2.7 s, and one more frame lands inside the blink,
    // so the tap below interrupts closed eyes.
    stage.engine.advance(2.7 + 1 / 60.0);
    EXPECT_TRUE(screens::showing(princess->getFaceSprite(), stem + "_close_eye.png"));
    const eng::Vec2 face = screens::centreOf(princess);
    stage.engine.tap(face);
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 1);
    stage.engine.step();
    EXPECT_TRUE(screens::showing(princess->getFaceSprite(), stem + "_eat_1.png")) << "the blink was cut";
    stage.engine.advance(0.25);
    stage.engine.tap(face);
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 1) << "taken no tap while eating";
    // With the frame stepped after the tap this makes about 0.37 s, just past the third of a
    // second that eating lasts; the refused tap came at about 0.27 s.
    stage.engine.advance(0.1);
    EXPECT_TRUE(screens::showing(princess->getFaceSprite(), stem + "_common.png"));
    stage.engine.tap(face);
    EXPECT_EQ(stage.effectsPlayed("sound/eating.mp3"), 2) << "the same eating runs again";
}

}  // namespace
