/*
 * Sends simulated taps, drags, tilts, keys and named events into the engine and checks which
 * listeners hear them and in what order. The touch tests place sized nodes in a running scene, and
 * their listeners append each call to one shared log. Comparing the whole log makes a missing,
 * extra or misplaced call fail the test. The layer, key and custom event tests keep counters or
 * lists of their own instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/Director.h"
#include "input/AccelerationListener.h"
#include "input/CustomListener.h"
#include "input/EventDispatcher.h"
#include "input/KeyboardListener.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "kit/EngineHarness.h"
#include "node/Layer.h"
#include "node/Scene.h"

namespace {

using namespace eng;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    EventDispatcher* dispatcher() { return Director::instance().getEventDispatcher(); }

    // The area's origin is in the parent's coordinates, and z ranks the node among its siblings
    // only.
    Node* box(Node* parent, Rect area, int z) {
        Node* node = Node::create();
        node->setContentSize(area.size);
        node->setPosition(area.origin);
        parent->addChild(node, z);
        return node;
    }
    // Claims touches inside the node's content (or every touch when `everywhere`), logging each call.
    TouchListener* listen(Node* node, const std::string& name, bool swallow, bool everywhere = false) {
        auto* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // The node and name are copied because the handler runs long after this call returns. The
        // node is held as a bare pointer, so it must outlive the last touch that reaches the
        // listener.
        listener->onBegan = [=, this](Touch* touch, TouchEvent*) {
            // Converting first lets the test work at any nesting: a tap at (120, 120) on a box at
            // (100, 100) becomes (20, 20), inside its 50 x 50.
            Vec2 local = node->convertToNodeSpace(touch->getLocation());
            Size size = node->getContentSize();
            bool inside = Rect(0, 0, size.width, size.height).containsPoint(local);
            // Refusals are logged too, so a test can tell a listener that was asked and declined
            // from one that was never asked.
            log.push_back(name + (everywhere || inside ? " began" : " refused"));
            return everywhere || inside;
        };
        listener->onMoved = [=, this](Touch*, TouchEvent*) { log.push_back(name + " moved"); };
        listener->onEnded = [=, this](Touch*, TouchEvent*) { log.push_back(name + " ended"); };
        listener->onCancelled = [=, this](Touch*, TouchEvent*) { log.push_back(name + " cancelled"); };
        dispatcher()->addListenerWithNode(listener, node);
        return listener;
    }

    // Declared before the harness, so it is destroyed after it; the handlers write here through
    // the captured fixture.
    std::vector<std::string> log;
    kit::EngineHarness harness;
    Scene* scene = nullptr;
};

using Log = std::vector<std::string>;

// The button's z of 0 counts only inside the dialog, so it is asked before its parent. At (500,
// 500) it refuses, the dialog claims the touch, and the layer below is never asked.
TEST_F(InputTest, ButtonOnASwallowingDialogGetsTheTapAndTheDialogSwallowsTheRest) {
    Node* dialog = box(scene, {0, 0, 1024, 768}, 102);
    Node* button = box(dialog, {100, 100, 50, 50}, 0);
    Node* below = box(scene, {0, 0, 1024, 768}, 1);
    listen(dialog, "dialog", true, true);
    listen(button, "button", true);
    listen(below, "below", false, true);
    harness.tap({120, 120});
    EXPECT_EQ(log, (Log{"button began", "button ended"}));
    log.clear();
    harness.tap({500, 500});
    EXPECT_EQ(log, (Log{"button refused", "dialog began", "dialog ended"}));
}

TEST_F(InputTest, OverlayBlocksLowerButtonsUntilZOrderChanges) {
    Node* button = box(scene, {100, 100, 50, 50}, 100);
    Node* overlay = box(scene, {0, 0, 1024, 768}, 101);
    listen(button, "button", true);
    listen(overlay, "overlay", true, true);
    harness.tap({120, 120});
    EXPECT_EQ(log, (Log{"overlay began", "overlay ended"}));
    log.clear();
    // Raised from 100 to 102, above the overlay's 101, after both listeners were added: the next
    // tap must follow the new order without registering again.
    button->setLocalZOrder(102);
    harness.tap({120, 120});
    EXPECT_EQ(log, (Log{"button began", "button ended"}));
}

// No listener here swallows, so back and last both claim the one touch and then hear its move and
// end in the order they were asked.
TEST_F(InputTest, RefusedBeganPassesOnAndMovesAndEndsGoOnlyToTheClaimer) {
    Node* front = box(scene, {0, 0, 10, 10}, 2);
    Node* back = box(scene, {0, 0, 1024, 768}, 1);
    Node* last = box(scene, {0, 0, 1024, 768}, 0);
    listen(front, "front", false);
    listen(back, "back", false, true);
    listen(last, "last", false);
    harness.touchBegan({500, 500});
    harness.touchMoved({510, 500});
    harness.touchEnded({510, 500});
    EXPECT_EQ(log, (Log{"front refused", "back began", "last began", "back moved", "last moved", "back ended",
                        "last ended"}));
}

TEST_F(InputTest, EveryTouchIdIsHandledOnItsOwnAndCancelReachesTheClaimers) {
    Node* area = box(scene, {0, 0, 1024, 768}, 0);
    listen(area, "area", true, true);
    harness.touchBegan({10, 10}, 1);
    harness.touchBegan({20, 20}, 2);
    harness.touchEnded({20, 20}, 2);
    harness.touchCancelled({10, 10}, 1);
    // Touch 1 was cancelled just before, so this move has no claimer left and must add nothing to
    // the log.
    harness.touchMoved({10, 10}, 1);
    EXPECT_EQ(log, (Log{"area began", "area began", "area ended", "area cancelled"}));
}

TEST_F(InputTest, ListenersOfAPausedOrNotRunningNodeGetNothing) {
    Layer* figure = Layer::create();
    scene->addChild(figure);
    Node* kid = box(figure, {0, 0, 100, 100}, 1);
    listen(figure, "figure", false, true);
    listen(kid, "kid", false, true);
    // Pausing the parent silences its own listener but not the child's.
    figure->pause();
    harness.tap({50, 50});
    EXPECT_EQ(log, (Log{"kid began", "kid ended"}));
    log.clear();
    figure->resume();
    // Never added to the scene, so its listener stays silent although it would claim every touch.
    Node* offstage = Node::create();
    offstage->setContentSize({1024, 768});
    listen(offstage, "offstage", false, true);
    harness.tap({50, 50});
    EXPECT_EQ(log, (Log{"kid began", "figure began", "kid ended", "figure ended"}));
}

TEST_F(InputTest, HandlerMayRemoveItsOwnNodeAndAnotherListener) {
    Node* front = box(scene, {0, 0, 1024, 768}, 2);
    Node* back = box(scene, {0, 0, 1024, 768}, 1);
    TouchListener* backListener = listen(back, "back", false, true);
    auto* killer = TouchListener::create();
    killer->onBegan = [&](Touch*, TouchEvent*) {
        // The back listener goes while the touch that would reach it next is still being
        // dispatched, so it must be skipped in this very tap.
        dispatcher()->removeListener(backListener);
        front->removeFromParent();
        back->removeFromParent();
        return true;
    };
    dispatcher()->addListenerWithNode(killer, front);
    harness.tap({5, 5});
    // Both nodes have left the scene by now, so the killer must not run again on its captured
    // pointers.
    harness.tap({5, 5});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(InputTest, LayerTouchModeAndTiltFollowTheLayersSwitches) {
    struct Pad : Layer {
        bool onTouchBegan(Touch*, TouchEvent*) override { return ++began > 0; }
        void onTouchEnded(Touch*, TouchEvent*) override { ++ended; }
        void onAcceleration(const Acceleration& a) override { readings.push_back(a.x); }
        int began = 0, ended = 0;
        std::vector<double> readings;
    };
    // Built by hand because the inherited create() would make a plain Layer without these
    // overrides.
    auto* pad = new Pad();
    pad->init();
    pad->autorelease();
    scene->addChild(pad);
    // Both switches are still off, so neither this tap nor the 0.1 tilt may be counted.
    harness.tap({1, 1});
    harness.tilt(0.1, 0, -1);
    pad->setTouchEnabled(true);
    pad->setAccelerometerEnabled(true);
    harness.tap({1, 1});
    harness.tilt(0.2, 0, -1);
    pad->pause();
    harness.tilt(0.3, 0, -1);
    EXPECT_EQ(pad->began, 1);
    EXPECT_EQ(pad->ended, 1);
    EXPECT_EQ(pad->readings, std::vector<double>{0.2});
    // Switched off before resuming, so the last tap is refused by the switch and not by the pause.
    pad->setTouchEnabled(false);
    pad->resume();
    harness.tap({1, 1});
    EXPECT_EQ(pad->began, 1);
}

TEST_F(InputTest, BackKeyIsOneReleasedEventWithCodeSixInFixedPriorityOrder) {
    std::vector<std::string> keys;
    // Registered out of order on purpose: the handlers must run from the lowest priority up, -1,
    // 1, 2.
    for (int priority : {2, -1, 1}) {
        auto* listener = KeyboardListener::create();
        // Any press delivered would put an extra entry in the list and break the comparison below.
        listener->onPressed = [&keys](int) { keys.push_back("pressed"); };
        // The priority is copied since the loop variable is gone when the key arrives; the list is
        // shared by all three.
        listener->onReleased = [&keys, priority](int code) {
            keys.push_back(std::to_string(priority) + ":" + std::to_string(code));
        };
        dispatcher()->addListenerWithFixedPriority(listener, priority);
    }
    harness.backKey();
    EXPECT_EQ(keys, (std::vector<std::string>{"-1:6", "1:6", "2:6"}));
}

TEST_F(InputTest, CustomEventsReachListenersOfThatName) {
    int heard = 0;
    dispatcher()->addListenerWithFixedPriority(CustomListener::create("LightOnOff", [&](void*) { ++heard; }), 1);
    // A different name must leave the count at 0, so the final 1 comes from the matching event
    // alone.
    dispatcher()->dispatchCustomEvent("other");
    dispatcher()->dispatchCustomEvent("LightOnOff");
    EXPECT_EQ(heard, 1);
}

}  // namespace
