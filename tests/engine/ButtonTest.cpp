/*
 * Drives a push button with simulated touches and checks which background shows, how the button is
 * scaled and when its handler runs. ButtonScene puts the button under a parent node on a stage and
 * records the sender of each inside release. A test sends touches through the stage, as a press
 * followed by moves and then a release or a cancel, and reads the outcome from the button and the
 * senders list. Floor listeners beneath the button show whether it let a touch through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiStage.h"
#include "ui/PushButton.h"

namespace {

using eng::PushButton;
using State = PushButton::State;

// A 100 x 40 button centred on (200, 100): it covers x 150..250, y 80..120.
struct ButtonScene {
    uitest::Stage stage;
    eng::Node* normal = uitest::box(0, 0, 100, 40);
    eng::Node* highlighted = uitest::box(0, 0, 100, 40);
    eng::Node* disabled = uitest::box(0, 0, 100, 40);
    // Members are initialised in the order they are declared, so the three boxes must stay above
    // the button that takes them.
    PushButton* button = PushButton::create(normal, highlighted, disabled);
    eng::Node* parent = eng::Node::create();
    std::vector<eng::Ref*> senders;

    ButtonScene() {
        button->setPosition({200, 100});
        // The handler captures this, so the scene must stay at the address where it was built.
        button->setHandler(PushButton::Event::ReleasedInside,
                           [this](eng::Ref* sender, PushButton::Event) { senders.push_back(sender); });
        parent->addChild(button);
        stage.scene()->addChild(parent);
    }
    // The first visible background in the order normal, highlighted, disabled, or null when none
    // is visible.
    eng::Node* shown() const {
        for (eng::Node* background : {normal, highlighted, disabled})
            if (background->isVisible()) return background;
        return nullptr;
    }
};

TEST(PushButton, PreferredSizeAndCentringComeFromTheNormalPicture) {
    ButtonScene s;
    EXPECT_EQ(s.button->getPreferredSize(), eng::Size(100, 40));
    EXPECT_EQ(s.button->getBoundingBox(), eng::Rect(150, 80, 100, 40));
    EXPECT_EQ(s.shown(), s.normal);
}

TEST(PushButton, PressHighlightsAndZoomsReleaseInsideFiresOnce) {
    ButtonScene s;
    // At scale 2 the button covers x 100..300, y 60..140. The press zoom multiplies the scale the
    // button already has, 2 x 1.1 = 2.2, and does not set a fixed one.
    s.button->setScale(2);
    s.stage.touchBegan({160, 85});
    EXPECT_EQ(s.button->getState(), State::Highlighted);
    EXPECT_EQ(s.shown(), s.highlighted);
    EXPECT_FLOAT_EQ(s.button->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(s.button->getScaleY(), 2.2f);
    EXPECT_TRUE(s.senders.empty());

    s.stage.touchEnded({160, 85});
    EXPECT_EQ(s.senders, std::vector<eng::Ref*>{s.button});
    // The release must bring back the scale from before the press, 2 and not 1.
    EXPECT_EQ(s.button->getScale(), 2.0f);
    EXPECT_EQ(s.shown(), s.normal);
}

TEST(PushButton, SlidingOffUnhighlightsAndReleasingOutsideFiresNothing) {
    ButtonScene s;
    s.button->setZoomOnTouchDown(false);
    s.stage.touchBegan({200, 100});
    EXPECT_EQ(s.button->getScale(), 1.0f);
    // x 300 lies past the right edge at 250. The highlight follows the finger on each move, so
    // coming back to (240, 110) lights the button again before the last slide off.
    s.stage.touchMoved({300, 100});
    EXPECT_EQ(s.shown(), s.normal);
    s.stage.touchMoved({240, 110});
    EXPECT_EQ(s.shown(), s.highlighted);
    s.stage.touchMoved({300, 100});
    s.stage.touchEnded({300, 100});
    EXPECT_TRUE(s.senders.empty());
}

TEST(PushButton, CancelRestoresTheZoomAndFiresNothing) {
    ButtonScene s;
    s.stage.touchBegan({200, 100});
    // The point is still inside the button, so what keeps the handler quiet is the cancel and not
    // the place.
    s.stage.touchCancelled({200, 100});
    EXPECT_EQ(s.button->getScale(), 1.0f);
    EXPECT_EQ(s.button->getState(), State::Normal);
    EXPECT_TRUE(s.senders.empty());
}

TEST(PushButton, TakesNoTouchUnlessEnabledShownAndHit) {
    struct Row {
        const char* name;
        std::function<void(ButtonScene&)> setUp;
        eng::Vec2 point;
    };
    // Each row spoils one condition only. The last leaves the button alone and taps one unit past
    // its right edge at 250.
    const Row rows[] = {
        {"disabled", [](ButtonScene& s) { s.button->setEnabled(false); }, {200, 100}},
        {"hidden", [](ButtonScene& s) { s.button->setVisible(false); }, {200, 100}},
        {"hidden ancestor", [](ButtonScene& s) { s.parent->setVisible(false); }, {200, 100}},
        {"paused", [](ButtonScene& s) { s.button->pause(); }, {200, 100}},
        {"beside it", [](ButtonScene&) {}, {251, 100}},
    };
    for (const Row& row : rows) {
        // A new scene for each row keeps one row's set-up from blocking the next row's touch.
        ButtonScene s;
        int* floor = s.stage.addFloor();
        row.setUp(s);
        s.stage.tap(row.point);
        EXPECT_EQ(*floor, 1) << row.name << ": the touch goes on to the listeners below";
        EXPECT_TRUE(s.senders.empty()) << row.name;
    }
}

TEST(PushButton, ClaimsSwallowTheTouch) {
    ButtonScene s;
    int* floor = s.stage.addFloor();
    s.button->setOpacity(0);  // opacity never gates
    s.stage.tap({200, 100});
    EXPECT_EQ(*floor, 0);
    EXPECT_EQ(s.senders.size(), 1u);
}

TEST(PushButton, DisabledShowsItsPictureAndAReplacedBackgroundShows) {
    ButtonScene s;
    s.button->setEnabled(false);
    EXPECT_EQ(s.shown(), s.disabled);
    s.button->setEnabled(true);
    eng::Node* soundOff = uitest::box(0, 0, 100, 40);
    // The button is in the Normal state when its Normal picture is swapped, so the new picture
    // must show at once and the old one must be detached.
    s.button->setBackground(State::Normal, soundOff);
    EXPECT_EQ(s.normal->getParent(), nullptr);
    EXPECT_TRUE(soundOff->isVisible());
    EXPECT_EQ(s.button->getBackground(State::Normal), soundOff);
}

TEST(PushButton, HandlerMayRemoveTheButton) {
    ButtonScene s;
    // This replaces the handler set by ButtonScene. It goes on using its capture after removing
    // the button, so button and handler both have to live until the call returns.
    s.button->setHandler(PushButton::Event::ReleasedInside, [&s](eng::Ref*, PushButton::Event) {
        s.button->removeFromParent();
        s.senders.push_back(nullptr);
    });
    s.stage.tap({200, 100});
    // Frames run after the removal, so that a later use of the removed button would surface here.
    s.stage.step(2);
    EXPECT_EQ(s.senders.size(), 1u);
    EXPECT_EQ(s.parent->getChildrenCount(), 0u);
}

}  // namespace
