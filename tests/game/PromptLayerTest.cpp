/*
 * Checks the prompt card, the ready-go tip and the level banner, which share one life: shown over
 * a scene, they run a fixed timeline, swallow taps, call back once and leave. The Shower functions
 * hide their different factories, so the same tests can run from tables of times. The pause tests
 * post pauseTip and resumeTip and expect the callback to come later by the paused span. The
 * remaining tests look at the prompt card's own pictures and at unusual input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Items/MazeTipLayer.h"
#include "Items/PromptLayer.h"
#include "Items/ReadyGoTip.h"
#include "PopupStage.h"
#include "kit/CapturedLog.h"
#include "Utils/WKVisibleRect.h"
#include "sprite/Sprite.h"

namespace {

using namespaceWK::WKVisibleRect;
using stage::PopupStage;

// Shows one overlay in the scene with `callback`; returns it.
using Shower = std::function<eng::Node*(eng::Node* scene, std::function<void()> callback)>;

// The callback is set before the overlay is shown, so it is in place for the whole timeline. Some
// tests pass nullptr, which becomes an empty function that the overlay must tolerate.
eng::Node* showPrompt(eng::Node* scene, std::function<void()> callback, bool withReadyGo) {
    PromptLayer* prompt = PromptLayer::createWithFile("cards/find.png", withReadyGo);
    prompt->setCallBack(std::move(callback));
    prompt->ShowInNode(scene);
    return prompt;
}

eng::Node* showReadyGo(eng::Node* scene, std::function<void()> callback) {
    ReadyGoTip* tip = ReadyGoTip::create();
    tip->setCallBack(std::move(callback));
    tip->ShowInNode(scene);
    return tip;
}

eng::Node* showBanner(eng::Node* scene, std::function<void()> callback) {
    MazeTipLayer* banner = MazeTipLayer::createWithLevel(1);
    banner->setCallBack(std::move(callback));
    banner->ShowinNode(scene);
    return banner;
}

// Times are in seconds after the overlay is shown.
struct Timeline {
    const char* name;
    Shower show;
    double callbackAt;
    double readySoundAt;  // -1: never
    double goSoundAt;
};

const Timeline kTimelines[] = {
    {"PromptWithCountdown", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), true); }, 5.3, 2.5, 4.3},
    {"PromptAlone", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), false); }, 2.6, -1, -1},
    {"ReadyGo", showReadyGo, 2.8, 0.3, 1.8},
    {"LevelBanner", showBanner, 5.5, 2.0, 4.0},
};

class OverlayTimelineTest : public ::testing::TestWithParam<Timeline> {
protected:
    PopupStage stage;
};

TEST_P(OverlayTimelineTest, CallsBackOnceAtTheEndThenLeaves) {
    const Timeline& timeline = GetParam();
    int calls = 0;
    bool attachedDuringCall = false;
    eng::Node* overlay = nullptr;
    // The lambda captures overlay by reference and reads it only when called. The variable is
    // therefore declared first and filled from the return value, and the check relies on the
    // callback not running inside show.
    overlay = timeline.show(stage.scene, [&] {
        ++calls;
        attachedDuringCall = overlay->getParent() == stage.scene;
    });
    // Keeps the overlay alive past its removal, so its parent can still be asked for.
    eng::RefPtr<eng::Node> keep(overlay);
    EXPECT_EQ(overlay->getLocalZOrder(), kPopupZOrder);

    double called = stage.secondsUntil([&] { return calls > 0; });
    EXPECT_NEAR(called, timeline.callbackAt, PopupStage::kFrame);
    EXPECT_TRUE(attachedDuringCall) << "the callback runs just before the removal";
    EXPECT_EQ(overlay->getParent(), nullptr) << "removed with its callback";
    // A further second would expose a repeated callback.
    stage.engine.advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_P(OverlayTimelineTest, PlaysReadyAndGoAtTheirPoints) {
    const Timeline& timeline = GetParam();
    timeline.show(stage.scene, nullptr);
    // -1 means not heard yet, and matches the table's -1 for a sound that is never played.
    double ready = -1, go = -1;
    // The first sample comes before any step, so frame 0 is time 0 and frame / 60 the elapsed
    // time. Six seconds outlast the longest timeline, 5.5 s.
    for (int frame = 0; frame <= 6 * 60; ++frame, stage.engine.step()) {
        if (ready < 0 && stage.effectsPlayed("sound/ready.mp3") > 0) ready = frame / 60.0;
        if (go < 0 && stage.effectsPlayed("sound/go.mp3") > 0) go = frame / 60.0;
    }
    EXPECT_NEAR(ready, timeline.readySoundAt, PopupStage::kFrame);
    EXPECT_NEAR(go, timeline.goSoundAt, PopupStage::kFrame);
    EXPECT_LE(stage.effectsPlayed("sound/ready.mp3"), 1);
    EXPECT_LE(stage.effectsPlayed("sound/go.mp3"), 1);
}

TEST_P(OverlayTimelineTest, SwallowsEveryTapWhileShown) {
    const Timeline& timeline = GetParam();
    eng::Node* overlay = timeline.show(stage.scene, nullptr);
    eng::RefPtr<eng::Node> keep(overlay);
    // The two waits end at about 2.0 s, before the earliest callback in the table at 2.6 s, so the
    // overlay must still be there.
    stage.engine.advance(1.0);
    stage.engine.tap(stage.scene->getNextButton()->getPosition());
    stage.engine.tap(stage.scene->getHomeButton()->getPosition());
    stage.engine.advance(1.0);
    EXPECT_EQ(stage.scene->nextClicks, 0);
    EXPECT_EQ(stage::childrenTagged(stage.scene, kConfirmDialogTag), 0);
    EXPECT_EQ(overlay->getParent(), stage.scene) << "a tap never dismisses";

    // A full callbackAt on top of the time already spent is well past the end.
    stage.engine.advance(timeline.callbackAt);
    ASSERT_EQ(overlay->getParent(), nullptr);
    stage.engine.tap(stage.scene->getNextButton()->getPosition());
    stage.engine.advance(0.6);
    EXPECT_EQ(stage.scene->nextClicks, 1) << "the scene answers again once the overlay left";
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

// A "pauseTip" / "resumeTip" span while the overlay runs.
struct PauseCase {
    const char* name;
    Shower show;
    double pauseAt;
    // When the callback would come without a pause, in seconds after showing.
    double callbackAt;
};

const PauseCase kPauses[] = {
    {"PromptBeforeAnyPictureLeft", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), true); }, 1.0, 5.3},
    {"PromptAfterItsCardLeft", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), true); }, 3.0, 5.3},
    {"PromptAfterReadyLeft", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), true); }, 4.5, 5.3},
    {"PromptAlone", [](eng::Node* s, auto cb) { return showPrompt(s, std::move(cb), false); }, 0.3, 2.6},
    {"ReadyGoAfterReadyLeft", showReadyGo, 2.0, 2.8},
    {"LevelBannerWhileReadyFalls", showBanner, 2.1, 5.5},
    {"LevelBannerAfterReadyLeft", showBanner, 3.8, 5.5},
};

class OverlayPauseTest : public ::testing::TestWithParam<PauseCase> {
protected:
    PopupStage stage;
};

TEST_P(OverlayPauseTest, APausedSpanDelaysTheCallbackByExactlyThatSpan) {
    const PauseCase& pause = GetParam();
    constexpr double kSpan = 1.5;
    int calls = 0;
    eng::Node* overlay = pause.show(stage.scene, [&] { ++calls; });
    stage.engine.advance(pause.pauseAt);
    eng::NotificationCenter::instance().post("pauseTip");
    std::vector<eng::Vec2> frozen;
    // Comparing whole lists also catches a picture removed during the pause, as the lengths would
    // differ.
    for (eng::Node* child : overlay->getChildren()) frozen.push_back(child->getPosition());
    stage.engine.advance(kSpan);
    std::vector<eng::Vec2> after;
    for (eng::Node* child : overlay->getChildren()) after.push_back(child->getPosition());
    EXPECT_EQ(after, frozen) << "the pictures still present stop where they are";
    EXPECT_EQ(calls, 0);
    eng::NotificationCenter::instance().post("resumeTip");

    double rest = stage.secondsUntil([&] { return calls > 0; });
    // For the prompt paused at 3.0 s, 3.0 + 1.5 + rest must equal 5.3 + 1.5, so rest is 2.3 s,
    // just what was left when it stopped.
    EXPECT_NEAR(pause.pauseAt + kSpan + rest, pause.callbackAt + kSpan, PopupStage::kFrame);
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayPauseTest, ::testing::ValuesIn(kPauses),
                         [](const auto& info) { return std::string(info.param.name); });

class PromptLayerTest : public ::testing::Test {
protected:
    PopupStage stage;
};

TEST_F(PromptLayerTest, BuildsItsPicturesAboveTheVisibleArea) {
    // One visible height above the centre, the starting place of all three pictures.
    eng::Vec2 above = WKVisibleRect::getCenterOfScene() + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height);
    PromptLayer* alone = PromptLayer::createWithFile("cards/find.png", false);
    EXPECT_EQ(alone->getPromptSprite()->getPosition(), above);
    EXPECT_EQ(alone->getReadySprite(), nullptr);
    EXPECT_EQ(alone->getGoSprite(), nullptr);
    EXPECT_EQ(alone->getOpacity(), 200);
    PromptLayer* full = PromptLayer::createWithFile("cards/find.png", true);
    EXPECT_EQ(full->getReadySprite()->getPosition(), above);
    EXPECT_EQ(full->getGoSprite()->getPosition(), above);
}

TEST_F(PromptLayerTest, CardRestsAtTheCentreAndTheVeilGoesAtTwoAndAHalfSeconds) {
    PromptLayer* prompt = PromptLayer::createWithFile("cards/find.png", true);
    prompt->ShowInNode(stage.scene);
    // The waits add up, so changing one shifts every later check in this test.
    stage.engine.advance(0.5);
    EXPECT_EQ(prompt->getPromptSprite()->getPosition(), WKVisibleRect::getCenterOfScene());
    stage.engine.advance(1.95);  // 2.45 s
    EXPECT_EQ(prompt->getOpacity(), 200);
    stage.engine.advance(0.1);  // 2.55 s
    EXPECT_EQ(prompt->getOpacity(), 0);
    EXPECT_EQ(prompt->getReadySprite()->getOpacity(), 255) << "the pictures keep their own opacity";
    stage.engine.advance(0.2);  // 2.75 s
    // The getter returns null once its picture has left, so it has to be tested before use late in
    // the timeline.
    EXPECT_EQ(prompt->getPromptSprite(), nullptr) << "the card has slid out";
    stage.engine.advance(1.2);  // 3.95 s
    EXPECT_NE(prompt->getReadySprite(), nullptr);
    EXPECT_EQ(prompt->getGoSprite()->getPositionY(), WKVisibleRect::getCenterOfScene().y +
                                                         WKVisibleRect::getGlvisibleSize().height)
        << "go waits above until 4.0 s";
    stage.engine.advance(0.1);  // 4.05 s
    EXPECT_EQ(prompt->getReadySprite(), nullptr);
}

TEST_F(PromptLayerTest, WithoutCallbackStillRunsAndLeaves) {
    PromptLayer* prompt = PromptLayer::createWithFile("cards/find.png", true);
    eng::RefPtr<PromptLayer> keep(prompt);
    prompt->ShowInNode(stage.scene);
    // Just past 5.3 s, the end of the timeline with the countdown.
    stage.engine.advance(5.4);
    EXPECT_EQ(prompt->getParent(), nullptr);
}

TEST_F(PromptLayerTest, AMissingCardIsReportedAndTheTimelineStillRuns) {
    // Has to exist before the prompt is created, because the missing card is reported during
    // creation.
    kit::CapturedLog log;
    int calls = 0;
    PromptLayer* prompt = PromptLayer::createWithFile("cards/missing.png", false);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(log.contains("cards/missing.png"));
    prompt->setCallBack([&] { ++calls; });
    prompt->ShowInNode(stage.scene);
    // Just past 2.6 s, the usual end for a card alone: the missing picture must not hold up the
    // callback.
    stage.engine.advance(2.7);
    EXPECT_EQ(calls, 1);
}

}  // namespace
