/*
 * Runs the title screen against the clock: show() enters it through SceneManager, until() moves on
 * to a given time, and the tests check what is on the screen at that moment. The entrance adds the
 * figure, the logo and the buttons in turn, and start spins until shortly before 4 s, so most
 * presses wait for that time. Results are read from the audio, the stored switches, the director's
 * scene or transition and the captured log of bridge requests. Tests that walk through a table
 * call restage() before each row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/HomeScene.h"
#include "Scenes/SceneManager.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/WKVisibleRect.h"
#include "render/SceneRenderer.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "ui/PushButton.h"

namespace {

using eng::Director;
using screens::childAtZ;
using namespaceWK::WKVisibleRect;

eng::Texture2D* texture(const char* path) { return eng::TextureCache::getInstance().getTextureForKey(path); }

// The title as the first scene, its clock at 0 when shown.
class HomeSceneTest : public screens::ScreenTest<HomeScene> {
protected:
    // The step makes the new scene the running one, and takeRunningScreen then picks up its layer,
    // so `screen` is not to be used before show().
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoMainScene();
        stage->engine.step();
        takeRunningScreen();
    }
    // The picture that a button uses for one of its states, read through its background.
    eng::Sprite* shown(eng::PushButton* b, eng::PushButton::State state) const {
        return eng::refCast<eng::Sprite>(b->getBackground(state));
    }
};

TEST_F(HomeSceneTest, EntranceFliesTheFigureDropsTheLogoAndSpinsStartUntilItRests) {
    show();
    EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_EQ(screen->getNextButton(), nullptr);
    EXPECT_EQ(screen->getHomeButton(), nullptr);
    // The figure is added between 0.45 and 0.55 s and starts more than 450 to the left of the
    // visible origin.
    until(0.45);
    EXPECT_EQ(childAtZ(screen, 1), nullptr);
    until(0.55);
    eng::Node* figure = childAtZ(screen, 1);
    ASSERT_NE(figure, nullptr);
    EXPECT_LT(figure->getPositionX(), WKVisibleRect::getOriginalPoint().x - 450);
    // Two seconds later the flight is over and the figure rests 200 left of and 150 below the
    // centre. The start button doesn't exist yet.
    until(2.55);
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    EXPECT_NEAR(figure->getPositionX(), centre.x - 200, 0.01);
    EXPECT_NEAR(figure->getPositionY(), centre.y - 150, 0.01);
    EXPECT_EQ(eng::refCast<eng::Sprite>(figure)->getTexture(), texture("1home_page/animation_1.png"));
    EXPECT_EQ(button("start"), nullptr);

    // The logo and the buttons appear within the next tenth of a second. The logo ends with its
    // top edge 10 below the top of the scene, while start is still spinning.
    until(2.65);
    eng::Node* logo = childAtZ(screen, 5);
    ASSERT_NE(logo, nullptr);
    EXPECT_NEAR(logo->getPositionY() + logo->getContentSize().height, WKVisibleRect::getPointOfSceneLeftUp().y - 10,
                0.01);
    ASSERT_NE(button("start"), nullptr);
    EXPECT_GT(button("start")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(button("sound")->getScale(), 1.0f);
    until(3.95);
    EXPECT_EQ(button("start")->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button("start")->getScale(), 1.0f);
    // Start ends on whole turns, so the remainder after dividing by 360 must be 0.
    EXPECT_NEAR(std::fmod(button("start")->getRotation(), 360.0f), 0, 1e-3);
    EXPECT_EQ(button("start")->getPosition(), centre);
}

// Once its entrance has ended the title is still: the clock and its timers run, nothing is drawn.
TEST_F(HomeSceneTest, AtRestTheTitleDrawsNoFrameWhileItsTimersFire) {
    eng::SceneRenderer renderer(stage->gl.context().framebuffer());
    eng::Director& director = eng::Director::instance();
    director.setFrameRenderer(&renderer);
    show();
    int fired = 0;
    // A probe timer shows that time goes on while nothing is drawn. At one call per half second it
    // fires about 12 times in 6 s; asking for 11 leaves one to spare.
    screen->schedule([&](float) { ++fired; }, "probe", 0.5);
    until(0.6);
    std::uint64_t drawnBeforeFlight = director.getDrawnFrameCount();
    until(2.5);
    // From 0.6 to 2.5 s is 1.9 s, or about 114 frames at 60 a second, so 110 allows for a few at
    // the edges.
    EXPECT_GE(director.getDrawnFrameCount() - drawnBeforeFlight, 110u);  // the figure moves every frame
    until(4.0);
    std::uint64_t drawnAtRest = director.getDrawnFrameCount();
    until(6.0);
    EXPECT_EQ(director.getDrawnFrameCount(), drawnAtRest);
    EXPECT_GE(fired, 11);
    // The renderer is local to this test, so the director has to let go of it before it is
    // destroyed.
    director.setFrameRenderer(nullptr);
}

TEST_F(HomeSceneTest, PressesDuringAnimationsOrAnotherPressAreDropped) {
    struct Press {
        double at;
        const char* button;
    };
    // A row of timed presses and what they must leave behind: how often start sounded, whether
    // music is on and how many requests for more games went out.
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int startSounds;
        bool musicOn;
        long moreRequests;
    };
    // The times stand on both sides of a limit. Start is dropped at 3.0 s while spinning and
    // accepted at 4.0 s; after a sound press at 4.0 s, more is dropped at 5.5 s and accepted at
    // 5.7 s.
    const Case cases[] = {
        {"start while it spins", {{3.0, "start"}}, 0, true, 0},
        {"start at rest", {{4.0, "start"}}, 1, true, 0},
        {"start twice", {{4.0, "start"}, {4.3, "start"}}, 1, true, 0},
        {"two quick sound taps", {{4.0, "sound"}, {4.3, "sound"}}, 0, false, 0},
        {"more while sound settles", {{4.0, "sound"}, {5.5, "more"}}, 0, false, 0},
        {"more after sound settled", {{4.0, "sound"}, {5.7, "more"}}, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restage();
        kit::CapturedLog log;
        show();
        for (const Press& p : c.presses) {
            until(p.at);
            // Once the title is no longer the running scene its buttons can't be pressed, so later
            // presses of the row are skipped.
            if (Director::instance().getRunningScene() == screen->getParent()) press(p.button);
        }
        until(8.0);
        EXPECT_EQ(stage->audio->effectPlayCount("sound/studio basic/start.mp3"), c.startSounds);
        // An accepted start plays its sound once and leaves the title, so the same number also
        // tells which screen to expect.
        EXPECT_EQ(screens::screenOf(Director::instance().getRunningScene()),
                  c.startSounds ? "ChoosePersonLayer" : "HomeScene");
        // Two quick sound taps leave music off because the second is dropped; had it counted,
        // music would be on again.
        EXPECT_EQ(SingleTon<SoundPlayer>::getInstance()->isMusicOpen(), c.musicOn);
        EXPECT_EQ(screens::bridgeRequests(log, "showMoreGame"), c.moreRequests);
    }
}

TEST_F(HomeSceneTest, StartLogsAndFadesToThePrincessChoiceAfterTheBounceAndOneFrame) {
    kit::CapturedLog log;
    show();
    until(4.0);
    press("start");
    // The fade starts between 0.55 and 0.65 s after the press, when the button's bounce is over.
    until(4.55);
    EXPECT_FALSE(Director::instance().isInTransition());
    until(4.65);
    EXPECT_TRUE(log.contains("start button clicked!"));
    ASSERT_TRUE(Director::instance().isInTransition());
    EXPECT_EQ(screens::screenOf(Director::instance().getTransition()->getIncoming()), "ChoosePersonLayer");
    EXPECT_DOUBLE_EQ(Director::instance().getTransition()->getDuration(), 1.0);
    // Start stays disabled during the fade, so a second press can't begin another one.
    EXPECT_FALSE(button("start")->isEnabled());
}

TEST_F(HomeSceneTest, SoundFlipsBothStoredSwitchesAndShowsItsPictureInEveryState) {
    show();
    until(4.0);
    press("sound");
    until(4.7);
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    EXPECT_FALSE(sound->isMusicOpen());
    EXPECT_FALSE(sound->isSoundOpen());
    // A second UserDefaults reads the file again, which shows that the switches were saved and not
    // just changed in memory. The default of true makes a missing key fail.
    eng::UserDefaults reread(stage->settings / "defaults.plist");
    EXPECT_FALSE(reread.getBool("isMusicOpen", true));
    EXPECT_FALSE(reread.getBool("isSoundOpen", true));
    EXPECT_EQ(stage->audio->musicVolume(), 0.0f);
    EXPECT_EQ(stage->audio->effectVolume(), 0.0f);
    // The three states share one picture, so a pressed or disabled button doesn't fall back to the
    // sound-on one.
    for (auto state : {eng::PushButton::State::Normal, eng::PushButton::State::Highlighted,
                       eng::PushButton::State::Disabled})
        EXPECT_EQ(shown(button("sound"), state)->getTexture(), texture("ui/publish/sound_off.png"));
}

TEST_F(HomeSceneTest, EnteringWithMusicOffShowsSoundOff) {
    // Switches music off before the title is entered, so the button has to take its first picture
    // from the stored setting.
    SingleTon<SoundPlayer>::getInstance()->switchMusic();
    show();
    until(2.7);
    EXPECT_EQ(shown(button("sound"), eng::PushButton::State::Normal)->getTexture(),
              texture("ui/publish/sound_off.png"));
}

TEST_F(HomeSceneTest, SoundAndMoreStandMirroredBySoundsWidth) {
    struct Case {
        eng::Size frame;
        float soundX, moreX;  // from the visible origin
    };
    // "more" is 140 wide, "sound" 100: both offsets use 100.
    const Case cases[] = {{{1024, 768}, 200, 824}, {{1920, 1080}, 200, 1024 * 4.0f / 3 - 200}};
    // In both rows more stands 200 from the right edge of the visible area: 1024 - 200 = 824, and
    // for the wide frame 768 * 1920 / 1080 = 1365.33, less 200 is 1165.33.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        restage();
        // The frame is laid out before the title is shown, because the buttons are placed from the
        // visible area during the entrance.
        screens::layOut(c.frame);
        show();
        until(2.7);
        eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
        EXPECT_NEAR(button("sound")->getPositionX(), origin.x + c.soundX, 1e-2);
        EXPECT_NEAR(button("more")->getPositionX(), origin.x + c.moreX, 1e-2);
        EXPECT_FLOAT_EQ(button("sound")->getPositionY(), origin.y + 100);
        EXPECT_FLOAT_EQ(button("more")->getPositionY(), origin.y + 100);
    }
}

TEST_F(HomeSceneTest, BackOpensTheQuitDialogAndBackAgainClosesItWithTheTitleWorking) {
    show();
    until(4.0);
    stage->engine.backKey();
    auto* dialog = eng::refCast<AlertViewLayer>(childAtZ(screen, HomeScene::kQuitDialogZOrder));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitle(), "Are you sure you want to quit the game?");
    EXPECT_EQ(dialog->getTag(), -1);
    // Gives the dialog half a second to open before the second back key.
    until(4.5);
    stage->engine.backKey();
    until(5.0);
    EXPECT_EQ(childAtZ(screen, HomeScene::kQuitDialogZOrder), nullptr);
    // Opening the dialog pauses the title; a depth of 0 shows that closing it undid the pause in
    // full, and the sound press below shows that the buttons work again.
    EXPECT_EQ(screen->getPauseDepth(), 0);
    EXPECT_FALSE(Director::instance().isRunLoopEnded());
    EXPECT_TRUE(stage->audio->isMusicPlaying());
    EXPECT_EQ(stage->audio->currentTrack(), "sound/startbg.mp3");
    press("sound");
    until(5.7);
    EXPECT_FALSE(SingleTon<SoundPlayer>::getInstance()->isMusicOpen());
}

TEST_F(HomeSceneTest, YesEndsTheAnalyticsThenTheRunLoop) {
    kit::CapturedLog log;
    show();
    until(4.0);
    stage->engine.backKey();
    until(4.5);
    auto* dialog = eng::refCast<AlertViewLayer>(childAtZ(screen, HomeScene::kQuitDialogZOrder));
    ASSERT_NE(dialog, nullptr);
    stage->engine.tap(screens::centreOf(dialog->getYesButton()));
    // The tap alone doesn't end the run loop. That happens within the next half second, along with
    // a single endAnalytics request.
    EXPECT_FALSE(Director::instance().isRunLoopEnded());
    until(5.0);
    EXPECT_EQ(screens::bridgeRequests(log, "endAnalytics"), 1);
    EXPECT_TRUE(Director::instance().isRunLoopEnded());
}

TEST_F(HomeSceneTest, ComingBackReplaysTheEntranceWithoutRestartingTheTrack) {
    show();
    until(4.0);
    SingleTon<SceneManager>::getInstance()->gotoMainScene();
    stage->engine.step();
    auto* again = eng::refCast<HomeScene>(screens::layerOf(Director::instance().getRunningScene()));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen);
    // The new title begins its entrance from the start, so its buttons are absent at first and
    // back after 2.7 s, while the track has still been started just once.
    EXPECT_EQ(again->getChildByName("start"), nullptr);
    stage->engine.advance(2.7);
    EXPECT_NE(again->getChildByName("start"), nullptr);
    EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
}

}  // namespace
