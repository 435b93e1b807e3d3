/*
 * Drives the map screen from its opening to the choice of an area. The fixture opens the screen
 * through SceneManager, so music and scene change run as in the game, and finds areas by name on
 * the background. A tap starts a flash, and 1.2 s later come the transition sound and the switch;
 * most tests check just before or after that moment, or disturb the wait with a second tap, a
 * dialog or a missing picture. Tests with several cases call restage before each show, so that
 * sounds and scenes start from nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Items/GameController.h"
#include "Items/MapItem.h"
#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/ChooseMapLayer.h"
#include "Scenes/MazeGameLayer.h"
#include "Scenes/SceneManager.h"
#include "Utils/AlertViewLayer.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace {

using eng::Director;

// `screen` is refreshed by takeRunningScreen, so show has to run before the helpers that read it,
// and again after each restage.
class ChooseMapTest : public screens::ScreenTest<ChooseMapLayer> {
protected:
    // One frame is stepped after the request so that the new scene is running before its layer is
    // picked up.
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoChooseMap();
        stage->engine.step();
        takeRunningScreen();
    }
    // Gives null if the background has no child of that name or if the child is not a MapItem.
    MapItem* area(const std::string& name) const {
        return eng::refCast<MapItem>(screen->getBackground()->getChildByName(name));
    }
    void tap(const std::string& name) { stage->engine.tap(screens::centreOf(area(name))); }
    // The princess has no name to look up, so she is found by her scale. The exact comparison
    // works because 0.25 has an exact float value; a second background child at that scale would
    // make the result depend on child order.
    eng::Sprite* princess() const {
        for (eng::Node* child : screen->getBackground()->getChildren())
            if (child->getScale() == 0.25f) return eng::refCast<eng::Sprite>(child);
        return nullptr;
    }
    int transitionSounds() const { return stage->effectsPlayed("sound/transition.mp3"); }
};

TEST_F(ChooseMapTest, EachAreaFlashesThenPlaysItsTrackAndOpensItsFirstScreen) {
    struct Case {
        const char* area;
        const char* track;
        const char* screen;
    };
    const Case cases[] = {
        {"forest", "sound/gamebg.mp3", "MazeGameLayer"},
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
        // Lets the princess finish her walk, which has ended by 2.55 s, before the area is tapped.
        stage->engine.advance(2.6);
        ASSERT_NE(area(c.area), nullptr);
        tap(c.area);
        // The switch is due 1.2 s after the tap: nothing may have happened at 1.15 s, and at 1.25
        // s sound, track and transition must all be there.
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
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        restage();
        // Stored before the map is shown and read back from the maze on the incoming side of the
        // transition, so the level has to travel through the shared controller.
        SingleTon<GameController>::getInstance()->setMazeLevel(level);
        show();
        tap("forest");
        stage->engine.advance(1.25);
        ASSERT_TRUE(Director::instance().isInTransition());
        auto* maze =
            eng::refCast<MazeGameLayer>(screens::layerOf(Director::instance().getTransition()->getIncoming()));
        ASSERT_NE(maze, nullptr);
        EXPECT_EQ(maze->getCurrentLevel(), level);
    }
    // The controller is a singleton shared with other tests, so the level is put back to 1 rather
    // than left at 3.
    SingleTon<GameController>::getInstance()->setMazeLevel(1);
}

TEST_F(ChooseMapTest, AreasStandCentredOnTheirPointsOfTheBackground) {
    // Listed in the order of getAreaItems, since the first loop matches the two by index. The
    // points are in the background's own space and are converted to world space before comparing.
    const struct {
        const char* name;
        eng::Vec2 point;
        int z;
    } areas[] = {
        {"forest", {161, 586}, 5},         {"gold_coast", {225.5f, 246}, 0},      {"picnic_park", {892, 420}, 0},
        {"fish_lake", {601.5f, 480.5f}, 0}, {"shell_beach", {736, 168.5f}, 0}, {"candy_factory", {295.5f, 483.5f}, 0},
    };
    show();
    const std::array<MapItem*, 6> fields = screen->getAreaItems();
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i], area(areas[i].name)) << areas[i].name;
    for (const auto& a : areas) {
        SCOPED_TRACE(a.name);
        ASSERT_NE(area(a.name), nullptr);
        EXPECT_EQ(area(a.name)->getParent(), screen->getBackground());
        EXPECT_EQ(area(a.name)->getLocalZOrder(), a.z);
        EXPECT_EQ(screens::centreOf(area(a.name)), screen->getBackground()->convertToWorldSpace(a.point));
        EXPECT_EQ(area(a.name)->getContentSize(), area(a.name)->getAreaSprite()->getContentSize());
    }
}

// The background swaps its two frames every second; animated areas show each of theirs for 0.5 s.
TEST_F(ChooseMapTest, BackgroundAndAnimatedAreasLoopTheirFrames) {
    show();
    auto sprite = [&](const char* name) { return area(name)->getAreaSprite(); };
    auto frame = [](const char* prefix, int k, const char* suffix = ".png") {
        return std::string(prefix) + std::to_string(k) + suffix;
    };
    // Moments lie mid-frame, 0.25 s from a change. At 1.75 s the fish lake is in its fourth
    // half-second and shows frame 4, while gold coast, with two frames, is on its second round at
    // frame 2. At 2.25 s the background's 2 s loop and the lake's four frames have both begun
    // again at 1.
    const struct {
        double at;
        int background, goldCoast, fishLake;
    } moments[] = {{0.25, 1, 1, 1}, {0.75, 1, 2, 2}, {1.25, 2, 1, 3}, {1.75, 2, 2, 4}, {2.25, 1, 1, 1}};
    for (const auto& m : moments) {
        until(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_TRUE(screens::showing(screen->getBackground(), frame("4map/bg", m.background, ".jpg")));
        EXPECT_TRUE(screens::showing(sprite("gold_coast"), frame("4map/gold_coast_", m.goldCoast)));
        EXPECT_TRUE(screens::showing(sprite("fish_lake"), frame("4map/fish_lake_", m.fishLake)));
        EXPECT_TRUE(screens::showing(sprite("forest"), "4map/forest.png"));
    }
}

// A missing picture is reported by name and costs only what shows it.
TEST_F(ChooseMapTest, AMissingPictureLeavesTheRestOfTheMapWorking) {
    const struct {
        const char* picture;
        const char* area;  // tapped; null when the map cannot be built at all
    } cases[] = {
        {"4map/bg1.jpg", nullptr},
        {"4map/candy_factory.png", "forest"},
        {"4map/1_animation_1.png", "picnic_park"},
        {"5maze/flash_0.png", "shell_beach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        restage();
        // The choice is pinned to 1 because one of the removed pictures, 1_animation_1.png,
        // belongs to that princess.
        SingleTon<GameController>::getInstance()->setSelectModel(1);
        // Removed after restage, which puts the previous case's picture back, and before the map
        // is built, so that loading meets the gap. The log is already capturing by then.
        std::filesystem::remove(stage->assets.path() / c.picture);
        kit::CapturedLog log;
        // Without its background the map cannot be built: create returns null, so there is no
        // screen to show or tap and the case ends here.
        if (!c.area) {
            EXPECT_EQ(ChooseMapLayer::create(), nullptr);
            EXPECT_TRUE(log.contains(c.picture));
            continue;
        }
        show();
        EXPECT_TRUE(log.contains(c.picture));
        tap(c.area);
        stage->engine.advance(1.25);
        EXPECT_EQ(transitionSounds(), 1);
        EXPECT_TRUE(Director::instance().isInTransition());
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
    // The chosen area is disabled, so another tap on it does not even reach the log and the count
    // must not move. The other area stays enabled: its tap is logged but does not alter the
    // destination.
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
    // Two ways for a touch to come to nothing: the first is cancelled in place, the second, under
    // its own id 1, slides 300 points down before lifting. The 1.5 s wait exceeds the 1.2 s delay,
    // so a wrongly accepted touch would show up as a sound.
    stage->engine.touchBegan(on);
    stage->engine.touchCancelled(on);
    stage->engine.touchBegan(on, 1);
    stage->engine.touchMoved(on + eng::Vec2(0, -300), 1);
    stage->engine.touchEnded(on + eng::Vec2(0, -300), 1);
    stage->engine.advance(1.5);
    EXPECT_TRUE(screen->getCanClick());
    EXPECT_EQ(screen->getFlashSprite(), nullptr);
    EXPECT_EQ(transitionSounds(), 0);
}

TEST_F(ChooseMapTest, FlashStandsAboveEverythingAndShrinksAway) {
    show();
    tap("forest");
    // The flash is read one frame after the tap. A further 1.2 s takes it to scale 0, yet it is
    // still a child of the background, so the pointer remains usable.
    stage->engine.step();
    eng::Sprite* flash = screen->getFlashSprite();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), ChooseMapLayer::kFlashZOrder);
    EXPECT_EQ(flash->getPosition(), area("forest")->getPosition());
    EXPECT_EQ(area("forest")->getLocalZOrder(), 5);
    stage->engine.advance(1.2);
    EXPECT_EQ(flash->getScale(), 0.0f);
    EXPECT_EQ(flash->getParent(), screen->getBackground());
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
        // Two seconds have now passed since the tap, well beyond the 1.2 s delay, so a missing
        // transition proves that the wait is held.
        stage->engine.advance(1.7);
        auto* dialog = eng::refCast<AlertViewLayer>(screen->getChildByTag(kConfirmDialogTag));
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Director::instance().isInTransition());
        stage->engine.tap(screens::centreOf(c.yes ? dialog->getYesButton() : dialog->getNoButton()));
        // After No the dialog takes 0.3 s to shrink and 0.8 s of the delay remain, 1.1 s in all,
        // so 1.15 s is just enough. After Yes the home scene is already arriving at 0.4 s and the
        // area's sound must not have played.
        stage->engine.advance(c.yes ? 0.4 : 1.15);
        EXPECT_EQ(transitionSounds(), c.yes ? 0 : 1);
        EXPECT_EQ(screens::screenOf(screens::ScreenStage::arriving()), c.screen);
    }
}

TEST_F(ChooseMapTest, ThePrincessOfTheChoiceWalksInAlongHerPath) {
    SingleTon<GameController>::getInstance()->setSelectModel(3);
    show();
    // Textures are compared by identity with the cached ones, which shows the exact frame of the
    // third princess's animation.
    auto picture = [](int k) {
        return eng::TextureCache::getInstance().getTextureForKey("4map/3_animation_" + std::to_string(k) + ".png");
    };
    ASSERT_NE(princess(), nullptr);
    EXPECT_EQ(princess()->getTexture(), picture(1));
    EXPECT_EQ(princess()->getPosition(), eng::Vec2(81, 586));
    stage->engine.advance(0.25);
    EXPECT_EQ(princess()->getTexture(), picture(3));
    // At 2.55 s the walk is over: she stands at the end of her path, back on her first picture.
    stage->engine.advance(2.3);
    EXPECT_NEAR(princess()->getPositionX(), 443, 1e-3);
    EXPECT_NEAR(princess()->getPositionY(), 330, 1e-3);
    EXPECT_EQ(princess()->getTexture(), picture(1));
}

TEST_F(ChooseMapTest, TheTitleTrackRunsUnbrokenFromTheTitleToTheMap) {
    SceneManager* scenes = SingleTon<SceneManager>::getInstance();
    scenes->gotoMainScene();
    stage->engine.step();
    // Walks through the screens by member pointers, waiting 1.1 s after each so that one change is
    // over before the next. A play count of 1 at the end means that no screen on the way restarted
    // the music.
    for (void (SceneManager::*next)() :
         {&SceneManager::gotoChoosePerson, &SceneManager::gotoLoading, &SceneManager::gotoChooseMap}) {
        (scenes->*next)();
        stage->engine.advance(1.1);
    }
    ASSERT_EQ(screens::screenOf(Director::instance().getRunningScene()), "ChooseMapLayer");
    EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_EQ(stage->audio->currentTrack(), "sound/startbg.mp3");
}

TEST_F(ChooseMapTest, ReturningFromAnAreaRestartsTheTitleTrack) {
    // The stage begins with the game track playing, as after an area; the test depends on this,
    // since it is the change of track that makes the map start the title music.
    ASSERT_EQ(stage->audio->currentTrack(), "sound/gamebg.mp3");
    show();
    EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_EQ(stage->audio->currentTrack(), "sound/startbg.mp3");
}

}  // namespace
