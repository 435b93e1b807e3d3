/*
 * Enters the hub from a simulated map, taps fixed points on it and checks which screen follows,
 * which of the keys bbq1 and bbq2 gets stored and whether the frying loop goes on. A typical run
 * stores the keys, enters, waits out the instruction picture, taps, and lets the fade finish
 * before it asks for the running screen. The first accepted choice closes the hub to others, so
 * several tests make two choices in a row and look for traces of the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Items/BBQModel.h"
#include "Items/GameController.h"
#include "ParkStage.h"
#include "Scenes/BBQSelectLayer.h"
#include "PlaceholderLayer.h"
#include "kit/CapturedLog.h"
#include "ui/MenuItemSprite.h"

namespace {

using eng::Director;
using eng::UserDefaults;

// Tap points in world coordinates on a 1024 x 768 screen; kPrincess is also the centre expected by
// the layout test.
constexpr eng::Vec2 kGrill{201.5f, 403.5f};
constexpr eng::Vec2 kCook{564, 426};
constexpr eng::Vec2 kPrincess{840.5f, 434.5f};
constexpr eng::Vec2 kHome{1024 - 65, 768 - 65};
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};

// A function and not a constant, because the controller's strip height is read at the time of the
// call. A strip of 90 would put the button at (959, 155).
eng::Vec2 nextButton() { return {1024 - 65, 65 + SingleTon<GameController>::getInstance()->getBottomStripHeight()}; }

// Flushes at once, so that a store reopened afterwards gives these values.
void store(bool grill, bool cook) {
    UserDefaults::instance().setBool("bbq1", grill);
    UserDefaults::instance().setBool("bbq2", cook);
    UserDefaults::instance().flush();
}

class BBQSelectLayerTest : public ::testing::Test {
protected:
    // The hub, entered from a stand-in map as the map does it.
    BBQSelectLayer* enterHub() {
        stage.show(PlaceholderLayer::create("ChooseMapLayer"));
        eng::Scene* scene = BBQSelectLayer::scene();
        Director::instance().replaceSceneWithFade(scene, 1.0);
        // Slightly longer than the 1.0 s fade, so the hub is the running scene when the caller
        // gets it.
        stage.engine.advance(1.1);
        return eng::refCast<BBQSelectLayer>(scene->getChildren()[0]);
    }
    // Past the instruction picture.
    BBQSelectLayer* enterHubAndWait() {
        BBQSelectLayer* hub = enterHub();
        stage.engine.advance(2.7);
        return hub;
    }
    // The hub is left: the next screen has faded in (after the princess's 0.2 s too).
    std::string leftFor() {
        stage.engine.advance(1.4);
        return park::screenOf(Director::instance().getRunningScene());
    }
    bool stored(const char* key) {
        // Reopening first makes the answer come from what was saved. A key that was never written
        // reads as false.
        stage.reopenStore();
        return UserDefaults::instance().getBool(key, false);
    }

    park::ParkStage stage;
};

TEST_F(BBQSelectLayerTest, NextOnlyOnceBothBranchesWereEntered) {
    struct Case {
        bool grill, cook, next;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        store(c.grill, c.cook);
        stage.reopenStore();
        // A new layer for each pair of keys, since the button is decided at creation. It needs no
        // showing.
        BBQSelectLayer* hub = BBQSelectLayer::create();
        EXPECT_EQ(hub->getNextButton() != nullptr, c.next) << "grill " << c.grill << ", cook " << c.cook;
    }
}

TEST_F(BBQSelectLayerTest, LaysOutThePrincessTheGrillAndTheCook) {
    // The controller is shared by the tests, so the choice is made before the hub reads it and set
    // back to 1 at the end.
    SingleTon<GameController>::getInstance()->setSelectModel(3);
    BBQSelectLayer* hub = enterHub();
    BBQModel* princess = nullptr;
    // The cast gives null for children of other types, which leaves the portrait as the one kept.
    for (eng::Node* child : hub->getChildren())
        if (auto* model = eng::refCast<BBQModel>(child)) princess = model;
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->getModelIndex(), 3);
    EXPECT_FALSE(princess->isEatModel());
    EXPECT_EQ(park::centreOf(princess), kPrincess);
    SingleTon<GameController>::getInstance()->setSelectModel(1);
}

TEST_F(BBQSelectLayerTest, AMissingPrincessPictureIsReportedAndTheHubStillOpens) {
    std::filesystem::remove(stage.assets / "7select_barbecue/model_1.png");
    kit::CapturedLog log;
    store(false, false);
    enterHubAndWait();
    EXPECT_TRUE(log.contains("7select_barbecue/model_1.png"));
    // With no portrait to hit, this tap must leave the hub open, so the cook's tap after it
    // decides the screen.
    stage.engine.tap(kPrincess);
    stage.engine.tap(kCook);
    EXPECT_EQ(leftFor(), "BBQWashLayer");
}

TEST_F(BBQSelectLayerTest, EachWayOnWritesItsOwnKeyAndOpensItsScreen) {
    struct Case {
        eng::Vec2 at;
        const char* screen;
        bool grillKey, cookKey;
    };
    for (Case c : {Case{kGrill, "BBQBarbequeLayer", true, false}, Case{kCook, "BBQWashLayer", false, true},
                   Case{kPrincess, "BBQEatGamelayer", false, false}}) {
        // Cleared in each round, or the key written by the round before would pass for this one's.
        store(false, false);
        enterHubAndWait();
        stage.engine.tap(c.at);
        EXPECT_EQ(leftFor(), c.screen);
        EXPECT_EQ(stored("bbq1"), c.grillKey) << c.screen;
        EXPECT_EQ(stored("bbq2"), c.cookKey) << c.screen;
    }
}

TEST_F(BBQSelectLayerTest, NothingCanBeChosenUnderTheInstructionPicture) {
    BBQSelectLayer* hub = enterHub();
    for (eng::Vec2 at : {kGrill, kCook, kPrincess}) stage.engine.tap(at);
    // Longer than the princess's 0.2 s delay, so a choice accepted by mistake would show as a fade
    // by now.
    stage.engine.advance(0.5);
    EXPECT_TRUE(hub->isClickable());
    EXPECT_FALSE(Director::instance().isInTransition());
    // 0.5 + 2.2 makes the 2.7 s after which the hub takes choices.
    stage.engine.advance(2.2);
    stage.engine.tap(kCook);
    EXPECT_FALSE(hub->isClickable());
}

TEST_F(BBQSelectLayerTest, ThePrincessLeavesAfterHerGreyMoment) {
    enterHubAndWait();
    stage.engine.tap(kPrincess);
    // 0.15 s and then 0.25 s lie on either side of the 0.2 s delay.
    stage.engine.advance(0.15);
    EXPECT_FALSE(Director::instance().isInTransition());
    stage.engine.advance(0.1);
    // The fade has only begun, so the check asks for the scene coming in, not the running one.
    EXPECT_EQ(park::screenOf(stage.arriving()), "BBQEatGamelayer");
}

TEST_F(BBQSelectLayerTest, ASecondChoiceWritesNothing) {
    BBQSelectLayer* hub = enterHubAndWait();
    stage.engine.tap(kGrill);
    EXPECT_FALSE(hub->isClickable());
    eng::Node* cook = nullptr;
    // The cook's button is a grandchild of the hub, so the tag is looked up in each child.
    for (eng::Node* child : hub->getChildren())
        if (child->getChildByTag(BBQSelectLayer::kCookTag)) cook = child->getChildByTag(BBQSelectLayer::kCookTag);
    ASSERT_NE(cook, nullptr);
    // Called directly, past any touch handling, so it is the handler itself that must refuse a
    // second choice.
    hub->onbarbequeClicked(cook);
    EXPECT_FALSE(stored("bbq2"));
    EXPECT_TRUE(stored("bbq1"));
}

TEST_F(BBQSelectLayerTest, GrillWithinThePrincessMomentMakesOneSceneChange) {
    kit::CapturedLog log;
    enterHubAndWait();
    stage.engine.tap(kPrincess);
    // One step is well within the princess's 0.2 s, so her scene change is still pending when the
    // grill is tapped.
    stage.engine.step();
    stage.engine.tap(kGrill);
    // Runs past the moment her change was due; had it still been made, it would fall into the
    // grill's fade and be logged.
    stage.engine.advance(0.5);
    EXPECT_EQ(log.count("requested during a fade"), 0);
    EXPECT_EQ(leftFor(), "BBQBarbequeLayer");
}

// Next acts only after its bounce; whatever is accepted first wins and the other writes nothing.
TEST_F(BBQSelectLayerTest, TheFirstAcceptedChoiceWinsOverNextAndNextOverIt) {
    struct Case {
        eng::Vec2 first, second;
        const char* screen;
        bool grillKey, cookKey;
    };
    // The map, which Next opens, needs only its background.
    for (const char* map : {"4map/bg1.jpg", "4map/bg2.jpg"}) stage.addPicture({map, 64, 48, {90, 200, 90, 255}});
    const eng::Vec2 next = nextButton();
    for (Case c : {Case{next, kGrill, "ChooseMapLayer", false, false}, Case{next, kCook, "ChooseMapLayer", false, false},
                   Case{next, kPrincess, "ChooseMapLayer", false, false},
                   Case{kGrill, next, "BBQBarbequeLayer", true, false}}) {
        kit::CapturedLog log;
        // Both keys must be set on entry, because the Next button exists only then.
        store(true, true);
        enterHubAndWait();
        // The keys are read at creation: cleared now, they show what this visit writes.
        store(false, false);
        stage.engine.tap(c.first);
        stage.engine.advance(0.2);
        stage.engine.tap(c.second);
        // Gives Next's bounce time to end before leftFor waits for the fade.
        stage.engine.advance(1.0);
        EXPECT_EQ(leftFor(), c.screen);
        EXPECT_EQ(log.count("requested during a fade"), 0) << c.screen;
        EXPECT_EQ(stored("bbq1"), c.grillKey) << c.screen;
        EXPECT_EQ(stored("bbq2"), c.cookKey) << c.screen;
    }
}

TEST_F(BBQSelectLayerTest, FryingLoopsFromTheEntranceUntilTheHubIsLeft) {
    struct Way {
        const char* name;
        std::function<void(park::ParkStage&)> leave;
    };
    const Way ways[] = {
        {"grill", [](park::ParkStage& s) { s.engine.tap(kGrill); }},
        {"cook", [](park::ParkStage& s) { s.engine.tap(kCook); }},
        {"princess", [](park::ParkStage& s) { s.engine.tap(kPrincess); }},
        {"home", [](park::ParkStage& s) {
             // Home takes two taps: the second comes 0.9 s later, on the point that confirms
             // leaving.
             s.engine.tap(kHome);
             s.engine.advance(0.9);
             s.engine.tap(kYes);
         }},
        {"next", [](park::ParkStage& s) { s.engine.tap(nextButton()); }},
    };
    for (const Way& way : ways) {
        store(true, true);
        enterHub();
        // Checked while the instruction picture is still up. Comparing the whole list also rules
        // out a second loop.
        EXPECT_EQ(stage.audio->playingLoops(), std::vector<std::string>{"sound/fry.m4a"}) << way.name;
        stage.engine.advance(2.7);
        way.leave(stage);
        stage.engine.advance(1.5);
        EXPECT_TRUE(stage.audio->playingLoops().empty()) << way.name;
    }
}

}  // namespace
