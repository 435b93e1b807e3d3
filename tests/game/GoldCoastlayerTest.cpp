/*
 * Plays the coast level on a CoastStage, which opens a level, steers it and steps the engine, and
 * checks what the player would see and hear. The parameterised tests build their own stage, while
 * GoldCoastlayerTest keeps one per test and enters play through playing(). The ship is null while
 * an opening overlay is up, so tests that touch it first wait for untilPlay. They then force
 * events by putting an obstacle, star, bubble or finish line on the board and stepping, and read
 * the outcome from the layer, the audio counts and the stored settings. CoastSelectModelTest
 * drives the rider picker apart from the level, with a counting delegate in the level's place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CoastStage.h"
#include "Items/CoastSelectModel.h"
#include "Items/GameFinishedLayer.h"
#include "Items/MazeTipLayer.h"
#include "Items/PromptLayer.h"
#include "Scenes/ChooseMapLayer.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/WKVisibleRect.h"
#include "host/TreeDump.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "scheduler/Scheduler.h"
#include "sprite/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

namespace {

using namespaceWK::WKVisibleRect;
using stage::CoastStage;

// The parameter is the level number.
class WinnableTest : public ::testing::TestWithParam<int> {};

TEST_P(WinnableTest, ACarefulPlayerReachesTheFinishLineWithTheShippedOutlines) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        CoastStage stage(seed);
        GoldCoastlayer* layer = stage.open(GetParam());
        ASSERT_TRUE(stage.untilPlay());
        // The bound of 45 * 60 = 2700 frames keeps a run that never finishes from hanging the
        // test; such a run leaves the loop and fails the isRunOver check below.
        for (int frame = 0; frame < 45 * 60 && !layer->isRunOver(); ++frame) {
            stage.steer(stage::autopilotStep(layer));
            stage.engine.step();
        }
        EXPECT_TRUE(layer->isRunOver()) << "seed " << seed;
        EXPECT_EQ(layer->getLives(), 5) << "seed " << seed << ": the careful player was hit";
        // The panel follows the end of the run after a delay, so a second passes before it is
        // looked up.
        stage.engine.advance(1);
        GameFinishedLayer* panel = stage.child<GameFinishedLayer>();
        ASSERT_NE(panel, nullptr) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WinnableTest, ::testing::Values(1, 2, 3, 4, 5));

// One way of opening a level: the stored first-time flag, the level number and the class name of
// the overlay expected on top.
struct StartCase {
    bool firstTime;
    int level;
    const char* first;  // the overlay the level opens with
};

// The flag matters on level 1, where it swaps the prompt for the rider picker. The rows for levels
// 2, 3 and 5 expect the maze tip with the flag either way.
const StartCase kStarts[] = {
    {false, 1, "PromptLayer"}, {true, 1, "CoastSelectModel"}, {false, 2, "MazeTipLayer"},
    {true, 3, "MazeTipLayer"}, {false, 5, "MazeTipLayer"},
};

class StartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTest, OpensWithTheRightOverlayAndEndsWithTheBoardOnTheSea) {
    const StartCase& start = GetParam();
    CoastStage stage;
    // Stored before the level is opened, so that the choice of overlay can depend on it.
    eng::UserDefaults::instance().setBool("firsttimeGoldCoast", start.firstTime);
    GoldCoastlayer* layer = stage.open(start.level);
    stage.engine.step();
    bool found = false;
    for (eng::Node* node : layer->getChildren()) found |= eng::TreeDump::className(*node) == start.first;
    EXPECT_TRUE(found) << start.first;
    // No ship exists while the overlay is up; the last line of the test checks that it has been
    // made once play begins.
    EXPECT_EQ(layer->getShip(), nullptr);
    // Of the rows above, {true, 1} is the one that opens with the picker. It waits for a choice,
    // so the test picks a rider itself; otherwise play would not be reached.
    if (CoastSelectModel* picker = stage.child<CoastSelectModel>()) {
        EXPECT_EQ(picker->getLocalZOrder(), 96);
        picker->onSelectModel(picker->getRiderMenu()->getChildByName("model_1"));
        // The picker reports its choice about one second after the tap, so 1.1 s is enough for the
        // prompt to take its place.
        stage.engine.advance(1.1);
        EXPECT_NE(stage.child<PromptLayer>(), nullptr) << "the prompt follows the choice";
    }
    EXPECT_TRUE(stage.untilPlay(15));
    EXPECT_NE(layer->getShip(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, StartTest, ::testing::ValuesIn(kStarts));

// Keeps one stage for the whole test, so the layer returned by playing() stays in use until the
// test ends.
class GoldCoastlayerTest : public ::testing::Test {
protected:
    // Opens a level and runs it until the board is on the sea. It uses EXPECT_TRUE because a fatal
    // ASSERT can't be used in a function that returns a value. Level 2 is the default; it opens
    // with a tip and needs no rider to be chosen.
    GoldCoastlayer* playing(int level = 2) {
        GoldCoastlayer* layer = stage.open(level);
        EXPECT_TRUE(stage.untilPlay());
        return layer;
    }
    CoastStage stage;
};

TEST_F(GoldCoastlayerTest, TheXTiltSetsThePrivateTimeScaleOnly) {
    GoldCoastlayer* layer = playing();
    // The limits sit at x * 6 = 0.5 and -0.5 and are not symmetric: exactly 0.5 already speeds the
    // sea up to 1.3, while exactly -0.5 still gives 1.0 and it takes -0.51 to slow it to 0.8.
    const std::pair<double, double> kTilts[] = {{0.5 / 6, 1.3}, {0.49 / 6, 1.0}, {-0.5 / 6, 1.0}, {-0.51 / 6, 0.8}};
    for (auto [x, scale] : kTilts) {
        // onAcceleration hands in the sample and _updateAcceleration turns it into a time scale,
        // so they are called in this order.
        layer->onAcceleration({x, -0.5, 0, 0});
        layer->_updateAcceleration();
        EXPECT_DOUBLE_EQ(layer->getSurfScheduler()->getTimeScale(), scale) << "x " << x * 6;
    }
    // Changing the time scale must leave the obstacle timer in place.
    EXPECT_TRUE(layer->isScheduled("_createObs"));
    // The last sample still holds y = -0.5, which leaves the board where it is, so a change of
    // height in the next half second could come from x alone.
    float y = layer->getShip()->getPositionY();
    stage.engine.advance(0.5);
    EXPECT_EQ(layer->getShip()->getPositionY(), y) << "the x tilt never moves the board";
}

TEST_F(GoldCoastlayerTest, AStepLandingOnALaneBoundIsDroppedWhole) {
    GoldCoastlayer* layer = playing();
    b2BodySprite* ship = layer->getShip();
    // The upper lane bound, 150 below the top of the scene.
    float top = WKVisibleRect::getPointOfSceneLeftUp().y - 150;
    // From top - 10 a step of 10 would land exactly on the bound. The step is dropped rather than
    // shortened, so the board stays at top - 10.
    ship->setPosition({ship->getPositionX(), top - 10});
    layer->onAcceleration({0, 0.5, 0, 0});  // +10 a frame
    layer->_updateBoad(0);
    EXPECT_EQ(ship->getPositionY(), top - 10);
    // One unit lower, the same step ends at top - 1, inside the lane, and is taken in full.
    ship->setPosition({ship->getPositionX(), top - 11});
    layer->_updateBoad(0);
    EXPECT_EQ(ship->getPositionY(), top - 1);
    // The physics body has to follow the sprite. Its position times 32 gives scene units, and it
    // sits half the sprite's height below the sprite's own position.
    EXPECT_FLOAT_EQ(ship->getB2Body()->GetPosition().y * 32, top - 1 - ship->getContentSize().height / 2);
}

TEST_F(GoldCoastlayerTest, FiveCountedHitsEmptyTheHeartsAndShowTheFailurePanel) {
    GoldCoastlayer* layer = playing();
    for (int hit = 1; hit <= 5; ++hit) {
        stage.dropObstacleOnBoard();
        // Two steps give the physics time to meet the obstacle and the layer time to count the
        // hit.
        stage.engine.step(2);
        // The obstacle is taken away before time runs on, so that it can't hit the board again
        // when the cool-down ends.
        stage.removeObstacle();
        EXPECT_EQ(layer->getLives(), 5 - hit);
        stage.engine.advance(1.2);  // the blink, then the cool-down
        // The fifth hit ends the run, so the hearts and the burst are checked for the first four.
        if (hit < 5) {
            // The hearts sprite keeps its full 545 x 72 size however many hearts are lost, which
            // keeps positions measured inside it valid.
            EXPECT_EQ(layer->getHeartsSprite()->getContentSize(), eng::Size(545, 72));
            eng::Node* burst = layer->getChildByName("particles");
            ASSERT_NE(burst, nullptr);
        }
    }
    EXPECT_TRUE(layer->isRunOver());
    EXPECT_EQ(stage.audio->effectPlayCount("sound/heartbroken.mp3"), 5);
    EXPECT_NE(stage.child<GameFinishedLayer>(), nullptr);
}

TEST_F(GoldCoastlayerTest, TheBurstShowsOverTheHeartJustLost) {
    GoldCoastlayer* layer = playing();
    stage.dropObstacleOnBoard();
    stage.engine.step(2);
    stage.removeObstacle();
    stage.engine.advance(0.55);
    eng::Node* burst = layer->getChildByName("particles");
    ASSERT_NE(burst, nullptr);
    // Hearts stand 117 apart and the first is centred at 38.5. The fifth, lost first, is centred
    // at 38.5 + 468 = 506.5, which is 38.5 short of the right edge at 545; 36 is half the height
    // of 72.
    eng::Vec2 lost = layer->getHeartsSprite()->convertToWorldSpace({38.5f + 117 * 4, 36});
    EXPECT_EQ(burst->getPosition(), lost);
}

TEST_F(GoldCoastlayerTest, AHitInTheCoolDownCostsNothing) {
    GoldCoastlayer* layer = playing();
    stage.dropObstacleOnBoard();
    stage.engine.step(2);
    stage.removeObstacle();
    stage.engine.advance(0.7);  // blink over, the cool-down still running
    EXPECT_TRUE(layer->isHitCooldown());
    // This second obstacle meets the board inside the cool-down, so the count must stay at 5 - 1 =
    // 4.
    stage.dropObstacleOnBoard();
    stage.engine.step(2);
    stage.removeObstacle();
    EXPECT_EQ(layer->getLives(), 4);
}

// Each star body has six fixtures, all meeting the board in one step.
TEST_F(GoldCoastlayerTest, AStarMetBySeveralFixturesIsCollectedOnce) {
    GoldCoastlayer* layer = playing();
    // Six calls spawn a single star, so a call to addStar doesn't always produce one.
    for (int call = 0; call < 6; ++call) layer->addStar(0);
    ASSERT_EQ(layer->getStarsSpawned(), 1);
    auto* star = dynamic_cast<b2BodySprite*>(layer->getObjectsLayer()->getChildByName("star0"));
    ASSERT_NE(star, nullptr);
    // Its running actions would carry the star off the board again, so they are stopped before it
    // is placed there.
    star->stopAllActions();
    star->setPosition(layer->getShip()->getPosition());
    stage.engine.advance(0.5);
    EXPECT_EQ(layer->getStarsCollected(), 1);
    EXPECT_EQ(stage.audio->effectPlayCount("sound/star.mp3"), 1);
    // Collecting the star also takes it out of the objects layer, so it can't be met again.
    EXPECT_EQ(layer->getObjectsLayer()->getChildByName("star0"), nullptr);
}

TEST_F(GoldCoastlayerTest, ABubbleIsCollectedOnceAndItsRiderRescuedOnlyByAWin) {
    GoldCoastlayer* layer = playing(3);
    layer->addRoles();
    // addRoles must leave four riders to be rescued before a bubble is looked for.
    ASSERT_EQ(layer->getRescueCandidates().size(), 4u);
    eng::Node* bubble = nullptr;
    // A rider's bubble has no name of its own here; it is found as the object that has a child
    // called "bubble".
    for (eng::Node* node : layer->getObjectsLayer()->getChildren())
        if (node->getChildByName("bubble")) bubble = node;
    ASSERT_NE(bubble, nullptr);
    bubble->stopAllActions();
    bubble->setPosition(layer->getShip()->getPosition() + eng::Vec2(0, 50));
    stage.engine.advance(0.5);
    ASSERT_EQ(layer->getRescuedRiders().size(), 1u);
    int rider = layer->getRescuedRiders()[0];
    EXPECT_EQ(stage.audio->effectPlayCount("sound/paopao.mp3"), 1);
    // The rider is listed as rescued for this run but not yet marked as selected in the shared
    // data. That happens when the run is won, so a lost run rescues nobody.
    EXPECT_FALSE(SingleTon<DataContainer>::getInstance()->getAllModels()[rider].selected);
    layer->addendLine(0);
    // Holding the finish line still on top of the ship stands in for sailing up to it, and two
    // steps later the run is won.
    layer->getFinishLine()->stopAllActions();
    layer->getFinishLine()->setPosition(layer->getShip()->getPosition());
    stage.engine.step(2);
    EXPECT_TRUE(SingleTon<DataContainer>::getInstance()->getAllModels()[rider].selected);
}

// A level to win, and whether winning it should set the stored first-time key.
struct EndCase {
    int level;
    bool storesKey;
};

class WonLevelTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(WonLevelTest, OnlyTheLastLevelStoresTheKeyAndBeforeThePanel) {
    CoastStage stage;
    GoldCoastlayer* layer = stage.open(GetParam().level);
    ASSERT_TRUE(stage.untilPlay());
    layer->addendLine(0);
    layer->getFinishLine()->stopAllActions();
    layer->getFinishLine()->setPosition(layer->getShip()->getPosition());
    stage.engine.step(2);
    ASSERT_TRUE(layer->isRunOver());
    // Checked right after the run ends: the key is written later than the win itself, even on
    // level 5.
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("firsttimeGoldCoast", false));
    // Stops at the first frame that has the panel, so the key read below must have been stored by
    // the time the panel appears. Without a panel the loop gives up after 60 frames.
    for (int frame = 0; frame < 60 && !stage.child<GameFinishedLayer>(); ++frame) stage.engine.step();
    ASSERT_NE(stage.child<GameFinishedLayer>(), nullptr);
    EXPECT_EQ(eng::UserDefaults::instance().getBool("firsttimeGoldCoast", false), GetParam().storesKey);
    // Another finish line after the end must not cost a life.
    layer->addendLine(0);
    EXPECT_EQ(layer->getLives(), 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, WonLevelTest, ::testing::Values(EndCase{1, false}, EndCase{4, false}, EndCase{5, true}));

// A button press on the finish panel and where it leads. A nextLevel equal to level stands for the
// restart button, and 0 goes with the map, which has no level.
struct NextCase {
    int level;
    bool win;
    const char* screen;
    int nextLevel;
};

class PanelTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(PanelTest, NextLeadsToTheNextLevelOrTheMap) {
    const NextCase& next = GetParam();
    CoastStage stage;
    GoldCoastlayer* layer = stage.open(next.level);
    stage.engine.step();
    // The row {3, false, "GoldCoastlayer", 3} takes this branch; the others press the next button
    // with their win flag.
    if (next.nextLevel == next.level)
        layer->onFinishRestartClicked();
    else
        layer->onFinishNextClicked(next.win);
    // Leaves time for the scene change to finish, so that the running scene is the new one.
    stage.engine.advance(1.2);
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    eng::Node* screen = scene->getChildren()[0];
    EXPECT_EQ(eng::TreeDump::className(*screen), next.screen);
    // On the map rows the cast gives null and the level check is skipped, so their 0 is never
    // compared.
    if (auto* coast = dynamic_cast<GoldCoastlayer*>(screen)) EXPECT_EQ(coast->getCurrentLevel(), next.nextLevel);
}

// Winning level 1 or 4 leads one level up, winning level 5 leads to the map, and so does the next
// button after a loss.
INSTANTIATE_TEST_SUITE_P(Buttons, PanelTest,
                         ::testing::Values(NextCase{1, true, "GoldCoastlayer", 2}, NextCase{4, true, "GoldCoastlayer", 5},
                                           NextCase{5, true, "ChooseMapLayer", 0}, NextCase{2, false, "ChooseMapLayer", 0},
                                           NextCase{3, false, "GoldCoastlayer", 3}));

TEST_F(GoldCoastlayerTest, HomeAndBackOverThePickerThePromptAndTheBannerDoNotCrash) {
    eng::UserDefaults::instance().setBool("firsttimeGoldCoast", true);
    GoldCoastlayer* layer = stage.open(1);
    // The times add up, so the interruptions fall at about 0.1, 1.6, 3.1 and 7.1 s, while the
    // opening moves from one overlay to the next.
    for (double at : {0.1, 1.5, 1.5, 4.0}) {
        stage.engine.advance(at);
        stage.engine.backKey();
        stage.engine.step(2);
        // The alert's answer comes without an alert, and pause and resume follow at once, whatever
        // overlay is up.
        layer->alertViewClickedButtonAtIndex(nullptr, 1);
        layer->onPause();
        layer->onResume();
        // While the picker is still there a rider is chosen, or the opening would wait for one and
        // untilPlay below would fail.
        if (CoastSelectModel* picker = stage.child<CoastSelectModel>())
            picker->onSelectModel(picker->getRiderMenu()->getChildByName("model_1"));
    }
    EXPECT_TRUE(stage.untilPlay(20));
}

TEST_F(GoldCoastlayerTest, PausedPlayHoldsTheSeaAndTheObstacles) {
    GoldCoastlayer* layer = playing();
    // Two seconds of play put the sea and the obstacles in motion before the pause.
    stage.engine.advance(2);
    layer->onPauseGame(nullptr);
    float sea = layer->getSeaTileA()->getPositionX();
    // The positions are kept in child order, so the comparison also fails if a child is added or
    // removed during the pause.
    std::vector<float> xs;
    for (eng::Node* node : layer->getChildren()) xs.push_back(node->getPositionX());
    stage.engine.step(60);
    std::vector<float> after;
    for (eng::Node* node : layer->getChildren()) after.push_back(node->getPositionX());
    EXPECT_EQ(layer->getSeaTileA()->getPositionX(), sea);
    EXPECT_EQ(after, xs);
    layer->onResumeGame(nullptr);
    stage.engine.step(2);
    // The sea scrolls to the left, so a smaller x shows that it moves again.
    EXPECT_LT(layer->getSeaTileA()->getPositionX(), sea);
}

TEST_F(GoldCoastlayerTest, ACrossedObstacleLosesItsBodyAndLeavesTheDepthList) {
    GoldCoastlayer* layer = playing(1);
    stage.engine.advance(1.6);
    int bodies = layer->getWorld()->GetBodyCount();
    EXPECT_GE(bodies, 3);
    stage.engine.advance(5.0);  // the first pair has crossed
    // An obstacle that has been removed has lost its parent, so one left behind in the depth list
    // would fail here.
    for (b2BodySprite* tall : layer->getDepthObstacles()) EXPECT_EQ(tall->getParent(), layer);
    int now = layer->getWorld()->GetBodyCount();
    // New obstacles keep arriving, so the count may grow a little; the margin of 8 leaves room for
    // them but not for a pile of old bodies.
    EXPECT_LT(now, bodies + 8) << "crossed obstacles destroy their bodies";
}

class CoastSelectModelTest : public ::testing::Test {
protected:
    // Level 2 opens with a tip and not with the picker, so the one added here is the only one. It
    // gets the same z order, 96, that the level itself uses.
    CoastSelectModelTest() {
        layer = stage.open(2);
        picker = CoastSelectModel::create();
        picker->setDelegate(&delegate);
        layer->addChild(picker, 96);
    }
    // Counts the reports in place of the level, so a test can tell none, one and two apart.
    struct Delegate : CoastSelectModelDelegate {
        void onSelectMode() override { ++calls; }
        int calls = 0;
    };
    // Gives null for a name that has no button.
    eng::MenuItemSprite* button(const char* name) {
        return static_cast<eng::MenuItemSprite*>(picker->getRiderMenu()->getChildByName(name));
    }
    CoastStage stage;
    GoldCoastlayer* layer = nullptr;
    CoastSelectModel* picker = nullptr;
    Delegate delegate;
};

TEST_F(CoastSelectModelTest, ShowsThePrincessBrightAndTheAnimalsGrey) {
    EXPECT_EQ(picker->getRiderMenu()->getChildrenCount(), 6u);
    EXPECT_EQ(button("model_1")->getNormalImage()->getColor(), eng::Color3B::white());
    EXPECT_EQ(button("whale")->getNormalImage()->getColor(), eng::Color3B::gray());
    // The light marks the preselected rider and stands exactly on its button.
    EXPECT_EQ(picker->getSelectionLight()->getPosition(), button("model_1")->getPosition());
    EXPECT_EQ(picker->getRiderMenu()->getChildByName("model_2"), nullptr);
}

TEST_F(CoastSelectModelTest, AnAvailableRiderIsStoredAndTheDelegateToldOnceASecondLater) {
    // Makes the dolphin available first, or the tap would be answered with an alert. Its number,
    // 5, is also what the controller must store.
    SingleTon<DataContainer>::getInstance()->rescuseModel(5);
    // The picker leaves its parent once it has reported; this reference keeps it alive for the
    // checks that follow.
    eng::RefPtr<CoastSelectModel> keep(picker);
    picker->onSelectModel(button("dolphin"));
    EXPECT_FALSE(picker->getRiderMenu()->isEnabled()) << "a second tap reaches a disabled menu";
    EXPECT_EQ(SingleTon<GameController>::getInstance()->getCoastModel(), 5);
    EXPECT_EQ(picker->getSelectionLight()->getPosition(), button("dolphin")->getPosition());
    // The two waits close in on the one second delay: nothing by 0.95 s, one call by 1.05 s. The
    // extra second further down shows that the call isn't repeated.
    stage.engine.advance(0.95);
    EXPECT_EQ(delegate.calls, 0);
    stage.engine.advance(0.1);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(picker->getParent(), nullptr);
    stage.engine.advance(1);
    EXPECT_EQ(delegate.calls, 1);
}

TEST_F(CoastSelectModelTest, AnUnavailableRiderAnswersWithAnAlertAndStoresNothing) {
    picker->onSelectModel(button("shark"));
    AlertViewLayer* alert = nullptr;
    for (eng::Node* node : picker->getChildren())
        if (auto* found = dynamic_cast<AlertViewLayer*>(node)) alert = found;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitle(), "Please rescue this player in the game first! ");
    EXPECT_TRUE(alert->getisOneButton());
    // 0 means that no rider was stored by the refused tap.
    EXPECT_EQ(SingleTon<GameController>::getInstance()->getCoastModel(), 0);
    // Disabled by hand, so that the check after the alert is closed shows that closing it is what
    // turns the menu on.
    picker->getRiderMenu()->setEnabled(false);
    picker->alertViewClickedButtonAtIndex(alert, 0);
    EXPECT_TRUE(picker->getRiderMenu()->isEnabled());
    // Longer than the one second delay, so a report wrongly set off by the refused tap would have
    // arrived by now.
    stage.engine.advance(1.5);
    EXPECT_EQ(delegate.calls, 0);
}

}  // namespace
