/*
 * Drives the end-of-maze panel through its whole life on a staged scene: it drops in, shows its
 * stars and buttons, takes a press, and then either leaves or asks for confirmation. The fixture
 * owns the stage, a delegate that counts its calls, and a reference that keeps the panel readable
 * after it has left the scene. Engine time moves only when a test advances it, so the waits
 * between taps decide which stage of the panel's life a tap meets. A press on restart or next
 * reaches the delegate only after the panel's dismissal, while home first opens a dialog on the
 * panel itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Items/GameFinishedLayer.h"
#include "Items/MazeFinishedDelegate.h"
#include "PopupStage.h"
#include "kit/CapturedLog.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;
using stage::PopupStage;

// The dialog's yes and no, from its 560 x 340 picture centred on the 1024 x 768 screen.
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};
// The picture's lower left corner is at ((1024 - 560) / 2, (768 - 340) / 2) = (232, 214), which
// puts yes at (387, 294) and no at (647, 294).
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};

// Counts each kind of call, so a test can tell a single call from a repeated one and see that no
// other kind came with it.
struct Choices : MazeFinishedDelegate {
    void onFinishHomeClicked() override { ++home; }
    void onFinishNextClicked(bool isWin) override {
        ++next;
        win = isWin;
    }
    void onFinishRestartClicked() override { ++restart; }
    int home = 0, next = 0, restart = 0;
    bool win = false;
};

class GameFinishedLayerTest : public ::testing::Test {
protected:
    // The delegate is set before the panel enters the scene, and null is allowed. A second call in
    // one test replaces the kept reference, so anything read through the panel pointer must belong
    // to the latest one.
    GameFinishedLayer* show(int stars, bool win, MazeFinishedDelegate* delegate) {
        panel = GameFinishedLayer::createWith(stars, win);
        keep.reset(panel);
        panel->setDelegate(delegate);
        panel->showInNode(stage.scene);
        return panel;
    }
    int calls() const { return choices.home + choices.next + choices.restart; }
    eng::Node* panelDialog() const { return panel->getChildByTag(kConfirmDialogTag); }

    // Members are destroyed in reverse order, so the kept panel reference is released while the
    // stage still exists.
    PopupStage stage;
    Choices choices;
    GameFinishedLayer* panel = nullptr;
    eng::RefPtr<GameFinishedLayer> keep;
};

// One row gives the star count and result passed in, then what must be seen: heightFactor is the
// part of the picture's height by which the buttons sit below the centre, and buttonsAt is the
// seconds until they appear.
struct PanelCase {
    int stars;
    bool win;
    const char* picture;
    float heightFactor;
    int shownStars;
    double buttonsAt;
    const char* sound;
};

// A count of -1 on a win selects a different picture and shows no stars, 7 is cut to 3, and a
// failure shows none even when 2 are passed.
const PanelCase kPanels[] = {
    {-1, true, "ui/13fishing/well_dome.png", 0.25f, 0, 0.7, "sound/complete.mp3"},
    {0, true, "ui/11gold coast/well_dome_1.png", 0.45f, 0, 0.7, "sound/complete.mp3"},
    {2, true, "ui/11gold coast/well_dome_1.png", 0.45f, 2, 0.7, "sound/complete.mp3"},
    {3, true, "ui/11gold coast/well_dome_1.png", 0.45f, 3, 0.7, "sound/complete.mp3"},
    {7, true, "ui/11gold coast/well_dome_1.png", 0.45f, 3, 0.7, "sound/complete.mp3"},
    {2, false, "ui/publish/failed.png", 0.4f, 0, 0.4, "sound/failed.mp3"},
};

class PanelKindTest : public GameFinishedLayerTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelKindTest, ShowsItsPictureStarsAndButtonsOnTime) {
    const PanelCase& c = GetParam();
    show(c.stars, c.win, &choices);
    eng::Sprite* picture = panel->getPanel();
    EXPECT_EQ(picture->getTexture(), eng::TextureCache::getInstance().addImage(c.picture));
    EXPECT_EQ(stage.effectsPlayed(c.sound), 1);
    EXPECT_EQ(panel->getLocalZOrder(), kPopupZOrder);
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    // The picture starts one full visible height above the centre and falls from there.
    EXPECT_EQ(picture->getPosition(), centre + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height));
    float buttonsY = centre.y - c.heightFactor * picture->getContentSize().height;
    EXPECT_EQ(panel->getHomeButton()->getPosition(), eng::Vec2(centre.x - 50 - 45, buttonsY));
    EXPECT_EQ(panel->getRestartButton()->getPosition(), eng::Vec2(centre.x + 50 + 45, buttonsY));
    EXPECT_EQ(panel->getNextButton()->getPosition(), WKVisibleRect::getPointOfSceneRightBottom() + eng::Vec2(-65, 65));
    EXPECT_EQ(panel->getNextButton()->isVisible(), !c.win) << "on failure next is there from the start";
    for (eng::PushButton* button : {panel->getHomeButton(), panel->getRestartButton(), panel->getNextButton()})
        EXPECT_FALSE(button->getZoomOnTouchDown()) << button->getName();

    // The home button's appearance marks the end of the fall: 0.7 s after a win and 0.4 s after a
    // failure, give or take one frame. The position check below then expects the picture exactly
    // at the centre.
    double visibleAt = stage.secondsUntil([&] { return panel->getHomeButton()->isVisible(); });
    EXPECT_NEAR(visibleAt, c.buttonsAt, PopupStage::kFrame);
    EXPECT_TRUE(panel->getRestartButton()->isVisible());
    EXPECT_TRUE(panel->getNextButton()->isVisible());
    EXPECT_EQ(picture->getPosition(), centre);

    EXPECT_EQ(static_cast<int>(picture->getChildrenCount()), c.shownStars);
    std::vector<eng::Node*> stars = picture->getChildren();
    const float starX[] = {367, 509, 659};
    for (std::size_t k = 0; k < stars.size(); ++k) {
        EXPECT_EQ(stars[k]->getPosition(), eng::Vec2(starX[k], 179.5f));
        EXPECT_EQ(stars[k]->getScale(), 0.0f) << "star " << k << " has not started";
    }
    // Star k waits 0.4 k s, then pops in 0.3 s: untouched just before its wait ends, whole just after.
    double now = 0;
    // Takes times counted from the moment the buttons appeared and advances by the difference, so
    // calls must come in rising order.
    auto until = [&](double at) {
        stage.engine.advance(at - now);
        now = at;
    };
    // For three stars the stops are 0.32, 0.35, 0.72, 0.75 and 1.12 s. Star 1 is still at zero at
    // 0.35 s, just before its 0.4 s wait ends, and whole at 0.72 s, after its pop ended at 0.7 s.
    // Star 0 has no wait, so it gets no early check.
    for (std::size_t k = 0; k < stars.size(); ++k) {
        const double wait = 0.4 * static_cast<double>(k);
        if (k > 0) {
            until(wait - 0.05);
            EXPECT_EQ(stars[k]->getScale(), 0.0f) << "star " << k << " too early";
        }
        until(wait + 0.32);
        EXPECT_EQ(stars[k]->getScale(), 1.0f) << "star " << k << " too late";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PanelKindTest, ::testing::ValuesIn(kPanels));

TEST_F(GameFinishedLayerTest, RestartPressedTwiceCallsTheDelegateOnceAfterTheDismiss) {
    show(3, true, &choices);
    stage.engine.advance(0.7);
    eng::Vec2 restart = panel->getRestartButton()->getPosition();
    stage.engine.tap(restart);
    stage.engine.advance(0.1);
    stage.engine.tap(restart);
    EXPECT_FALSE(panel->areButtonsEnabled());
    // The 0.1 s between the two taps is added back, so the time counts from the first press. Had
    // the second tap restarted the sequence, the call would come about 0.1 s later.
    double calledAt = 0.1 + stage.secondsUntil([&] { return choices.restart > 0; });
    EXPECT_NEAR(calledAt, 0.98, PopupStage::kFrame);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/reset.mp3"), 1);
    EXPECT_EQ(panel->getParent(), nullptr) << "the panel leaves with the call";
    stage.engine.advance(1);
    EXPECT_EQ(calls(), 1);
}

TEST_F(GameFinishedLayerTest, NextWorksWhileTheFailurePanelFalls) {
    show(0, false, &choices);
    stage.engine.advance(0.1);
    stage.engine.tap(panel->getNextButton()->getPosition());
    stage.engine.advance(0.6);
    // Without the press this button would have appeared at 0.4 s. It is still hidden at 0.7 s
    // because the dismissal came first.
    EXPECT_FALSE(panel->getHomeButton()->isVisible()) << "dismissed";
    EXPECT_FALSE(panel->getNextButton()->isVisible());
    stage.engine.advance(0.4);
    EXPECT_EQ(choices.next, 1);
    EXPECT_FALSE(choices.win);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
}

TEST_F(GameFinishedLayerTest, WithoutDelegateTheButtonsStillRemoveThePanelSilently) {
    show(1, true, nullptr);
    stage.engine.advance(0.7);
    stage.engine.tap(panel->getRestartButton()->getPosition());
    stage.engine.advance(1.0);
    EXPECT_EQ(panel->getParent(), nullptr);
    // The press sound goes with the delegate's call, so a panel without a delegate leaves without
    // it.
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/reset.mp3"), 0);
}

TEST_F(GameFinishedLayerTest, HomeAsksFirstAndNoEnablesEveryButtonAgain) {
    show(2, true, &choices);
    stage.engine.advance(0.7);
    stage.engine.tap(panel->getHomeButton()->getPosition());
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/home.mp3"), 1);
    // The dialog opens once the button's bounce is over, so 0.6 s is enough to find it. The 0.4 s
    // that follow let it finish opening and accept a tap on no.
    stage.engine.advance(0.6);
    ASSERT_NE(panelDialog(), nullptr);
    EXPECT_EQ(panelDialog()->getLocalZOrder(), kDialogZOrder);
    stage.engine.advance(0.4);
    EXPECT_EQ(stage.scene->getPauseDepth(), 0) << "the panel's dialog leaves the scene's pause alone";
    stage.engine.tap(panel->getRestartButton()->getPosition());
    EXPECT_EQ(calls(), 0) << "the dialog is above the panel's buttons";
    stage.engine.tap(kNo);
    stage.engine.advance(0.35);
    EXPECT_EQ(panelDialog(), nullptr);
    EXPECT_TRUE(panel->areButtonsEnabled());
    EXPECT_EQ(calls(), 0);

    // A second press that goes all the way to the delegate shows the buttons really work again,
    // beyond their enabled flag.
    stage.engine.tap(panel->getRestartButton()->getPosition());
    stage.engine.advance(1.0);
    EXPECT_EQ(choices.restart, 1);
}

TEST_F(GameFinishedLayerTest, HomeThenYesGoesHomeOnceAndThePanelStays) {
    show(2, true, &choices);
    stage.engine.advance(0.7);
    stage.engine.tap(panel->getHomeButton()->getPosition());
    stage.engine.advance(1.0);
    stage.engine.tap(kYes);
    stage.engine.advance(0.35);
    EXPECT_EQ(choices.home, 1);
    EXPECT_EQ(calls(), 1);
    // Yes only reports the choice. Unlike restart and next, it leaves the panel in the scene.
    EXPECT_EQ(panel->getParent(), stage.scene);
}

TEST_F(GameFinishedLayerTest, BackKeyAnswersThePanelsOwnDialogNo) {
    show(2, true, &choices);
    stage.engine.advance(0.7);
    stage.engine.tap(panel->getHomeButton()->getPosition());
    stage.engine.advance(1.0);
    stage.engine.backKey();
    stage.engine.advance(0.35);
    EXPECT_EQ(panelDialog(), nullptr);
    EXPECT_TRUE(panel->areButtonsEnabled());
    // The open dialog takes the key. If the scene handled it as well, a second dialog would hang
    // on the scene instead of the panel.
    EXPECT_EQ(stage::childrenTagged(stage.scene, kConfirmDialogTag), 0) << "the scene kept out of it";
}

TEST_F(GameFinishedLayerTest, HidesTheScenesNextWhileShownAndShowsItAfterWhateverItWas) {
    for (bool before : {true, false}) {
        // Despite the name, true makes the button visible, so the loop covers a button that was
        // visible before and one that was not. Either way it is visible once the panel has gone.
        stage.scene->setNextHidden(before);
        show(1, true, &choices);
        EXPECT_FALSE(stage.scene->getNextButton()->isVisible());
        stage.engine.advance(0.7);
        stage.engine.tap(panel->getRestartButton()->getPosition());
        stage.engine.advance(1.0);
        ASSERT_EQ(panel->getParent(), nullptr);
        EXPECT_TRUE(stage.scene->getNextButton()->isVisible()) << "was visible: " << before;
    }
}

TEST_F(GameFinishedLayerTest, TheScenesBackKeyDialogPausesOnlyThePanelNode) {
    show(3, true, &choices);
    bool overlayTimerRan = false;
    // This timer runs on the panel node itself, so it stops with that node, whereas the buttons
    // and stars are children with actions of their own.
    panel->runAction(eng::Sequence::create({eng::Delay::create(0.5), eng::Call::create([&] { overlayTimerRan = true; })}));
    stage.engine.backKey();
    ASSERT_EQ(stage::childrenTagged(stage.scene, kConfirmDialogTag), 1) << "the scene's own dialog";
    EXPECT_GT(stage.scene->getChildByTag(kConfirmDialogTag)->getLocalZOrder(), panel->getLocalZOrder());
    // 1.2 s is well past the timer's 0.5 s and also past the first star's end at 0.7 + 0.3 = 1.0
    // s, so one wait shows both the stopped node and its moving children.
    stage.engine.advance(1.2);
    EXPECT_EQ(stage.scene->getPauseDepth(), 1);
    EXPECT_FALSE(overlayTimerRan) << "the panel node is paused";
    EXPECT_TRUE(panel->getHomeButton()->isVisible()) << "its children go on";
    EXPECT_EQ(panel->getPanel()->getChildren().front()->getScale(), 1.0f);

    stage.engine.tap(kNo);
    stage.engine.advance(0.35);
    EXPECT_EQ(stage.scene->getPauseDepth(), 0);
    stage.engine.advance(0.5);
    EXPECT_TRUE(overlayTimerRan);
}

TEST_F(GameFinishedLayerTest, SwallowsTouchesMeantForTheScene) {
    show(1, true, &choices);
    stage.engine.advance(0.7);
    stage.engine.tap(stage.scene->getHomeButton()->getPosition());
    // The wait outlasts the button's bounce, so a touch that had got through would have opened the
    // scene's dialog by now.
    stage.engine.advance(1.0);
    EXPECT_EQ(stage::childrenTagged(stage.scene, kConfirmDialogTag), 0);
    EXPECT_EQ(calls(), 0);
}

TEST_F(GameFinishedLayerTest, MissingPicturesAreReportedAndThePanelStillWorks) {
    kit::CapturedLog log;
    // The files must go before the panel is made, because it loads its pictures then. The log
    // capture starts earlier still, to catch the reports.
    std::filesystem::remove(stage.assets / "ui/publish/failed.png");
    std::filesystem::remove(stage.assets / "ui/publish/reset.png");
    show(0, false, &choices);
    EXPECT_TRUE(log.contains("ui/publish/failed.png"));
    EXPECT_TRUE(log.contains("ui/publish/reset.png"));
    stage.engine.tap(panel->getNextButton()->getPosition());
    stage.engine.advance(1.0);
    EXPECT_EQ(choices.next, 1);
}

}  // namespace
