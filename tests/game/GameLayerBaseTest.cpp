/*
 * Tests the layer that game scenes build on: its background, home and next buttons, confirmation
 * dialog, pause handling and clean-up on leaving. A small subclass counts next presses and
 * normally holds back the default scene change, so a test can go on using the same scene. Home
 * bounces and then opens the dialog, while the back key opens it without a bounce. Each dialog
 * adds one level to the layer's pause depth shortly after opening and takes it away when answered
 * no. The later cases replace whole scenes to check when sounds stop and when unused textures are
 * dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Items/GameController.h"
#include "SceneStage.h"
#include "Scenes/ChooseMapLayer.h"
#include "Scenes/GameLayerBase.h"
#include "PlaceholderLayer.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "sprite/Sprite.h"

namespace {

using eng::Director;
using Kind = eng::RecordingBackend::Kind;
using namespaceWK::WKVisibleRect;

// Home 15 pt inside the top-right corner of 1024 x 768, Next inside the bottom-right one.
constexpr eng::Vec2 kHome{1024 - 65, 768 - 65};
// The strip height is known only at run time, so this is const, not constexpr. It is read once,
// during static initialisation, which also builds the shared controller before any test runs.
const eng::Vec2 kNext{1024 - 65, 65 + SingleTon<GameController>::getInstance()->getBottomStripHeight()};
// The confirmation dialog's yes and no buttons.
constexpr eng::Vec2 kYes{232 + 155, 214 + 80};
// With the dialog picture's corner at (232, 214), yes is at (387, 294) and no at (647, 294).
constexpr eng::Vec2 kNo{232 + 415, 214 + 80};

// The default next event would leave the scene, so it runs only when a test sets keepsDefaultNext.
// The click is counted in either case.
class ProbeLayer : public GameLayerBase {
public:
    // The new layer is autoreleased, so a caller must add it to a scene if it is to outlive the
    // pool's next drain.
    static ProbeLayer* create(const char* background = "bg/old.png", bool showHome = true) {
        auto* layer = new ProbeLayer();
        layer->initWithBgFileName(background, showHome);
        layer->autorelease();
        return layer;
    }
    void nextClickEvent() override {
        ++nextClicks;
        if (keepsDefaultNext) GameLayerBase::nextClickEvent();
    }
    int nextClicks = 0;
    bool keepsDefaultNext = false;
};

class GameLayerBaseTest : public ::testing::Test {
protected:
    // The stage member is built before this body runs, so its pictures and engine are ready when
    // the layer loads its background. The raw layer pointer stays valid through the scene that
    // holds it.
    GameLayerBaseTest() {
        layer = ProbeLayer::create();
        layer->showNextButton();
        stage.show(layer);
    }
    int dialogs() const { return stage::childrenTagged(layer, kConfirmDialogTag); }

    stage::SceneStage stage;
    ProbeLayer* layer = nullptr;
};

TEST_F(GameLayerBaseTest, LaysOutBackgroundAndButtonsInTheVisibleCorners) {
    eng::Sprite* background = layer->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), WKVisibleRect::getCenterOfScene());
    EXPECT_EQ(background->getScale(), WKVisibleRect::getRealDesignScale());
    EXPECT_EQ(layer->getHomeButton()->getPosition(), kHome);
    EXPECT_EQ(layer->getNextButton()->getPosition(), kNext);
    EXPECT_EQ(layer->getHomeButton()->getLocalZOrder(), kSceneButtonZOrder);
    EXPECT_FALSE(layer->getHomeButton()->getZoomOnTouchDown());
    EXPECT_FALSE(layer->getNextButton()->getZoomOnTouchDown());
    EXPECT_EQ(layer->getNextButton()->getLocalZOrder(), kSceneButtonZOrder);
    eng::PushButton* home = layer->getHomeButton();
    // A second call must keep the existing button, not stack another one on top of it.
    layer->showHomeButton();
    EXPECT_EQ(layer->getHomeButton(), home) << "made once";
}

TEST_F(GameLayerBaseTest, HomeOpensTheDialogAfterTheBounceAndPausesTheScene) {
    stage.engine.tap(kHome);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/home.mp3"), 1);
    double dialogAt = stage.secondsUntil([&] { return dialogs() > 0; });
    // The dialog waits for the bounce to end at 0.58 s. The scene pauses 0.1 s later, at 0.68 s,
    // and the dialog's buttons go live at 0.88 s. Each later time adds a newly measured interval
    // to the previous one.
    EXPECT_NEAR(dialogAt, 0.58, stage.kFrame);
    ASSERT_EQ(dialogs(), 1);
    EXPECT_EQ(layer->getChildByTag(kConfirmDialogTag)->getLocalZOrder(), kDialogZOrder);
    EXPECT_EQ(layer->getPauseDepth(), 0);
    EXPECT_TRUE(stage.posts.empty());

    double pausedAt = dialogAt + stage.secondsUntil([&] { return layer->getPauseDepth() > 0; });
    EXPECT_NEAR(pausedAt, 0.68, stage.kFrame);
    EXPECT_EQ(layer->getPauseDepth(), 1);
    EXPECT_EQ(stage.posts, std::vector<std::string>{"pauseTip"});

    auto* dialog = eng::refCast<AlertViewLayer>(layer->getChildByTag(kConfirmDialogTag));
    ASSERT_NE(dialog, nullptr);
    // The buttons start disabled, so a tap made while the dialog is still opening cannot answer
    // it.
    EXPECT_FALSE(dialog->getNoButton()->isEnabled());
    double liveAt = pausedAt + stage.secondsUntil([&] { return dialog->getNoButton()->isEnabled(); });
    EXPECT_NEAR(liveAt, 0.88, stage.kFrame);
    EXPECT_TRUE(dialog->getYesButton()->isEnabled());
}

TEST_F(GameLayerBaseTest, NoResumesTheSceneAndHomeWorksAgain) {
    bool ticked = false;
    layer->schedule([&](float) { ticked = true; }, "probe");
    stage.engine.tap(kHome);
    // 0.9 s is just past the 0.88 s at which the dialog's buttons go live. The flag is cleared
    // only then, because the probe ticked freely until the pause.
    stage.engine.advance(0.9);
    ticked = false;
    stage.engine.step();
    EXPECT_FALSE(ticked) << "the layer is paused";
    EXPECT_FALSE(layer->areButtonsEnabled());

    stage.engine.tap(kNo);
    stage.engine.advance(0.35);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_EQ(layer->getPauseDepth(), 0);
    EXPECT_EQ(stage.posts, (std::vector<std::string>{"pauseTip", "resumeTip"}));
    EXPECT_TRUE(layer->areButtonsEnabled());
    stage.engine.step();
    EXPECT_TRUE(ticked);

    stage.engine.tap(kHome);
    stage.engine.advance(0.6);
    EXPECT_EQ(dialogs(), 1);
}

TEST_F(GameLayerBaseTest, YesGoesToTheTitleScreenWithoutAFade) {
    // This reference keeps the old scene alive after it is replaced, so its running state can
    // still be read.
    eng::RefPtr<eng::Scene> scene = Director::instance().getRunningScene();
    stage.engine.tap(kHome);
    stage.engine.advance(0.9);
    stage.engine.tap(kYes);
    stage.engine.advance(0.32);
    stage.engine.step();
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_NE(Director::instance().getRunningScene(), scene.get());
    EXPECT_FALSE(scene->isRunning());
    // No resume message follows, unlike with no: the old scene is dropped while still paused.
    EXPECT_EQ(stage.posts, std::vector<std::string>{"pauseTip"}) << "yes leaves the old scene paused";
}

TEST_F(GameLayerBaseTest, SecondQuickPressesAreIgnored) {
    stage.engine.tap(kHome);
    // The second tap falls inside the first bounce, which lasts until 0.58 s.
    stage.engine.advance(0.2);
    stage.engine.tap(kHome);
    stage.engine.advance(1.0);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/home.mp3"), 1);
}

TEST_F(GameLayerBaseTest, NextRunsItsEventOnceAtTheEndOfTheBounce) {
    stage.engine.tap(kNext);
    stage.engine.advance(0.2);
    stage.engine.tap(kNext);
    // 0.2 + 0.35 = 0.55 s is just short of the bounce's end at 0.58 s, and the next 0.05 s carry
    // the clock past it.
    stage.engine.advance(0.35);
    EXPECT_EQ(layer->nextClicks, 0);
    stage.engine.advance(0.05);
    EXPECT_EQ(layer->nextClicks, 1);
    EXPECT_FALSE(layer->getNextButton()->isEnabled()) << "the scene is expected to leave";
    stage.engine.tap(kNext);
    stage.engine.advance(1.0);
    EXPECT_EQ(layer->nextClicks, 1);
}

TEST_F(GameLayerBaseTest, DefaultNextPlaysItsSoundAndFadesToTheMap) {
    // The map layer loads this picture when next creates it, so the file has to exist before the
    // tap.
    stage.addPicture({"4map/bg1.jpg", 64, 48, {90, 200, 90, 255}});
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    // The sound player is shared and its on/off setting can outlive a test. The switch is a
    // toggle, so it is used only when sound is off.
    if (!sound->isSoundOpen()) sound->switchSound();
    layer->keepsDefaultNext = true;
    stage.engine.tap(kNext);
    stage.engine.advance(0.6);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
    ASSERT_TRUE(Director::instance().isInTransition());
    eng::Scene* incoming = Director::instance().getTransition()->getIncoming();
    ASSERT_EQ(incoming->getChildrenCount(), 1u);
    EXPECT_NE(eng::refCast<ChooseMapLayer>(incoming->getChildren()[0]), nullptr);
}

TEST_F(GameLayerBaseTest, HomeIsStillAcceptedDuringTheNextBounce) {
    stage.engine.tap(kNext);
    stage.engine.advance(0.2);
    stage.engine.tap(kHome);
    // Each bounce keeps its own time: next fires at 0.58 s, and home, pressed at 0.2 s, opens its
    // dialog at 0.78 s. Both are done by 0.8 s.
    stage.engine.advance(0.6);
    EXPECT_EQ(layer->nextClicks, 1);
    EXPECT_EQ(dialogs(), 1);
}

TEST_F(GameLayerBaseTest, BackKeyOpensTheDialogAtOnceAndASecondOneAnswersNo) {
    stage.engine.backKey();
    EXPECT_EQ(dialogs(), 1);
    // The click sound belongs to the home button, so the key opens the dialog silently.
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/home.mp3"), 0);
    stage.engine.advance(0.2);
    EXPECT_EQ(layer->getPauseDepth(), 1);
    stage.engine.backKey();
    stage.engine.advance(0.35);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_EQ(layer->getPauseDepth(), 0);
    EXPECT_EQ(stage.posts, (std::vector<std::string>{"pauseTip", "resumeTip"}));
}

TEST_F(GameLayerBaseTest, BackKeyDuringTheHomeBounceStacksTwoDialogs) {
    stage.engine.tap(kHome);
    stage.engine.advance(0.2);
    stage.engine.backKey();
    // Home's bounce is not cancelled by the key. Its dialog still comes at 0.58 s, on top of the
    // one opened at 0.2 s, and adds the second pause level by 0.68 s.
    stage.engine.advance(0.6);
    EXPECT_EQ(dialogs(), 2);
    EXPECT_EQ(layer->getPauseDepth(), 2);
    EXPECT_EQ(stage.posts, std::vector<std::string>{"pauseTip"});

    stage.engine.backKey();  // the newer dialog answers no
    stage.engine.advance(0.35);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(layer->getPauseDepth(), 1);
    // Messages go out only when the depth leaves zero or returns to it. Going from 2 to 1
    // therefore posts nothing, and the last answer posts the one resume.
    EXPECT_EQ(stage.posts.size(), 1u) << "still paused";
    stage.engine.tap(kNo);
    stage.engine.advance(0.35);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_EQ(layer->getPauseDepth(), 0);
    EXPECT_EQ(stage.posts, (std::vector<std::string>{"pauseTip", "resumeTip"}));
}

TEST_F(GameLayerBaseTest, AnswersOfOtherDialogsAreIgnored) {
    AlertViewLayer* other = AlertViewLayer::createWithDelegateAndTitle({}, "other");
    // This raises the depth to 1 without opening a dialog. An answer wrongly accepted from a
    // foreign or null dialog would show up as a changed depth.
    layer->onPauseGame(nullptr);
    layer->alertViewClickedButtonAtIndex(other, 1);
    layer->alertViewClickedButtonAtIndex(nullptr, 1);
    EXPECT_EQ(layer->getPauseDepth(), 1);
}

TEST_F(GameLayerBaseTest, HiddenFlagsGiveTheVisibility) {
    ProbeLayer* bare = ProbeLayer::create("bg/old.png", false);
    bare->setNextHidden(true);  // nothing before the button exists
    EXPECT_EQ(bare->getHomeButton(), nullptr);
    EXPECT_EQ(bare->getNextButton(), nullptr);
    // Despite the setters' names, the argument is the visibility: true shows the button and false
    // hides it. The third pair shows that hiding can be undone.
    const std::pair<bool, bool> cases[] = {{true, true}, {false, false}, {true, true}};
    for (auto [argument, visible] : cases) {
        layer->setNextHidden(argument);
        layer->setHomeHidden(argument);
        EXPECT_EQ(layer->getNextButton()->isVisible(), visible);
        EXPECT_EQ(layer->getHomeButton()->isVisible(), visible);
    }
}

TEST(GameLayerBase, WithoutHomeTheBackKeyStillAsksToStartOver) {
    stage::SceneStage stage;
    ProbeLayer* layer = ProbeLayer::create("bg/old.png", false);
    stage.show(layer);
    EXPECT_EQ(layer->getHomeButton(), nullptr);
    stage.engine.backKey();
    EXPECT_EQ(stage::childrenTagged(layer, kConfirmDialogTag), 1);
}

TEST(GameLayerBase, MissingPicturesLeaveAWorkingSceneWithoutThem) {
    stage::SceneStage stage;
    ProbeLayer* layer = ProbeLayer::create("bg/none.png");
    // The home picture was already used while the layer was created. The next picture is removed
    // before its button is asked for, so that button stays null.
    std::filesystem::remove(stage.assets / "ui/publish/next.png");
    layer->showNextButton();
    stage.show(layer);
    EXPECT_EQ(layer->getBackground(), nullptr);
    EXPECT_EQ(layer->getNextButton(), nullptr);
    EXPECT_NE(layer->getHomeButton(), nullptr);
}

TEST(GameLayerBase, LeavingStopsEffectsAndUnusedTexturesGoAfterTheNextEntrance) {
    stage::SceneStage stage;
    stage.show(ProbeLayer::create("bg/old.png"));
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    ASSERT_NE(cache.getTextureForKey("bg/old.png"), nullptr);

    eng::Scene* next = eng::Scene::create();
    next->addChild(ProbeLayer::create("bg/new.png"));
    Director::instance().replaceSceneWithFade(next, 1.0);
    stage.engine.step();
    // One frame into the fade the old scene has not left yet, so its sounds may go on. The stop
    // comes once, when the fade is over.
    EXPECT_EQ(stage.callsOf(Kind::EffectStopAll), 0);
    stage.engine.advance(1.0);
    ASSERT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(stage.callsOf(Kind::EffectStopAll), 1);
    EXPECT_NE(cache.getTextureForKey("bg/old.png"), nullptr) << "purged one frame after the entrance";
    // The purge waits until the new scene has entered, so pictures that scene uses are already
    // held and survive. Only the old background goes.
    stage.engine.step(2);
    EXPECT_EQ(cache.getTextureForKey("bg/old.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("bg/new.png"), nullptr);
}

// Starts a looping sound once its entrance has finished.
class LoopingLayer : public ProbeLayer {
public:
    static LoopingLayer* create() {
        auto* layer = new LoopingLayer();
        layer->initWithBgFileName("bg/new.png", true);
        layer->autorelease();
        return layer;
    }
    void onTransitionFinished() override {
        // The base class finishes its own entrance work before the loop starts.
        ProbeLayer::onTransitionFinished();
        SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect("sound/loop.mp3");
    }
};

TEST(GameLayerBase, ALoopStartedWhenTheEntranceFinishesOutlivesTheOldScenesStop) {
    for (bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fade" : "plain replace");
        stage::SceneStage stage;
        stage.show(ProbeLayer::create("bg/old.png"));
        eng::Scene* next = eng::Scene::create();
        next->addChild(LoopingLayer::create());
        if (fade)
            Director::instance().replaceSceneWithFade(next, 1.0);
        else
            Director::instance().replaceScene(next);
        // 1.2 s covers the 1.0 s fade. The old scene stops every effect as it leaves, so the loop
        // is still playing only if it was started after that stop.
        stage.engine.advance(1.2);
        ASSERT_EQ(stage.callsOf(Kind::EffectStopAll), 1) << "the old scene left";
        EXPECT_EQ(stage.audio->playingLoops(), std::vector<std::string>{"sound/loop.mp3"});
    }
}

TEST(PlaceholderLayer, ShowsTheSceneBaseButtonsWithTheirBehaviour) {
    stage::SceneStage stage;
    eng::Scene* scene = PlaceholderLayer::scene("CandyLayer");
    stage.engine.runScene(scene);
    auto* layer = eng::refCast<PlaceholderLayer>(scene->getChildren()[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), "CandyLayer");
    stage.engine.tap(kHome);
    stage.engine.advance(0.6);
    EXPECT_EQ(stage::childrenTagged(layer, kConfirmDialogTag), 1);
    // The dialog is open but its buttons are not live yet. It must already keep touches from the
    // scene's buttons below.
    stage.engine.tap(kNext);  // swallowed by the dialog
    stage.engine.advance(0.6);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 0);
}

}  // namespace
