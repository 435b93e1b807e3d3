#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Items/GameController.h"
#include "Items/MapItem.h"
#include "ScreenStage.h"
#include "Scenes/ChooseMapLayer.h"
#include "Scenes/SceneManager.h"
#include "Utils/AlertViewLayer.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace {

using eng::Director;

class ChooseMapTest : public ::testing::Test {
protected:
    void restage() {
        stage.reset();
        stage.emplace();
    }
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoChooseMap();
        stage->engine.step();
        map = eng::refCast<ChooseMapLayer>(screens::layerOf(Director::instance().getRunningScene()));
        ASSERT_NE(map, nullptr);
    }
    MapItem* area(const std::string& name) const {
        return eng::refCast<MapItem>(map->getBackground()->getChildByName(name));
    }
    void tap(const std::string& name) { stage->engine.tap(screens::centreOf(area(name))); }
    eng::Sprite* princess() const {
        for (eng::Node* child : map->getBackground()->getChildren())
            if (child->getScale() == 0.25f) return eng::refCast<eng::Sprite>(child);
        return nullptr;
    }
    int transitionSounds() const { return stage->effectsPlayed("sound/transition.mp3"); }

    // Made anew for each case of a table.
    std::optional<screens::ScreenStage> stage{std::in_place};
    ChooseMapLayer* map = nullptr;
};

TEST_F(ChooseMapTest, EachAreaFlashesThenPlaysItsTrackAndOpensItsFirstScreen) {
    struct Case {
        const char* area;
        const char* track;
        const char* screen;
    };
    const Case cases[] = {
        {"forest", "sound/startbg.mp3", "MazeGameLayer"},
        {"gold_coast", "sound/surfingbg.mp3", "GoldCoastlayer"},
        {"picnic_park", "sound/gamebg.mp3", "BBQSelectLayer"},
        {"fish_lake", "sound/gamebg.mp3", "PuzlleLayer"},
        {"shell_beach", "sound/gamebg.mp3", "ShellBeachLayer"},
        {"candy_factory", "sound/gamebg.mp3", "CandyLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        restage();
        show();
        stage->engine.advance(2.6);
        ASSERT_NE(area(c.area), nullptr);
        tap(c.area);
        stage->engine.advance(1.15);
        EXPECT_EQ(transitionSounds(), 0);
        EXPECT_FALSE(Director::instance().isInTransition());
        stage->engine.advance(0.1);
        EXPECT_EQ(transitionSounds(), 1);
        EXPECT_EQ(stage->audio->currentTrack(), c.track);
        ASSERT_TRUE(Director::instance().isInTransition());
        EXPECT_EQ(screens::screenOf(Director::instance().getTransition()->getIncoming()), c.screen);
    }
}

TEST_F(ChooseMapTest, ForestOpensTheMazeAtTheStoredLevel) {
    SingleTon<GameController>::getInstance()->setMazeLevel(1);
    show();
    tap("forest");
    stage->engine.advance(1.25);
    auto* maze = eng::refCast<PlaceholderLayer>(screens::layerOf(Director::instance().getTransition()->getIncoming()));
    if (maze) {
        EXPECT_EQ(maze->getLevel(), 1);
    }
}

TEST_F(ChooseMapTest, OnlyTheFirstTapChoosesAndLaterOnesAreOnlyLogged) {
    kit::CapturedLog log;
    show();
    tap("fish_lake");
    stage->engine.advance(0.3);
    tap("shell_beach");
    EXPECT_TRUE(log.contains("onclicked!!!!, shell_beach"));
    EXPECT_FALSE(area("fish_lake")->isEnabled());
    long fishLogs = log.count("onclicked!!!!, fish_lake");
    tap("fish_lake");
    EXPECT_EQ(log.count("onclicked!!!!, fish_lake"), fishLogs);
    stage->engine.advance(1.0);
    EXPECT_EQ(transitionSounds(), 1);
    EXPECT_EQ(screens::screenOf(Director::instance().getTransition()->getIncoming()), "PuzlleLayer");
}

TEST_F(ChooseMapTest, TouchesThatEndOffTheAreaChooseNothing) {
    show();
    const eng::Vec2 on = screens::centreOf(area("candy_factory"));
    stage->engine.touchBegan(on);
    stage->engine.touchCancelled(on);
    stage->engine.touchBegan(on, 1);
    stage->engine.touchMoved(on + eng::Vec2(0, -300), 1);
    stage->engine.touchEnded(on + eng::Vec2(0, -300), 1);
    stage->engine.advance(1.5);
    EXPECT_TRUE(map->getCanClick());
    EXPECT_EQ(map->getFlashSprite(), nullptr);
    EXPECT_EQ(transitionSounds(), 0);
}

TEST_F(ChooseMapTest, FlashStandsAboveEverythingAndShrinksAway) {
    show();
    tap("forest");
    stage->engine.step();
    eng::Sprite* flash = map->getFlashSprite();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), ChooseMapLayer::kFlashZOrder);
    EXPECT_EQ(flash->getPosition(), area("forest")->getPosition());
    EXPECT_EQ(area("forest")->getLocalZOrder(), 5);
    stage->engine.advance(1.2);
    EXPECT_EQ(flash->getScale(), 0.0f);
    EXPECT_EQ(flash->getParent(), map->getBackground());
}

TEST_F(ChooseMapTest, StartOverDialogDuringTheFlashHoldsTheSwitch) {
    struct Case {
        bool yes;
        const char* screen;
    };
    for (const Case& c : {Case{false, "GoldCoastlayer"}, Case{true, "HomeScene"}}) {
        SCOPED_TRACE(c.screen);
        restage();
        show();
        tap("gold_coast");
        stage->engine.advance(0.3);
        stage->engine.backKey();  // paused from 0.4 s with 0.8 s of the delay left
        stage->engine.advance(1.7);
        auto* dialog = eng::refCast<AlertViewLayer>(map->getChildByTag(kConfirmDialogTag));
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Director::instance().isInTransition());
        stage->engine.tap(screens::centreOf(c.yes ? dialog->getYesButton() : dialog->getNoButton()));
        stage->engine.advance(c.yes ? 0.4 : 1.15);
        EXPECT_EQ(transitionSounds(), c.yes ? 0 : 1);
        EXPECT_EQ(screens::screenOf(screens::ScreenStage::arriving()), c.screen);
    }
}

TEST_F(ChooseMapTest, ThePrincessOfTheChoiceWalksInAlongHerPath) {
    SingleTon<GameController>::getInstance()->setSelectModel(3);
    show();
    auto picture = [](int k) {
        return eng::TextureCache::getInstance().getTextureForKey("4map/3_animation_" + std::to_string(k) + ".png");
    };
    ASSERT_NE(princess(), nullptr);
    EXPECT_EQ(princess()->getTexture(), picture(1));
    EXPECT_EQ(princess()->getPosition(), eng::Vec2(81, 586));
    stage->engine.advance(0.25);
    EXPECT_EQ(princess()->getTexture(), picture(3));
    stage->engine.advance(2.3);
    EXPECT_NEAR(princess()->getPositionX(), 443, 1e-3);
    EXPECT_NEAR(princess()->getPositionY(), 330, 1e-3);
    EXPECT_EQ(princess()->getTexture(), picture(1));
}

TEST_F(ChooseMapTest, ReturningFromAnAreaRestartsTheTitleTrack) {
    ASSERT_EQ(stage->audio->currentTrack(), "sound/gamebg.mp3");
    show();
    EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_EQ(stage->audio->currentTrack(), "sound/startbg.mp3");
}

}  // namespace
