/*
 * Drives the overlay that ends a maze round inside a simulated popup scene, and checks its timing,
 * its buttons and what it reports. A test calls show(), which builds the overlay from a slot count
 * and an apple count, hands it a delegate and puts it in the scene. The test then advances the
 * clock and taps buttons at their own positions. Reports come back through the recording delegate,
 * while sounds and elapsed time are read from the stage. The buttons appear late, so the tests
 * that tap them first let two or three seconds pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Items/AppleBanner.h"
#include "Items/MazeFinishedDelegate.h"
#include "Items/MazeSucceedLayer.h"
#include "PopupStage.h"
#include "sprite/Sprite.h"

namespace {

using stage::PopupStage;

// Screen points on the confirm dialog's two answers, (387, 294) and (647, 294). Unlike the
// overlay's buttons, these are not asked for their position, so a change to the dialog's layout
// has to be repeated here.
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};

// Home and restart are plain counters, but next keeps a list, because the win flag and the order
// of the reports are checked as well.
struct Choices : MazeFinishedDelegate {
    void onFinishHomeClicked() override { ++home; }
    void onFinishNextClicked(bool isWin) override { wins.push_back(isWin); }
    void onFinishRestartClicked() override { ++restart; }
    int home = 0, restart = 0;
    std::vector<bool> wins;
};

class MazeSucceedLayerTest : public ::testing::Test {
protected:
    MazeSucceedLayerTest() {
        stage.addPicture({"ui/5maze/well_dome_1.png", 640, 460, {120, 220, 140, 255}});
        stage.addPicture({"ui/5maze/well_dome_2.png", 90, 90, {220, 30, 30, 255}});
        stage.addPicture({"ui/5maze/well_dome_3.png", 100, 93, {255, 255, 255, 120}});
    }
    // Each call replaces the overlay pointer, so a test that shows a second overlay removes the
    // first one from its parent beforehand.
    MazeSucceedLayer* show(int count, int got, MazeFinishedDelegate* delegate) {
        overlay = MazeSucceedLayer::createWithCount(count, got);
        overlay->setDelegate(delegate);
        overlay->showInNode(stage.scene);
        return overlay;
    }
    void tap(eng::Node* button) { stage.engine.tap(button->getPosition()); }
    // The apples of the row, in the order they were added.
    std::vector<eng::Node*> apples() const {
        std::vector<eng::Node*> found;
        // Local z-order 2 is what tells apples from the banner's other children. If apples got
        // another order, this list would be empty and no pop time would be recorded.
        for (eng::Node* child : overlay->getAppleBanner()->getChildren())
            if (child->getLocalZOrder() == 2) found.push_back(child);
        return found;
    }

    PopupStage stage;
    Choices choices;
    MazeSucceedLayer* overlay = nullptr;
};

TEST_F(MazeSucceedLayerTest, SlotsSpreadByTheirCount) {
    // The row index is the slot count. Positions are symmetric about 265: two slots lie 83.5 to
    // either side, and with four or five the outer ones stay at 51.5 and 478.5 while the gap
    // shrinks from 142.33 to 106.75.
    const std::vector<std::vector<float>> cases = {
        {}, {265}, {181.5f, 348.5f}, {131.5f, 265, 398.5f}, {51.5f, 193.83f, 336.17f, 478.5f},
        {51.5f, 158.25f, 265, 371.75f, 478.5f},
    };
    for (size_t count = 0; count < cases.size(); ++count) {
        AppleBanner* banner = AppleBanner::createWithCount(static_cast<int>(count), 0);
        ASSERT_NE(banner, nullptr);
        ASSERT_EQ(banner->getChildrenCount(), count);
        for (size_t i = 0; i < count; ++i) {
            eng::Vec2 at = banner->getChildren()[i]->getPosition();
            EXPECT_NEAR(at.x, cases[count][i], 0.01) << count << " slots, slot " << i;
            EXPECT_FLOAT_EQ(at.y, 46.5f);
        }
    }
}

TEST_F(MazeSucceedLayerTest, ApplesPopEveryFourTenthsThenTheButtonsCome) {
    show(5, 5, &choices);
    // -1 marks an apple not seen yet, so the first frame with a scale above 0 is kept, and an
    // apple that never pops fails the comparison below.
    std::vector<double> popped(5, -1);
    double buttonsAt = -1;
    for (int frame = 1; frame <= 200; ++frame) {
        stage.engine.step();
        const std::vector<eng::Node*> row = apples();
        for (size_t i = 0; i < row.size(); ++i)
            if (popped[i] < 0 && row[i]->getScale() > 0) popped[i] = frame / 60.0;
        if (buttonsAt < 0 && overlay->getHomeButton()->isVisible()) buttonsAt = frame / 60.0;
    }
    // The apples are due at 0.7, 1.1, 1.5, 1.9 and 2.3 s and the buttons one interval later, at
    // 2.7 s. The tolerance of 0.034 s is about two frames.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(popped[i], 0.7 + 0.4 * i, 0.034) << i;
    EXPECT_NEAR(buttonsAt, 2.7, 0.034);
    EXPECT_TRUE(overlay->getNextButton()->isVisible());
}

TEST_F(MazeSucceedLayerTest, ButtonsComeAfterTheBounceWithNoAppleAndAtOnceOnFailure) {
    // Zero apples still counts as a finished maze: the banner exists and the buttons wait until
    // 0.7 s, when a first apple would have popped. kFailed gives no banner, and the buttons come
    // at 0.4 s.
    const std::pair<int, double> cases[] = {{0, 0.7}, {MazeSucceedLayer::kFailed, 0.4}};
    for (auto [got, seconds] : cases) {
        show(3, got, &choices);
        EXPECT_NEAR(stage.secondsUntil([&] { return overlay->getRestartButton()->isVisible(); }), seconds, 0.034) << got;
        EXPECT_EQ(overlay->getAppleBanner() == nullptr, got == MazeSucceedLayer::kFailed);
        overlay->removeFromParent();
    }
}

TEST_F(MazeSucceedLayerTest, NextReportsTheWinAndAfterItNothingReacts) {
    for (int got : {2, MazeSucceedLayer::kFailed}) {
        show(3, got, &choices);
        stage.engine.advance(2);
        tap(overlay->getNextButton());
        stage.engine.advance(1);
        tap(overlay->getRestartButton());
        tap(overlay->getHomeButton());
        stage.engine.advance(1);
        EXPECT_EQ(choices.restart + choices.home, 0);
        // A working home button would have opened the dialog instead of reporting, so the home
        // count alone could not prove that it was blocked.
        EXPECT_EQ(overlay->getChildByTag(kConfirmDialogTag), nullptr);
        EXPECT_EQ(overlay->getParent(), stage.scene) << "the overlay stays until the scene changes";
        overlay->removeFromParent();
    }
    EXPECT_EQ(choices.wins, (std::vector<bool>{true, false}));
}

TEST_F(MazeSucceedLayerTest, RestartReportsOnceAndBlocksNext) {
    show(2, 1, &choices);
    stage.engine.advance(2);
    tap(overlay->getRestartButton());
    // The test lets no time pass between the two taps, so the first one must block the buttons by
    // itself, before its report is due.
    tap(overlay->getRestartButton());
    stage.engine.advance(1);
    tap(overlay->getNextButton());
    stage.engine.advance(1);
    EXPECT_EQ(choices.restart, 1);
    EXPECT_TRUE(choices.wins.empty());
}

TEST_F(MazeSucceedLayerTest, HomeAsksAndNoEnablesAgainWhileYesGoesHome) {
    show(2, 2, &choices);
    stage.engine.advance(2);
    // Home is not reported straight away: the tap opens a dialog and blocks the buttons. No lifts
    // the block without a report, and Yes raises the count.
    tap(overlay->getHomeButton());
    stage.engine.advance(1);
    ASSERT_NE(overlay->getChildByTag(kConfirmDialogTag), nullptr);
    EXPECT_FALSE(overlay->areButtonsEnabled());
    stage.engine.tap(kNo);
    stage.engine.advance(1);
    EXPECT_TRUE(overlay->areButtonsEnabled());
    EXPECT_EQ(choices.home, 0);
    tap(overlay->getHomeButton());
    stage.engine.advance(1);
    stage.engine.tap(kYes);
    stage.engine.advance(1);
    EXPECT_EQ(choices.home, 1);
}

TEST_F(MazeSucceedLayerTest, WithoutDelegateTheButtonsOnlyBounceAndStayBlocked) {
    show(2, 2, nullptr);
    stage.engine.advance(3);
    tap(overlay->getRestartButton());
    stage.engine.advance(1);
    EXPECT_FALSE(overlay->areButtonsEnabled());
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/reset.mp3"), 0);
}

TEST_F(MazeSucceedLayerTest, TheScenesNextIsHiddenWhileUpAndShownWhenItLeaves) {
    show(2, 2, &choices);
    EXPECT_FALSE(stage.scene->getNextButton()->isVisible());
    EXPECT_EQ(stage.effectsPlayed("sound/complete.mp3"), 1);
    overlay->removeFromParent();
    EXPECT_TRUE(stage.scene->getNextButton()->isVisible());
    show(3, MazeSucceedLayer::kFailed, &choices);
    EXPECT_EQ(stage.effectsPlayed("sound/failed.mp3"), 1);
}

}  // namespace
