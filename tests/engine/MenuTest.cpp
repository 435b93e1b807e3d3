/*
 * Drives a menu of two items with simulated touches and checks which item is selected, which
 * picture shows and whose callback fires. Each test builds its own MenuScene, touches through its
 * stage and then reads the items and the activated list, which the callbacks fill in order. Where
 * a touch should fall through, a floor counter put on the stage tells whether the menu swallowed
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiStage.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

namespace {

using eng::MenuItemSprite;

// Two 50 x 50 items in a menu at (0, 0): a centred on (100, 100), b on (300, 100).
struct MenuScene {
    uitest::Stage stage;
    // Members initialise in declaration order, so both items must stand before menu, whose
    // initialiser uses them.
    MenuItemSprite* a = make();
    MenuItemSprite* b = make();
    eng::Menu* menu = eng::Menu::create({a, b});
    std::vector<eng::Ref*> activated;

    MenuScene() {
        a->setPosition({100, 100});
        b->setPosition({300, 100});
        // The callbacks capture this, so a MenuScene has to stay where it was built: a copy's
        // items would still report to the original's list.
        for (MenuItemSprite* item : {a, b})
            item->setCallback([this](eng::Ref* sender) { activated.push_back(sender); });
        stage.scene()->addChild(menu);
    }
    static MenuItemSprite* make() {
        return MenuItemSprite::create(uitest::box(0, 0, 50, 50), uitest::box(0, 0, 50, 50),
                                      uitest::box(0, 0, 50, 50));
    }
    // Gives the first visible picture, or null if none is; it does not check that the others are
    // hidden.
    static eng::Node* shown(MenuItemSprite* item) {
        for (eng::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (image->isVisible()) return image;
        return nullptr;
    }
};

TEST(Menu, SelectsWhileTheFingerIsOnTheItemAndActivatesOnReleaseOverIt) {
    MenuScene s;
    // Item a covers 75 to 125 on both axes, so (110, 90) and (120, 120) hit it, while (300, 100)
    // is the centre of b.
    s.stage.touchBegan({110, 90});
    EXPECT_TRUE(s.a->isSelected());
    EXPECT_EQ(MenuScene::shown(s.a), s.a->getSelectedImage());
    s.stage.touchMoved({300, 100});
    EXPECT_FALSE(s.a->isSelected());
    EXPECT_FALSE(s.b->isSelected()) << "only the item the touch began on is tracked";
    EXPECT_EQ(MenuScene::shown(s.a), s.a->getNormalImage());
    s.stage.touchMoved({120, 120});
    EXPECT_TRUE(s.a->isSelected());
    s.stage.touchEnded({120, 120});
    EXPECT_FALSE(s.a->isSelected());
    EXPECT_EQ(s.activated, std::vector<eng::Ref*>{s.a});
}

TEST(Menu, ReleaseElsewhereOrCancelActivatesNothing) {
    MenuScene s;
    s.stage.touchBegan({100, 100});
    s.stage.touchEnded({300, 100});
    s.stage.touchBegan({300, 100});
    s.stage.touchCancelled({300, 100});
    EXPECT_TRUE(s.activated.empty());
    EXPECT_FALSE(s.b->isSelected());
}

TEST(Menu, DisabledOrHiddenTakesNothingAndPassesTheTouchOn) {
    struct Row {
        const char* name;
        std::function<void(MenuScene&)> setUp;
    };
    const Row rows[] = {
        {"disabled menu", [](MenuScene& s) { s.menu->setEnabled(false); }},
        {"hidden menu", [](MenuScene& s) { s.menu->setVisible(false); }},
        {"disabled item", [](MenuScene& s) { s.a->setEnabled(false); }},
        {"hidden item", [](MenuScene& s) { s.a->setVisible(false); }},
        {"between the items", [](MenuScene& s) { s.a->setPosition({100, 300}); }},
    };
    for (const Row& row : rows) {
        // A fresh scene per row keeps one row's change from leaking into the next.
        MenuScene s;
        int* floor = s.stage.addFloor();
        row.setUp(s);
        s.stage.tap({100, 100});
        EXPECT_EQ(*floor, 1) << row.name;
        EXPECT_TRUE(s.activated.empty()) << row.name;
    }
}

TEST(Menu, ClaimedTouchIsSwallowedAndADisabledItemShowsItsPicture) {
    MenuScene s;
    int* floor = s.stage.addFloor();
    s.stage.tap({300, 100});
    EXPECT_EQ(*floor, 0);
    EXPECT_EQ(s.activated, std::vector<eng::Ref*>{s.b});
    s.b->setEnabled(false);
    EXPECT_EQ(MenuScene::shown(s.b), s.b->getDisabledImage());
}

TEST(Menu, AnItemInAMovedMenuIsHitWhereItIsShown) {
    MenuScene s;
    // The offset puts a at (100, 100 + 200) = (100, 300), so its old place must no longer react.
    s.menu->setPosition({0, 200});
    s.stage.tap({100, 100});
    EXPECT_TRUE(s.activated.empty());
    s.stage.tap({100, 300});
    EXPECT_EQ(s.activated, std::vector<eng::Ref*>{s.a});
}

}  // namespace
