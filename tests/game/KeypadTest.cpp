/*
 * Checks which layer receives the back key. Layers are registered with KeypadDispatchCenter while
 * they are on the screen, and the centre gives a press to the newest one, whether or not that
 * layer does anything with it. The tests add BackProbe layers to a running scene, send keys
 * through the harness and compare the call counts. Whatever a test registers must be gone once the
 * director is reset, which the fixture's destructor checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/KeypadBaseLayer.h"
#include "Utils/KeypadDispatchCenter.h"
#include "director/Director.h"
#include "input/InputEvent.h"
#include "input/KeyboardListener.h"
#include "kit/CapturedLog.h"
#include "kit/EngineHarness.h"

namespace {

using eng::Director;

// A scene layer that counts its back keys; `keepsDefault` leaves the empty default in place.
class BackProbe : public KeypadBaseLayer {
public:
    static BackProbe* create(bool keepsDefault = false) {
        auto* probe = new BackProbe(keepsDefault);
        probe->init();
        probe->autorelease();
        return probe;
    }
    // onBack runs before the count goes up, so the probe is still used after a callback that may
    // have dropped its last owner. Whoever makes the call must keep it alive until this returns.
    void onKeyBackClicked() override {
        if (keepsDefault) return KeypadBaseLayer::onKeyBackClicked();
        if (onBack) onBack();
        ++calls;
    }
    int calls = 0;
    std::function<void()> onBack;

private:
    explicit BackProbe(bool keepDefault) : keepsDefault(keepDefault) {}
    bool keepsDefault;
};

KeypadDispatchCenter& center() { return *KeypadDispatchCenter::getInstance(); }

class KeypadTest : public ::testing::Test {
protected:
    KeypadTest() {
        // Creates the dispatch centre before the scene runs, even in a test that adds no layer.
        center();
        engine.runScene(scene.get());
    }
    ~KeypadTest() override {
        // The reset takes the scene off the screen, which unregisters its layers, so it has to
        // come before the count.
        Director::instance().reset();
        EXPECT_EQ(center().delegateCount(), 0u) << "a layer stayed registered after leaving the screen";
    }

    // The scene is already running, so adding the probe registers it at once as the newest
    // delegate.
    BackProbe* addProbe(bool keepsDefault = false) {
        BackProbe* probe = BackProbe::create(keepsDefault);
        scene->addChild(probe);
        return probe;
    }

    kit::EngineHarness engine;
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
};

TEST_F(KeypadTest, OnlyTheNewestRegisteredDelegateTakesTheKey) {
    BackProbe* older = addProbe();
    BackProbe* newer = addProbe();
    engine.backKey();
    EXPECT_EQ(newer->calls, 1);
    EXPECT_EQ(older->calls, 0);

    // Leaving the scene unregisters the newer layer and hands the key back to the older one.
    newer->removeFromParent();
    engine.backKey();
    EXPECT_EQ(older->calls, 1);
}

TEST_F(KeypadTest, NewestDelegateWithTheEmptyDefaultStillConsumesTheKey) {
    BackProbe* older = addProbe();
    addProbe(true);
    engine.backKey();
    EXPECT_EQ(older->calls, 0);
}

TEST_F(KeypadTest, ObjectAddedTwiceAndRemovedOnceStaysRegisteredOnce) {
    BackProbe* probe = addProbe();
    // Being on the screen has already registered the probe once, so this is its second
    // registration, and the single removal below takes back just one of the two.
    center().addDelegate(probe);
    center().removeDelegate(probe);
    engine.backKey();
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(center().delegateCount(), 1u);

    center().removeDelegate(probe);  // what leaving the screen does
    center().removeDelegate(probe);  // no longer registered: ignored
    engine.backKey();
    EXPECT_EQ(probe->calls, 1);
    center().addDelegate(probe);  // leaving the screen removes it again
}

TEST_F(KeypadTest, WithoutDelegatesTheKeyOnlyLogs) {
    kit::CapturedLog log;
    engine.backKey();
    EXPECT_TRUE(log.contains("operator() 6 onKeyReleased"));
    EXPECT_TRUE(log.contains("keyBackClicked size:0"));
}

TEST_F(KeypadTest, EachPressWalksOnceWhicheverEdgesTheHostReports) {
    struct Case {
        const char* host;
        std::vector<std::pair<int, bool>> keys;  // code, pressed
        int walks;
    };
    // A release with no press before it counts as a full press, since some hosts report nothing
    // else, while a press and its release together count once. Other key codes do nothing.
    const Case cases[] = {
        {"release only, twice", {{eng::kKeyBack, false}, {eng::kKeyBack, false}}, 2},
        {"press and release", {{eng::kKeyBack, true}, {eng::kKeyBack, false}}, 1},
        {"two presses with releases",
         {{eng::kKeyBack, true}, {eng::kKeyBack, false}, {eng::kKeyBack, true}, {eng::kKeyBack, false}},
         2},
        {"other keys", {{7, true}, {7, false}, {82, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        BackProbe* probe = addProbe();
        for (auto [code, pressed] : c.keys) Director::instance().deliverInput(eng::InputEvent::key(code, pressed));
        EXPECT_EQ(probe->calls, c.walks);
        probe->removeFromParent();
    }
}

TEST_F(KeypadTest, DelegateMayUnregisterItselfAndLoseItsLastOwnerInsideTheCall) {
    BackProbe* older = addProbe();
    eng::RefPtr<BackProbe> probe = BackProbe::create();
    center().addDelegate(probe.get());
    BackProbe* raw = probe.get();
    // Captures the plain pointer, because a counted one would keep the probe alive and spoil the
    // test.
    raw->onBack = [raw] { KeypadDispatchCenter::getInstance()->removeDelegate(raw); };
    probe.reset();  // the list holds the only reference now
    // The first key still belongs to the probe, even though it unregisters during the call; the
    // older layer gets the second.
    engine.backKey();
    EXPECT_EQ(older->calls, 0);
    engine.backKey();
    EXPECT_EQ(older->calls, 1);
}

TEST_F(KeypadTest, NoKeyReachesAnyoneDuringAFadeThenTheIncomingSceneTakesIt) {
    BackProbe* outgoing = addProbe();
    eng::Scene* next = eng::Scene::create();
    BackProbe* incoming = BackProbe::create();
    next->addChild(incoming);
    Director::instance().replaceSceneWithFade(next, 1.0);
    // One step is enough to begin the fade, and the key sent during it must reach neither scene.
    engine.step();
    ASSERT_TRUE(Director::instance().isInTransition());
    engine.backKey();
    EXPECT_EQ(outgoing->calls + incoming->calls, 0);

    // Runs past the one second fade, so the incoming scene is in charge.
    engine.advance(1.1);
    ASSERT_FALSE(Director::instance().isInTransition());
    engine.backKey();
    EXPECT_EQ(incoming->calls, 1);
}

TEST_F(KeypadTest, KeyListenerFollowsARestartedEngine) {
    // The fixture's own reference keeps the scene alive through the reset, so the same scene can
    // be run again, and the key must still find its way to the centre.
    Director::instance().reset();
    Director::instance().runFirstScene(scene.get());
    engine.step();
    BackProbe* probe = addProbe();
    engine.backKey();
    EXPECT_EQ(probe->calls, 1);
}

}  // namespace
