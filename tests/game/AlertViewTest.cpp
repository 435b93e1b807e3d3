/*
 * Opens an AlertViewLayer over a bare layer, answers it with taps or the back key, and checks
 * which index reaches the callback and when. Index 0 means yes and 1 means no. The callback stores
 * each answer together with whether the dialog was still a child of the host, which lets the tests
 * tell the order of answering and removal. Tests advance the engine past the pop-in before tapping
 * a button and past the shrink before expecting an answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneStage.h"
#include "Utils/AlertViewLayer.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "sprite/Sprite.h"
#include "text/TrueTypeLabel.h"
#include "ui/PushButton.h"

namespace {

// The dialog picture (560 x 340) at the centre of 1024 x 768: its lower-left corner is (232, 214).
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};
// Both buttons sit 80 above the picture's lower edge, so this is (647, 294) on the screen and yes
// is (387, 294).
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};
// The picture spans x 232 to 792 and y 214 to 554, so this point lies on the veil, clear of the
// picture.
constexpr eng::Vec2 kOutside{100, 100};

// One call of the callback. stillInPlace has to be recorded during the call, because the dialog is
// gone by the time a test reads it.
struct Answer {
    AlertViewLayer* dialog;
    int index;
    bool stillInPlace;
};

class AlertViewTest : public ::testing::Test {
protected:
    AlertViewTest() {
        host = eng::Layer::create();
        stage.show(host);
        auto* floor = eng::TouchListener::create();
        // Counts the touch and claims it in one expression: the incremented count is above zero,
        // so the result is true. A count of 0 at the end of a test shows that the dialog let
        // nothing through.
        floor->onBegan = [this](eng::Touch*, eng::TouchEvent*) { return ++floorTouches > 0; };
        eng::Director::instance().getEventDispatcher()->addListenerWithFixedPriority(floor, 1);
    }

    // Tag 7 is what the callback and dialogShown look the dialog up by, so only one dialog should
    // be open at a time. The one-button choice is made before the dialog joins the host.
    AlertViewLayer* open(bool oneButton = false) {
        AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle(
            [this](AlertViewLayer* answered, int index) {
                answers.push_back({answered, index, host->getChildByTag(7) == answered});
            },
            "Do you want to start over?");
        dialog->setisOneButton(oneButton);
        host->addChild(dialog, 102, 7);
        return dialog;
    }
    bool dialogShown() const { return host->getChildByTag(7) != nullptr; }

    stage::SceneStage stage;
    eng::Layer* host = nullptr;
    int floorTouches = 0;
    std::vector<Answer> answers;
};

// Finds the title by type among the picture's children and gives the first label, or null if there
// is none, so callers check it before use.
eng::TrueTypeLabel* titleOf(AlertViewLayer* dialog) {
    for (eng::Node* child : dialog->getDialogPicture()->getChildren())
        if (auto* label = eng::refCast<eng::TrueTypeLabel>(child)) return label;
    return nullptr;
}

// The first group of checks runs before any frame has passed, when the picture is at scale 0 and
// the yes button is disabled. After 0.32 s the picture is at full size and both buttons work.
TEST_F(AlertViewTest, OpensAsAVeilWithAPictureGrowingFromNothing) {
    AlertViewLayer* dialog = open();
    eng::TrueTypeLabel* title = titleOf(dialog);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Do you want to start over?");
    EXPECT_EQ(title->getFontSize(), 40);
    EXPECT_EQ(title->getContentSize(), eng::Size(500, 240));
    EXPECT_EQ(title->getPosition(), eng::Vec2(280, 200));
    EXPECT_EQ(title->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getHorizontalAlignment(), eng::TextHAlignment::Center);
    EXPECT_EQ(title->getVerticalAlignment(), eng::TextVAlignment::Center);
    EXPECT_EQ(dialog->getOpacity(), 127);
    EXPECT_EQ(dialog->getColor(), eng::Color3B::black());
    EXPECT_EQ(dialog->getDialogPicture()->getScale(), 0.0f);
    EXPECT_FALSE(dialog->getYesButton()->isEnabled());
    EXPECT_EQ(dialog->getYesButton()->getTag(), AlertViewLayer::kYesTag);
    EXPECT_EQ(dialog->getNoButton()->getTag(), AlertViewLayer::kNoTag);
    EXPECT_TRUE(dialog->getYesButton()->getZoomOnTouchDown()) << "the dialog's buttons keep their press zoom";
    EXPECT_TRUE(dialog->getNoButton()->getZoomOnTouchDown());
    stage.engine.advance(0.32);
    EXPECT_FLOAT_EQ(dialog->getDialogPicture()->getScale(), 1.0f);
    EXPECT_TRUE(dialog->getYesButton()->isEnabled());
    EXPECT_TRUE(dialog->getNoButton()->isEnabled());
}

// The answer must arrive between 0.27 s and 0.32 s after the input: the checks on either side of
// the last short advance pin it down. Inside the callback the dialog is still the host's child,
// and afterwards it is not.
TEST_F(AlertViewTest, AnswersOnceAtTheEndOfTheShrinkThenRemovesItself) {
    struct Case {
        const char* how;
        void (*answer)(kit::EngineHarness&);
        int index;
    };
    const Case cases[] = {
        {"yes", [](kit::EngineHarness& e) { e.tap(kYes); }, 0},
        {"no", [](kit::EngineHarness& e) { e.tap(kNo); }, 1},
        {"back key", [](kit::EngineHarness& e) { e.backKey(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The three cases share one fixture, so the previous case's answer is dropped before the
        // count is checked again.
        answers.clear();
        AlertViewLayer* dialog = open();
        stage.engine.advance(0.35);
        c.answer(stage.engine);
        stage.engine.advance(0.27);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(dialogShown());
        stage.engine.advance(0.05);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].dialog, dialog);
        EXPECT_EQ(answers[0].index, c.index);
        EXPECT_TRUE(answers[0].stillInPlace) << "the owner sees its dialog inside the callback";
        EXPECT_FALSE(dialogShown());
    }
    EXPECT_EQ(floorTouches, 0);
}

// At 0.1 s the picture is still growing. The back key does not wait for that to end, unlike a tap
// on yes, which is ignored during the pop-in.
TEST_F(AlertViewTest, BackKeyAnswersNoDuringThePopIn) {
    open();
    stage.engine.advance(0.1);
    stage.engine.backKey();
    stage.engine.advance(0.35);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 1);
}

TEST_F(AlertViewTest, ASecondAnswerDuringTheShrinkIsLost) {
    struct Case {
        const char* how;
        void (*first)(kit::EngineHarness&);
        int index;
    };
    const Case cases[] = {
        {"yes then back", [](kit::EngineHarness& e) { e.tap(kYes); }, 0},
        {"back twice", [](kit::EngineHarness& e) { e.backKey(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        answers.clear();
        open();
        stage.engine.advance(0.35);
        c.first(stage.engine);
        // The second answer comes 0.1 s into the shrink, before the first has been reported. The
        // long advance that follows gives a wrongly accepted second one time to show up.
        stage.engine.advance(0.1);
        stage.engine.backKey();
        stage.engine.advance(1.0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].index, c.index);
    }
}

// Two catchers lie under the dialog: a push button exactly where the outside tap lands, and the
// fixture's floor listener. Neither may notice a touch, and the early tap on yes may not answer
// either.
TEST_F(AlertViewTest, SwallowsEveryTouchAndDisabledButtonsIgnoreThem) {
    eng::PushButton* below = eng::PushButton::create(eng::Sprite::create("ui/yes.png"), nullptr, nullptr);
    int belowPresses = 0;
    below->setHandler(eng::PushButton::Event::ReleasedInside, [&](eng::Ref*, eng::PushButton::Event) { ++belowPresses; });
    below->setPosition(kOutside);
    host->addChild(below);
    open();
    stage.engine.tap(kYes);  // during the pop-in
    stage.engine.advance(0.35);
    stage.engine.tap(kOutside);
    stage.engine.advance(1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(belowPresses, 0);
    EXPECT_EQ(floorTouches, 0);
}

TEST_F(AlertViewTest, OneButtonModeCentresYesAndStillAnswersNoToTheBackKey) {
    AlertViewLayer* dialog = open(true);
    // The button layout is checked after one frame has run, not straight after the dialog is
    // added.
    stage.engine.step();
    EXPECT_EQ(dialog->getNoButton(), nullptr);
    EXPECT_EQ(dialog->getYesButton()->getPosition(), eng::Vec2(280, 80));
    stage.engine.advance(0.35);
    stage.engine.tap(kNo);
    stage.engine.advance(0.4);
    EXPECT_TRUE(answers.empty()) << "no 'no' button any more";
    // Yes has moved to x 280 in the 560 wide picture, its middle, which is (512, 294) on the
    // screen.
    stage.engine.tap({232 + 280, 214 + 80});
    stage.engine.advance(0.4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 0);

    answers.clear();
    open(true);
    // There is no wait here, so the back key also has to work before the dialog's first frame, and
    // it reports no although that button does not exist.
    stage.engine.backKey();
    stage.engine.advance(0.4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 1);
}

// Setting a callback replaces the one given at creation instead of adding to it, so the fixture's
// list stays empty.
TEST_F(AlertViewTest, AReplacedCallbackGetsTheAnswerInstead) {
    AlertViewLayer* dialog = open();
    std::vector<int> replaced;
    dialog->setAlertViewCallBack([&](AlertViewLayer*, int index) { replaced.push_back(index); });
    stage.engine.advance(0.35);
    stage.engine.tap(kNo);
    stage.engine.advance(0.4);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(replaced, std::vector<int>{1});
}

TEST_F(AlertViewTest, ClosesWithoutACallback) {
    // The delegate is an empty function, so the dialog must close itself without calling it. It is
    // added with tag 7 by hand because open always passes a callback.
    AlertViewLayer* dialog = AlertViewLayer::createWithDelegateAndTitle({}, "Are you sure you want to quit the game?");
    host->addChild(dialog, 110, 7);
    EXPECT_EQ(dialog->getTitle(), "Are you sure you want to quit the game?");
    stage.engine.backKey();
    stage.engine.advance(0.4);
    EXPECT_FALSE(dialogShown());
}

}  // namespace
