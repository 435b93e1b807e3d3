/*
 * Checks a picture that can be picked up, dragged and released, using small generated pictures and
 * recorded sounds. Touches go in through the engine, and results are read from the item's
 * position, state and content size; the size tells which picture shows, 40 x 40 for the still one
 * and 50 x 30 for the moving one. Without a delegate the item moves itself inside its rectangle,
 * while with one it reports and stays put. The touch-end type then decides whether it remains
 * there or glides back to its start location.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetStage.h"
#include "Utils/MovableItem.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "kit/CapturedLog.h"
#include "node/Scene.h"
#include "render/TextureCache.h"

namespace {

using eng::Vec2;

// Calls of the item's delegate, as "began", "moved", "ended" and "ended-no-touch".
class RecordingDelegate : public MovableItemDelegate {
public:
    // The touch can be null: an item that returns to its start location reports its end without
    // one, so a delegate has to check before using it.
    void movableItemTouchEnded(MovableItem*, eng::TouchEvent*, eng::Touch* touch) override {
        calls.push_back(touch ? "ended" : "ended-no-touch");
    }
    void movableItemTouchBegan(MovableItem*, eng::TouchEvent*, eng::Touch*) override { calls.push_back("began"); }
    void movableItemWillEnterForeground(MovableItem*, eng::TouchEvent*, eng::Touch*) override {
        calls.push_back("foreground");
    }
    void movableItemTouchMoved(MovableItem*, eng::TouchEvent*, eng::Touch*) override { calls.push_back("moved"); }
    std::vector<std::string> calls;
};

// A 40 x 40 item ("still.png", moving picture "moving.png" of 50 x 30) centred at (100, 100) in a
// running scene, free to move in (0, 0)-(200, 200), with recorded sounds.
class MovableItemTest : public ::testing::Test, protected stage::AssetStage {
protected:
    void SetUp() override {
        // ASSERT returns from the function, which SetUp allows because it returns void; a
        // constructor could not use it. On failure the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(gl.ready());
        savePicture("still.png", 40, 40, kit::colors::kGreen);
        savePicture("moving.png", 50, 30, kit::colors::kGreen);
        auto backend = std::make_unique<eng::RecordingBackend>();
        // Taken before the move, which leaves the unique pointer empty. The audio engine owns the
        // backend from then on, and this is a borrowed pointer for reading the recordings.
        audio = backend.get();
        eng::AudioEngine::instance().setBackend(std::move(backend));

        scene = eng::Scene::create();
        item = MovableItem::create("still.png");
        ASSERT_NE(item, nullptr);
        item->setPosition({100, 100});
        item->setMoveRect({0, 0, 200, 200});
        item->setMovingName("moving.png");
        item->setSelectSoundEffect("sound/pick.mp3");
        item->setMovingSoundEffect("sound/drag.mp3");
        scene->addChild(item);
        engine.runScene(scene.get());
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::AudioEngine::instance().shutdown();
    }
    // Picks the item up at its centre and releases it after one move by `delta`.
    void drag(Vec2 delta) {
        // The starting point is fixed, so the item must still be at (100, 100) when a test calls
        // this.
        engine.touchBegan({100, 100});
        engine.touchMoved(Vec2{100, 100} + delta);
        engine.touchEnded(Vec2{100, 100} + delta);
        engine.step();
    }

    eng::RecordingBackend* audio = nullptr;
    eng::RefPtr<eng::Scene> scene;
    MovableItem* item = nullptr;
};

TEST_F(MovableItemTest, WithoutADelegateItFollowsTheFingerInsideItsRectangleOnly) {
    kit::CapturedLog log;
    engine.touchBegan({100, 100});
    EXPECT_EQ(item->getState(), MovableItem::kMoving);
    EXPECT_EQ(item->getContentSize(), (eng::Size{50, 30})) << "the moving picture shows";
    EXPECT_EQ(audio->effectPlayCount("sound/pick.mp3"), 1);

    engine.touchMoved({130, 110});
    EXPECT_EQ(item->getPosition(), (Vec2{130, 110}));
    // The step is (90, 0), which would put the item at x = 220, beyond 200. The whole step is
    // dropped rather than cut off at the edge.
    engine.touchMoved({220, 110});  // its centre would leave the rectangle
    EXPECT_EQ(item->getPosition(), (Vec2{130, 110}));
    EXPECT_TRUE(log.contains("out of movable range"));
    // Measured from the finger's last place, (220, 110), the step is (10, 10). The item goes to
    // (140, 120) and from now on trails the finger by 90 points.
    engine.touchMoved({230, 120});  // only the delta counts: back inside
    EXPECT_EQ(item->getPosition(), (Vec2{140, 120}));
    EXPECT_EQ(audio->effectPlayCount("sound/drag.mp3"), 1) << "the moving sound starts once";
    EXPECT_EQ(audio->playingLoops(), std::vector<std::string>{"sound/drag.mp3"});

    engine.touchEnded({230, 120});
    EXPECT_TRUE(audio->playingLoops().empty());
    EXPECT_EQ(item->getState(), MovableItem::kMoving) << "release type 0 leaves the moving picture";
    EXPECT_EQ(item->getContentSize(), (eng::Size{50, 30}));
}

TEST_F(MovableItemTest, ADelegateIsToldAndTheItemNeverMovesItself) {
    RecordingDelegate delegate;
    item->setMovableItemDelegate(&delegate);
    drag({30, 10});
    // The finger moved by (30, 10), yet the item did not: once a delegate is set, placing the item
    // is the delegate's job.
    EXPECT_EQ(item->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(MovableItemTest, TypeTwoGlidesBackInAFifthOfASecond) {
    RecordingDelegate delegate;
    item->setMovableItemDelegate(&delegate);
    item->setTouchEndHandleType(MovableItem::kBackToStart);
    item->setStartLocation({20, 30});
    kit::CapturedLog log;
    drag({30, 10});
    EXPECT_EQ(item->getState(), MovableItem::kGoingBack);
    // The release has already started the return, so this is the second call. It adds another
    // entry line to the log but must not start a second glide.
    item->backToStartLocation();
    EXPECT_EQ(log.count("MovableItem::backToStartLocation in. state:"), 2);
    EXPECT_EQ(log.count("MovableItem::backToStartLocation start"), 1) << "a second call only logs";

    // The glide takes 0.2 s: after 0.1 s the item is still on its way, and after 0.25 s it has
    // arrived.
    engine.advance(0.1);
    EXPECT_NE(item->getPosition(), (Vec2{20, 30}));
    engine.advance(0.15);
    EXPECT_EQ(item->getPosition(), (Vec2{20, 30}));
    EXPECT_EQ(item->getState(), MovableItem::kAtRest);
    EXPECT_EQ(item->getContentSize(), (eng::Size{40, 40})) << "the still picture is back";
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "moved", "ended-no-touch"}));
}

TEST_F(MovableItemTest, ANegativeStartXEndsTheReturnAtOnceWhereTheItemIs) {
    item->setTouchEndHandleType(MovableItem::kBackToStart);
    // A start x below 0 leaves nowhere to glide to, so the item goes to rest where it was dropped,
    // at (130, 110).
    item->setStartLocation({-5, 30});
    drag({30, 10});
    engine.step();
    EXPECT_EQ(item->getState(), MovableItem::kAtRest);
    EXPECT_EQ(item->getPosition(), (Vec2{130, 110}));
}

TEST_F(MovableItemTest, ATouchOutsideIsRefusedButStopsARunningReturn) {
    item->setTouchEndHandleType(MovableItem::kBackToStart);
    item->setStartLocation({20, 30});
    item->setPosition({150, 150});
    engine.touchBegan({150, 150});
    // Released without a move, the item sets out from (150, 150) towards (20, 30), and the
    // position read 0.1 s later is somewhere in between.
    engine.touchEnded({150, 150});
    engine.advance(0.1);
    Vec2 stopped = item->getPosition();
    int floorTouches = 0;
    auto* floor = eng::TouchListener::create();
    // The expression counts the touch and, being true, claims it. The listener is added after the
    // first touch, so the count covers just the one at (500, 500).
    floor->onBegan = [&floorTouches](eng::Touch*, eng::TouchEvent*) { return ++floorTouches > 0; };
    eng::Director::instance().getEventDispatcher()->addListenerWithFixedPriority(floor, 1);

    engine.touchBegan({500, 500});
    engine.advance(0.2);
    EXPECT_EQ(floorTouches, 1) << "the touch was not claimed";
    // The 0.2 s would have been enough to finish the glide, so an unchanged position proves that
    // it was halted. The state still says kGoingBack, so that value does not mean the item is
    // moving.
    EXPECT_EQ(item->getPosition(), stopped);
    EXPECT_EQ(item->getState(), MovableItem::kGoingBack);
}

TEST_F(MovableItemTest, SwitchedOffItIgnoresTouchesAndSwitchedOnItMovesAgain) {
    EXPECT_TRUE(item->isTouchable());
    item->setTouchable(false);
    drag({30, 10});
    EXPECT_EQ(item->getState(), MovableItem::kAtRest);
    // The missing sound shows that the touch was refused at the press, not merely that the moves
    // were ignored.
    EXPECT_EQ(audio->effectPlayCount("sound/pick.mp3"), 0);
    item->setTouchable(true);
    drag({30, 10});
    EXPECT_EQ(item->getPosition(), (Vec2{130, 110}));
}

TEST_F(MovableItemTest, PicturesThatCannotBeLoadedGiveNoItem) {
    kit::CapturedLog log;
    // Both ways of making an item answer an unusable picture with null, so callers have to check
    // before adding the result to a scene.
    EXPECT_EQ(MovableItem::create("missing.png"), nullptr);
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_EQ(MovableItem::createWithTexture(nullptr), nullptr);
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage("still.png");
    MovableItem* made = MovableItem::createWithTexture(texture);
    ASSERT_NE(made, nullptr);
    made->setStillName("moving.png");
    EXPECT_EQ(made->getContentSize(), (eng::Size{50, 30})) << "at rest a new still picture shows at once";
}

}  // namespace
