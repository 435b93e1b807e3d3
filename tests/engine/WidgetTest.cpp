/*
 * Checks which touches a widget claims and what its callback reports, first for a widget alone and
 * then for a card inside a scroll view. WidgetScene and CardList each set up a stage with nodes
 * and record the callback's events as strings, so a whole touch can be compared as one list. Where
 * a widget should ignore a touch, the stage's floor listener counts what passes through. The list
 * tests also read the scroll offset to see whether the card or the list owns the touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiStage.h"
#include "ui/LayoutWidget.h"
#include "ui/ScrollView.h"

namespace {

using eng::LayoutWidget;
using eng::Vec2;
using Kind = LayoutWidget::TouchKind;

const char* nameOf(Kind kind) {
    static const char* names[] = {"began", "moved", "ended", "cancelled"};
    // The kind's number is used as the index, so the names must stay in the order of the TouchKind
    // values.
    return names[int(kind)];
}

// A 100 x 50 widget at (100, 100): it covers x 100..200, y 100..150.
struct WidgetScene {
    // Members are built in order of declaration, so the stage has to stand before the widget,
    // which needs the director's dispatcher when it is made.
    uitest::Stage stage;
    LayoutWidget* widget = LayoutWidget::create();
    std::vector<std::string> events;

    WidgetScene() {
        widget->setContentSize({100, 50});
        widget->setPosition({100, 100});
        // This anchor has no effect at first, because the widget ignores it for its position.
        // AnchorCountsOnlyOnceTheSwitchIsOff turns that off.
        widget->setAnchorPoint({0.5f, 0.5f});
        widget->setTouchEnabled(true);
        // The callback holds a pointer to this object, so the scene must not be copied or moved. A
        // sender other than the widget would show up as a prefix in the events.
        widget->setTouchCallback([this](eng::Ref* sender, Kind kind) {
            events.push_back(std::string(sender == widget ? "" : "other ") + nameOf(kind));
        });
        stage.scene()->addChild(widget);
    }
};

TEST(LayoutWidget, TakesNoTouchUntilTouchIsEnabled) {
    uitest::Stage stage;
    LayoutWidget* container = LayoutWidget::create();
    container->setContentSize({1024, 768});
    stage.scene()->addChild(container);
    int* floor = stage.addFloor();
    stage.tap({10, 10});
    EXPECT_EQ(*floor, 1);
    container->setTouchEnabled(true);
    stage.tap({10, 10});
    EXPECT_EQ(*floor, 1) << "an enabled widget claims and swallows";
}

TEST(LayoutWidget, ReportsEndedInsideAndCancelledOutside) {
    struct Row {
        const char* name;
        std::vector<Vec2> path;  // began, moves..., then the release
        bool hostCancel;
        std::vector<std::string> expected;
    };
    // The place of the release decides between ended and cancelled. A touch that begins at x 99,
    // one point left of the widget, reports nothing even when it is released inside.
    const Row rows[] = {
        {"tap", {{150, 120}, {150, 120}}, false, {"began", "ended"}},
        {"slide within", {{110, 110}, {190, 140}, {195, 145}}, false, {"began", "moved", "ended"}},
        {"slide off", {{110, 110}, {250, 120}, {250, 120}}, false, {"began", "moved", "cancelled"}},
        {"host cancel", {{110, 110}, {110, 110}}, true, {"began", "cancelled"}},
        {"began outside", {{99, 110}, {150, 120}}, false, {}},
    };
    for (const Row& row : rows) {
        WidgetScene s;
        s.stage.touchBegan(row.path.front());
        // Sends the points between the first and the last as moves. A path of two points, such as
        // the tap, has none.
        for (std::size_t i = 1; i + 1 < row.path.size(); ++i) s.stage.touchMoved(row.path[i]);
        if (row.hostCancel)
            s.stage.touchCancelled(row.path.back());
        else
            s.stage.touchEnded(row.path.back());
        EXPECT_EQ(s.events, row.expected) << row.name;
    }
}

TEST(LayoutWidget, DisabledOrHiddenTakesNothingAndDisablingMidTouchSelectsNothing) {
    WidgetScene s;
    int* floor = s.stage.addFloor();
    s.widget->setEnabled(false);
    s.stage.tap({150, 120});
    s.widget->setEnabled(true);
    s.widget->setVisible(false);
    s.stage.tap({150, 120});
    // Both taps, one on the disabled and one on the hidden widget, went through to the floor.
    EXPECT_EQ(*floor, 2);
    EXPECT_TRUE(s.events.empty());

    s.widget->setVisible(true);
    s.stage.touchBegan({150, 120});
    // Disabling in the middle of a touch turns its release into cancelled, even though the release
    // point is inside.
    s.widget->setEnabled(false);
    s.stage.touchEnded({150, 120});
    EXPECT_EQ(s.events, (std::vector<std::string>{"began", "cancelled"}));
}

TEST(LayoutWidget, AnchorCountsOnlyOnceTheSwitchIsOff) {
    WidgetScene s;
    EXPECT_TRUE(s.widget->isIgnoreAnchorPointForPosition());
    s.widget->setIgnoreAnchorPointForPosition(false);
    // Before the switch this point was outside, since the widget covered x 100..200 and y
    // 100..150.
    s.stage.tap({60, 80});  // inside the centred rectangle 50..150 x 75..125
    EXPECT_EQ(s.events, (std::vector<std::string>{"began", "ended"}));
}

// Two 100 x 80 cards in a horizontal list 150 wide, so the list scrolls by 50.
struct CardList {
    // The stage comes first here as well, because the list and the card are made by the
    // initialisers that follow it.
    uitest::Stage stage;
    eng::ScrollView* list = eng::ScrollView::create({150, 80});
    LayoutWidget* card = LayoutWidget::create();
    std::vector<std::string> events;

    CardList() {
        list->setDirection(eng::ScrollView::Direction::Horizontal);
        list->setInnerContainerSize({200, 80});
        for (int i = 0; i < 2; ++i) {
            // The first card is the member that reports events. The second fills the list and has
            // no callback.
            LayoutWidget* c = i == 0 ? card : LayoutWidget::create();
            c->setContentSize({100, 80});
            c->setPosition({100.0f * i, 0});
            c->setTouchEnabled(true);
            list->addChild(c);
        }
        card->setTouchCallback([this](eng::Ref*, Kind kind) { events.push_back(nameOf(kind)); });
        stage.scene()->addChild(list);
    }
};

TEST(LayoutWidget, InAScrollViewAMoveBeyondTenPointsHandsTheTouchToTheList) {
    CardList s;
    s.stage.touchBegan({50, 40});
    s.stage.touchMoved({44, 40});
    s.stage.touchMoved({40, 40});  // exactly 10 from the start: still the card's
    EXPECT_EQ(s.list->getContainerOffset().x, 0);
    s.stage.touchMoved({35, 40});  // 15 away: the list takes over with this move
    // The list moves by the last step alone, 35 - 40 = -5, and not by the 15 since the touch
    // began.
    EXPECT_EQ(s.list->getContainerOffset().x, -5);
    s.stage.touchMoved({20, 40});
    s.stage.touchEnded({20, 40});
    EXPECT_EQ(s.list->getContainerOffset().x, -20);
    // The move that hands the touch over reaches the card as cancelled. Later moves and the
    // release belong to the list.
    EXPECT_EQ(s.events, (std::vector<std::string>{"began", "moved", "moved", "cancelled"}));

    s.events.clear();
    // With the list at -20 the card covers x -20..80, so the tap still hits it.
    s.stage.tap({50, 40});
    EXPECT_EQ(s.events, (std::vector<std::string>{"began", "ended"})) << "the next touch is the card's again";
}

TEST(LayoutWidget, AListThatTakesNoTouchesLeavesTheTouchWithTheCard) {
    CardList s;
    s.list->setTouchEnabled(false);
    s.stage.touchBegan({50, 40});
    // This is 30 from the start, far past the limit of 10, but the list takes no touches, so the
    // card keeps this one and reports ended when it is released inside.
    s.stage.touchMoved({20, 40});
    s.stage.touchMoved({50, 45});
    s.stage.touchEnded({50, 45});
    EXPECT_EQ(s.list->getContainerOffset().x, 0);
    EXPECT_EQ(s.events, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

}  // namespace
