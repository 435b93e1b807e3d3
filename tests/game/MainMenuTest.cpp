/*
 * Plays the main menu against its clock: the entrance, the drive to the princess choice, presses
 * that come too early, and quitting with the back key. A test calls restage() for a fresh stage
 * and its pictures, then show(), and then until() with times counted from the moment the menu
 * appears. The times sit just before or after a step of the animation, so a changed duration shows
 * up as a failed check. One test runs without the house and car pictures and expects the same
 * timetable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CarArt.h"
#include "Items/CarItem.h"
#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/MainMenu.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/WKVisibleRect.h"
#include "sprite/Sprite.h"
#include "ui/PushButton.h"

namespace {

using eng::Director;
using screens::childAtZ;
using screens::fadingTo;
using namespaceWK::WKVisibleRect;

// The menu as the first scene, its clock at 0 when shown, on a stage with the menu's pictures.
class MainMenuTest : public screens::ScreenTest<MainMenu> {
protected:
    // Each case builds its own stage with restage().
    MainMenuTest() { stage.reset(); }
    // The base restage() comes first because the frame and the pictures belong to the stage it
    // makes. Passing false leaves out the house and the car but keeps both backgrounds.
    void restage(eng::Size frame = {1024, 768}, bool withHouseAndCar = true) {
        ScreenTest::restage();
        screens::layOut(frame);
        stage->addPicture({"1home_page/bg_2.jpg", 1024, 768, {140, 210, 255, 255}});
        stage->addPicture({"1home_page/bg_4.png", 1024, 200, {100, 190, 80, 255}});
        if (withHouseAndCar) {
            stage->addPicture({"1home_page/house.png", 400, 300, {255, 215, 160, 255}});
            screens::addCarArt(*stage);
        }
    }
    void show() {
        stage->engine.runScene(MainMenu::scene());
        takeRunningScreen();
    }
};

TEST_F(MainMenuTest, HouseRisesCarDrivesInLogoRestsAboveTheTopThenTheButtons) {
    // The ground follows the background's scaled corner, so a wide frame moves and scales it.
    for (eng::Size frame : {eng::Size{1024, 768}, eng::Size{1920, 1080}}) {
        SCOPED_TRACE(frame.width);
        // Each frame size gets its own stage, so the clock and the music count start again from
        // nothing.
        restage(frame);
        show();
        EXPECT_EQ(stage->audio->musicPlayCount("sound/startbg.mp3"), 1);
        EXPECT_EQ(screen->getHomeButton(), nullptr);
        const float scale = WKVisibleRect::getRealDesignScale();
        const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
        const eng::Vec2 centre = WKVisibleRect::getCenterOfScene();

        auto* ground = eng::refCast<eng::Sprite>(childAtZ(screen, 3));
        auto* house = eng::refCast<eng::Sprite>(childAtZ(screen, 2));
        ASSERT_NE(ground, nullptr);
        ASSERT_NE(house, nullptr);
        // The ground is compared with the background's corner in world space, since the background
        // may be scaled and shifted by the frame.
        EXPECT_EQ(ground->getPosition(), screen->getBackground()->convertToWorldSpace({0, 0}));
        EXPECT_FLOAT_EQ(ground->getScale(), scale);
        EXPECT_FLOAT_EQ(house->getScale(), scale);
        // The house starts with its position on the ground's upper edge, and the rise below is
        // measured from this value.
        const float groundTop = ground->getBoundingBox().maxY();
        EXPECT_FLOAT_EQ(house->getPositionX(), centre.x);
        EXPECT_FLOAT_EQ(house->getPositionY(), groundTop);

        // The rise takes one second, and the car is not created until it is over; 0.95 and 1.05
        // enclose that moment.
        until(0.95);
        EXPECT_EQ(screen->getCar(), nullptr);
        until(1.05);
        // Raised by its unscaled height.
        EXPECT_NEAR(house->getPositionY(), groundTop + 300, 0.01);
        ASSERT_NE(screen->getCar(), nullptr);
        EXPECT_EQ(screen->getCar()->getLocalZOrder(), 4);
        // The car is 420 wide, so starting more than 400 left of the origin keeps it nearly or
        // wholly out of view before it drives in.
        EXPECT_LT(screen->getCar()->getPositionX(), origin.x - 400);

        // The drive also takes about a second and ends 50 points inside the left edge. The logo
        // exists by then, the buttons do not.
        until(2.05);
        EXPECT_NEAR(screen->getCar()->getPositionX(), origin.x + 50, 0.01);
        EXPECT_NEAR(screen->getCar()->getPositionY(), origin.y, 0.01);
        ASSERT_NE(childAtZ(screen, 5), nullptr);
        EXPECT_EQ(button("start"), nullptr);

        // The logo needs one more second. Its position plus its height ends 50 points above the
        // scene's upper edge, and the buttons follow.
        until(3.15);
        eng::Node* logo = childAtZ(screen, 5);
        EXPECT_NEAR(logo->getPositionY() + logo->getContentSize().height,
                    WKVisibleRect::getPointOfSceneLeftUp().y + 50, 0.01);
        ASSERT_NE(button("start"), nullptr);
        EXPECT_NE(button("sound"), nullptr);
        EXPECT_NE(button("more"), nullptr);
        // The start button's entrance ends between these two times. Tests that need a press to
        // count therefore wait until 4.5.
        until(4.35);
        EXPECT_GT(button("start")->getNumberOfRunningActions(), 0u);
        until(4.45);
        EXPECT_EQ(button("start")->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(MainMenuTest, StartSendsTheCarDownhillOffTheRightThenFadesToThePrincessChoice) {
    restage();
    show();
    until(4.5);
    press("start");
    // The squash takes 0.58 s before the car leaves.
    until(5.0);
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    EXPECT_NEAR(screen->getCar()->getPositionX(), origin.x + 50, 0.01);
    // The princess choice waits for the drive.
    until(6.0);
    EXPECT_FALSE(Director::instance().isInTransition());
    // The drive covers one scene width along a slope of 2.2 degrees. For a width of 1024 the car
    // ends 1024 * sin(2.2) = 39.3 points lower.
    until(6.2);
    const float width = WKVisibleRect::getGlvisibleSize().width;
    EXPECT_NEAR(screen->getCar()->getPositionX(), origin.x + 50 + width, 0.01);
    EXPECT_NEAR(screen->getCar()->getPositionY(), origin.y - width * std::sin(2.2 * M_PI / 180), 0.01);
    EXPECT_FALSE(button("start")->isEnabled());
    EXPECT_EQ(stage->audio->effectPlayCount("sound/studio basic/start.mp3"), 1);
    EXPECT_TRUE(fadingTo("ChoosePersonLayer"));
}

TEST_F(MainMenuTest, PressesDuringAnimationsOrAnotherPressAreDropped) {
    struct Press {
        double at;
        const char* button;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        bool musicOn;
    };
    // The first sound tap, at 4.5, turns the music off. A tap at 4.8 is dropped, so it stays off,
    // while one at 6.2 counts and turns it on again. A start at 5.9 still falls inside the
    // settling time and is lost.
    const Case cases[] = {
        {"start while it spins", {{3.5, "start"}}, true},
        {"two quick sound taps", {{4.5, "sound"}, {4.8, "sound"}}, false},
        {"sound again once settled", {{4.5, "sound"}, {6.2, "sound"}}, true},
        {"start while sound settles", {{4.5, "sound"}, {5.9, "start"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The music has to be on again for each case: the second leaves it off, and the third
        // toggles it twice and expects it on.
        restage();
        show();
        for (const Press& p : c.presses) {
            until(p.at);
            press(p.button);
        }
        // An accepted start fades 1.7 s after its press. The latest one here is at 5.9, so by 8.0
        // a wrongly accepted press would have left the menu.
        until(8.0);
        EXPECT_EQ(SingleTon<SoundPlayer>::getInstance()->isMusicOpen(), c.musicOn);
        // "start" was never accepted.
        EXPECT_EQ(stage->audio->effectPlayCount("sound/studio basic/start.mp3"), 0);
        EXPECT_EQ(screens::screenOf(Director::instance().getRunningScene()), "MainMenu");
    }
}

TEST_F(MainMenuTest, BackAsksToQuitAndYesEndsTheRunLoop) {
    restage();
    // Capturing starts before the menu is shown, so the count of one covers the whole life of the
    // screen.
    kit::CapturedLog log;
    show();
    until(4.5);
    stage->engine.backKey();
    auto* dialog = eng::refCast<AlertViewLayer>(childAtZ(screen, MainMenu::kQuitDialogZOrder));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitle(), "Are you sure you want to quit the game?");
    // The dialog gets half a second to settle before its button is tapped at its centre on screen.
    until(5.0);
    stage->engine.tap(screens::centreOf(dialog->getYesButton()));
    until(5.5);
    EXPECT_EQ(screens::bridgeRequests(log, "endAnalytics"), 1);
    EXPECT_TRUE(Director::instance().isRunLoopEnded());
}

TEST_F(MainMenuTest, WithoutHouseOrCarPicturesTheEntranceAndStartStillWork) {
    restage({1024, 768}, false);
    kit::CapturedLog log;
    show();
    EXPECT_TRUE(log.contains("1home_page/house.png"));
    // The missing pictures must not shift the timetable: the button is ready at 4.5 and the fade
    // is under way at 6.2, as with the car.
    until(4.5);
    EXPECT_EQ(screen->getCar(), nullptr);
    ASSERT_NE(button("start"), nullptr);
    press("start");
    until(6.2);
    EXPECT_TRUE(fadingTo("ChoosePersonLayer"));
}

}  // namespace
