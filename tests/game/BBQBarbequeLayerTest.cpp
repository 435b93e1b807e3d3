/*
 * Plays the grill screen from its opening prompt through cooking, serving, burning, winning and
 * losing. The fixture makes the pictures and the fire list first, then creates the layer and shows
 * it. Foods do not cook until the prompt is over, so most tests begin with startGrill. A food's
 * ending is reached either by real taps and frames or by calling bbqItemCallBack directly, with
 * true for a serve and false for a burn. New foods are drawn from the shared Random instance, so
 * tests that care which one comes queue its numbers beforehand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GrillStage.h"
#include "Items/BBQItem.h"
#include "Items/GameController.h"
#include "Items/GameFinishedLayer.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/BBQBarbequeLayer.h"
#include "PlaceholderLayer.h"
#include "base/Random.h"
#include "director/FadeTransition.h"
#include "host/TreeDump.h"
#include "particle/ParticleSystem.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

namespace {

using eng::Director;
using Kind = eng::RecordingBackend::Kind;

const int kWidths[] = {110, 112, 114, 114, 116, 120};  // 686 together: the row fills 1024
// The button's centre is 65 in from the right edge and 65 above the bottom strip. The strip's
// height comes from a singleton at run time, so this cannot be constexpr.
const eng::Vec2 kNext{1024 - 65, 65 + SingleTon<GameController>::getInstance()->getBottomStripHeight()};
constexpr double kPromptSeconds = 5.3;

// The layer a scene holds is the screen `name`: a stand-in screen by its name, a built one by type.
bool isScreen(eng::Scene* scene, const std::string& name) {
    // A scene that is null, empty or holds more than one child matches no name.
    if (!scene || scene->getChildrenCount() != 1) return false;
    eng::Node* layer = scene->getChildren()[0];
    if (auto* standIn = eng::refCast<PlaceholderLayer>(layer)) return standIn->getScreenName() == name;
    return eng::TreeDump::className(*layer) == name;
}

// The scene being faded to, or the running one.
eng::Scene* arrivingScene() {
    // During a fade the destination is held by the transition, so a test can check where a button
    // leads without waiting for the fade to end.
    Director& director = Director::instance();
    return director.isInTransition() ? director.getTransition()->getIncoming() : director.getRunningScene();
}

// Holds the stage and the layer under test, with helpers that look foods up by name. A food's name
// is its place in the row, "1" to "6", and a replacement takes over the name, so food("1") may
// give a different object later.
class GrillLayerTest : public ::testing::Test {
protected:
    GrillLayerTest() {
        // Each food picture gets its own width, so the layout test can tell real widths from an
        // assumed equal one.
        for (int n = 1; n <= 6; ++n) grilltest::addFood(stage, n, kWidths[n - 1], 90);
        grilltest::addMarks(stage);
        for (const char* bg : {"9barbecue/bg_1.jpg", "9barbecue/bg_2.jpg"}) stage.addPicture({bg, 64, 48, {250, 200, 140, 255}});
        stage.addPicture({"ui/9barbecue/progress_bar_2.png", 500, 40, {255, 255, 255, 255}});
        stage.addPicture({"ui/9barbecue/progress_bar_1.png", 500, 40, {255, 146, 43, 255}});
        stage.addPicture({"ui/9barbecue/popup.png", 600, 400, {255, 146, 43, 255}});
        stage.addPicture({"ui/publish/ready.png", 200, 100, {0, 200, 0, 255}});
        stage.addPicture({"ui/publish/go.png", 200, 100, {0, 0, 200, 255}});
        stage.addPicture({"ui/publish/good_job.png", 300, 200, {255, 220, 0, 255}});
        for (int i = 0; i <= 16; ++i) {
            const std::string balloon = "qiuqiu/qiqiu_" + std::to_string(i) + ".png";
            stage.addPicture({balloon.c_str(), 20, 30, {255, 0, 100, 255}});
        }
        stage.addPicture({"9barbecue/flame.png", 4, 4, {255, 120, 0, 255}});
        // The list names flame.png without a folder, and the picture is saved beside it. The
        // unnamed stream closes at the end of the statement, so the list is complete on disk
        // before the layer is created.
        std::ofstream(stage.assets / "9barbecue/fireParticle.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>duration</key><real>0.5</real><key>max_particles</key><integer>10</integer>"
               "<key>life</key><real>0.5</real><key>texture</key><string>flame.png</string></dict></plist>\n";
        layer = BBQBarbequeLayer::create();
        stage.show(layer);
    }

    BBQItem* food(const std::string& name) const { return eng::refCast<BBQItem>(layer->getChildByName(name)); }
    // Walks the layer's children instead of its own item list. The two differ on purpose: a
    // burning food, or one left over after the win, has gone from the list but is still a child.
    std::vector<BBQItem*> foodsOnGrill() const {
        std::vector<BBQItem*> foods;
        for (eng::Node* child : layer->getChildren())
            if (auto* item = eng::refCast<BBQItem>(child)) foods.push_back(item);
        return foods;
    }
    // Both sides are added, so the sum grows whichever side is down. An unchanged sum over some
    // time means that no food cooked.
    int countsCooked() const {
        int sum = 0;
        for (BBQItem* item : foodsOnGrill()) sum += item->getSideOneTicks() + item->getSideTwoTicks();
        return sum;
    }
    // Passes the prompt with 0.05 s to spare and checks that the last food in the row has begun. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    void startGrill() {
        stage.engine.advance(kPromptSeconds + 0.05);
        ASSERT_TRUE(food("6")->isScheduled("updateStep1"));
    }
    // What a food reports when its serving mark has shrunk; then the food's own 0.3 s shrink.
    void serveFirstFood() {
        // Skips the cooking and the taps by reporting the first listed food as served. The 0.35 s
        // wait outlasts its shrink, so the bar has moved when this returns.
        layer->bbqItemCallBack(layer->getGrillItems().front().get(), true);
        stage.engine.advance(0.35);
    }
    float bar() const { return layer->getProgressBar()->getPercentage(); }

    stage::SceneStage stage;
    BBQBarbequeLayer* layer = nullptr;
};

TEST_F(GrillLayerTest, RowFillsTheVisibleWidthWithGoldenMargins) {
    // The foods take 686 of 1024, leaving 338 for five gaps and two margins. With a margin of
    // 1.618 gaps that is 338 / 8.236 = 41.04 for a gap and 66.40 for a margin.
    EXPECT_NEAR(layer->getItemGap(), 41.04, 0.005);
    const eng::Rect first = food("1")->getBoundingBox();
    EXPECT_NEAR(first.origin.x, 66.40, 0.005);
    // Carries the right edge of the previous food. It starts at the first food's own left edge, so
    // the distance expected for food 1 is 0 and for the others one gap.
    float right = first.origin.x;
    for (int n = 1; n <= 6; ++n) {
        BBQItem* item = food(std::to_string(n));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getFoodIndex(), n);
        EXPECT_EQ(item->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(item->getPositionY(), 384);
        EXPECT_NEAR(item->getBoundingBox().origin.x - right, n == 1 ? 0 : layer->getItemGap(), 0.01) << n;
        right = item->getBoundingBox().origin.x + item->getContentSize().width;
    }
    EXPECT_NEAR(1024 - right, 66.40, 0.01);
    eng::ProgressBar* progress = layer->getProgressBar();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getPosition(), eng::Vec2(512, 768 - 44));
    EXPECT_EQ(progress->getLocalZOrder(), 6);
    EXPECT_EQ(bar(), 0);
    EXPECT_NE(layer->getNextButton(), nullptr);
}

// The two advances sit on either side of the prompt's end, at 5.2 s and 5.35 s: nothing cooks or
// sounds at the first, and both have begun by the second.
TEST_F(GrillLayerTest, FoodsCookOnlyAfterThePromptWithFryingAndFlicker) {
    stage.engine.advance(kPromptSeconds - 0.1);
    EXPECT_EQ(countsCooked(), 0);
    EXPECT_TRUE(stage.audio->playingLoops().empty());
    stage.engine.advance(0.15);
    EXPECT_GT(food("1")->getSideOneTicks(), 0);
    EXPECT_EQ(stage.audio->playingLoops(), std::vector<std::string>{"sound/fry.m4a"});
    eng::Texture2D* bg1 = grilltest::texture("9barbecue/bg_1.jpg");
    eng::Texture2D* bg2 = grilltest::texture("9barbecue/bg_2.jpg");
    std::vector<bool> shown;
    // Samples 0.2 s apart must alternate between the two pictures, so the first differs from the
    // second and equals the third.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(layer->getBackground()->getTexture() == bg2);
        stage.engine.advance(0.2);
        EXPECT_TRUE(layer->getBackground()->getTexture() == bg1 || layer->getBackground()->getTexture() == bg2);
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
}

TEST_F(GrillLayerTest, ATappedServeFillsFiveAndPutsANewFoodInItsPlace) {
    startGrill();
    BBQItem* first = food("1");
    const eng::Vec2 place = first->getPosition();
    stage.engine.tap(place);  // turned raw: side two cooks from 0
    // Steps frame by frame until the food shows its done mark. The limit of 1000 frames turns a
    // mark that never comes into a failed assertion instead of an endless loop.
    for (int guard = 0; !first->getChildByName(BBQItem::kDoneMarkName) && guard < 1000; ++guard) stage.engine.step();
    ASSERT_NE(first->getChildByName(BBQItem::kDoneMarkName), nullptr);
    // Queued before the serving tap, so that the replacement draws it: 9 % 6 is 3, plus 1 gives
    // food 4.
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {9});  // 9 % 6 + 1
    stage.engine.tap(place);
    // The bar must still be empty 0.45 s after the tap and at 5 by 0.55 s, so the serve counts
    // when its animations end, not when the food is touched.
    stage.engine.advance(0.45);
    EXPECT_EQ(bar(), 0);
    stage.engine.advance(0.1);
    EXPECT_FLOAT_EQ(bar(), 5);
    EXPECT_EQ(stage.effectsPlayed("sound/levelup.mp3"), 1);
    BBQItem* next = food("1");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->getFoodIndex(), 4);
    EXPECT_EQ(next->getPosition(), place);
    EXPECT_EQ(foodsOnGrill().size(), 6u);
    stage.engine.step(2);
    EXPECT_GT(next->getSideOneTicks(), 0);
}

TEST_F(GrillLayerTest, ABurntFoodFlamesAndIsReplacedWithoutMovingTheBar) {
    startGrill();
    BBQItem* burnt = food("1");  // food 1 burns first, at 600 frames
    const eng::Vec2 place = burnt->getPosition();
    // 10 % 6 is 4, plus 1 gives food 5, which differs from the burnt food 1 and so proves that the
    // draw was used.
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, {10});  // 10 % 6 + 1
    // Stops on the very frame the burnt food leaves the layer's list, which is why its count can
    // be compared with exactly 600.
    for (int guard = 0; layer->getGrillItems().size() == 6 && guard < 700; ++guard) stage.engine.step();
    ASSERT_EQ(layer->getGrillItems().size(), 5u);
    EXPECT_EQ(burnt->getSideOneTicks(), 600);
    int fires = 0;
    for (eng::Node* child : layer->getChildren()) {
        if (eng::refCast<eng::ParticleSystem>(child)) {
            ++fires;
            EXPECT_EQ(child->getPosition(), place);
            EXPECT_EQ(child->getLocalZOrder(), kPopupZOrder);
        }
    }
    EXPECT_EQ(fires, 1);
    stage.engine.tap(place);  // a burning food takes no touch
    stage.engine.advance(0.65);
    // At 0.65 s the burnt food is still the child named "1", although it left the list when it
    // caught fire. By 0.75 s the new one has its name and place.
    EXPECT_EQ(food("1"), burnt);
    stage.engine.advance(0.1);
    BBQItem* replacement = food("1");
    ASSERT_NE(replacement, burnt);
    EXPECT_EQ(replacement->getFoodIndex(), 5);
    EXPECT_EQ(replacement->getPosition(), place);
    EXPECT_EQ(layer->getGrillItems().size(), 6u);
    EXPECT_EQ(foodsOnGrill().size(), 6u);
    EXPECT_EQ(bar(), 0);
}

TEST_F(GrillLayerTest, TwentyServesWinStopTheGrillAndDropTheOverlay) {
    startGrill();
    std::vector<std::uint32_t> replacements;
    // Nineteen numbers serve for twenty foods, because the last serve wins and brings no
    // replacement. The values 0 to 18 run through all six foods.
    for (std::uint32_t r = 0; r < 19; ++r) replacements.push_back(r);
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, replacements);
    for (int serve = 1; serve <= 19; ++serve) {
        serveFirstFood();
        ASSERT_FLOAT_EQ(bar(), 5.0f * serve);
        ASSERT_EQ(layer->getGrillItems().size(), 6u);
    }
    EXPECT_FALSE(layer->isWon());
    serveFirstFood();
    EXPECT_EQ(bar(), 100);
    EXPECT_TRUE(layer->isWon());
    EXPECT_EQ(stage.effectsPlayed("sound/levelup.mp3"), 20);
    EXPECT_TRUE(stage.audio->loopStopped("sound/fry.m4a"));
    EXPECT_EQ(layer->getBackground()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(layer->getGrillItems().empty());
    // The list is emptied at the win, but the five foods that were not served stay on the screen,
    // stopped. The served one has removed itself.
    ASSERT_EQ(foodsOnGrill().size(), 5u);
    for (BBQItem* item : foodsOnGrill()) EXPECT_TRUE(item->isStopped());
    int overlays = 0;
    for (eng::Node* child : layer->getChildren()) {
        if (eng::refCast<ShellBeachSucceed>(child)) {
            ++overlays;
            EXPECT_EQ(child->getLocalZOrder(), kPopupZOrder);
        }
    }
    EXPECT_EQ(overlays, 1);
    // The foods are still there to be counted, so an equal sum a second later shows that they
    // really stopped.
    const int cooked = countsCooked();
    stage.engine.advance(1.0);
    EXPECT_EQ(countsCooked(), cooked);
}

// After the win a late serve only plays its sound and a late burn brings no new food.
TEST_F(GrillLayerTest, EndingsThatFinishAfterTheWinChangeNothing) {
    startGrill();
    std::vector<std::uint32_t> replacements(19, 0);
    eng::Random::instance().queue(eng::Random::Stream::Unsigned32, replacements);
    for (int serve = 1; serve <= 19; ++serve) serveFirstFood();
    ASSERT_FLOAT_EQ(bar(), 95);
    // This is a copy, not a reference: the layer empties its own list at the win, and the entries
    // are still needed afterwards.
    auto items = layer->getGrillItems();
    // The three endings overlap. The first serve brings the bar from 95 to 100 before the burn's
    // replacement is due, so the burn and the second serve both finish on a game already won.
    layer->bbqItemCallBack(items[0].get(), false);  // its replacement would come at 0.7 s
    layer->bbqItemCallBack(items[1].get(), true);   // wins at 0.3 s
    layer->bbqItemCallBack(items[2].get(), true);   // finishes just after the win
    stage.engine.advance(1.0);
    EXPECT_TRUE(layer->isWon());
    EXPECT_EQ(bar(), 100);
    // Nineteen serves, the winning one and the late one make 21 sounds, while the bar stays at
    // 100.
    EXPECT_EQ(stage.effectsPlayed("sound/levelup.mp3"), 21);
    EXPECT_TRUE(layer->getGrillItems().empty());
    for (BBQItem* item : foodsOnGrill()) EXPECT_TRUE(item->isStopped()) << item->getName();
    // The burnt food has gone and nobody has taken its name, so no replacement was made.
    EXPECT_EQ(food(items[0]->getName()), nullptr);
}

// The dialog pauses the foods only: their counts stand still for 2 s while the background keeps
// flickering and the frying loop plays on. Answering no brings the pause depth back to 0, and
// cooking resumes.
TEST_F(GrillLayerTest, TheConfirmationDialogFreezesTheFoodsButNotTheGrill) {
    startGrill();
    stage.engine.advance(1.0);
    stage.engine.backKey();
    stage.engine.advance(0.2);
    ASSERT_EQ(layer->getPauseDepth(), 1);
    const int cooked = countsCooked();
    stage.engine.advance(2.0);
    EXPECT_EQ(countsCooked(), cooked);
    EXPECT_GT(layer->getBackground()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(stage.audio->loopStopped("sound/fry.m4a"));
    stage.engine.backKey();  // answers no
    stage.engine.advance(0.5);
    EXPECT_EQ(layer->getPauseDepth(), 0);
    EXPECT_GT(countsCooked(), cooked);
}

// The first tap falls 1 s into the prompt, and neither a sound nor a fade may follow. The same tap
// after the prompt plays the sound, ends the frying loop and starts the change of screen.
TEST_F(GrillLayerTest, NextIsSwallowedByThePromptAndOpensTheContestWhileGrilling) {
    stage.engine.advance(1.0);
    stage.engine.tap(kNext);
    stage.engine.advance(1.0);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 0);
    EXPECT_FALSE(Director::instance().isInTransition());

    stage.engine.advance(kPromptSeconds);
    stage.engine.tap(kNext);
    stage.engine.advance(0.6);
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
    EXPECT_TRUE(stage.audio->loopStopped("sound/fry.m4a"));
    EXPECT_TRUE(isScreen(arrivingScene(), "BBQEatGamelayer"));
}

TEST_F(GrillLayerTest, ThePictureTurningHelperTurnsAsAFoodDoes) {
    eng::Sprite* picture = eng::Sprite::create("9barbecue/bg_2.jpg");
    layer->addChild(picture);
    // Two turns in a row: the first leaves the picture mirrored and the second puts it back. At
    // 0.3 s the mirroring has not changed yet, and at 0.75 s it has and no action is left running.
    for (bool mirroredAfter : {true, false}) {
        layer->flipAction1(picture);
        stage.engine.advance(0.3);
        EXPECT_NE(picture->isFlippedX(), mirroredAfter) << "mirrored before it is edge-on";
        stage.engine.advance(0.45);
        EXPECT_EQ(picture->isFlippedX(), mirroredAfter);
        EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(GrillLayerTest, TheLosingPanelStopsTheFoodsAndLeadsOn) {
    // These pictures are added after the layer exists, which is early enough because the panel is
    // only made by gameOverCenter.
    for (const char* panel : {"ui/publish/failed.png", "ui/publish/reset.png"}) stage.addPicture({panel, 200, 100, {90, 90, 90, 255}});
    startGrill();
    layer->gameOverCenter(false);
    EXPECT_TRUE(layer->getGrillItems().empty());
    GameFinishedLayer* panel = nullptr;
    for (eng::Node* child : layer->getChildren())
        if (auto* found = eng::refCast<GameFinishedLayer>(child)) panel = found;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDelegate(), layer);
    // Calls the delegate method directly instead of tapping the panel. The check above that the
    // panel's delegate is this layer covers the link between the two.
    layer->onFinishRestartClicked();
    stage.engine.step();
    EXPECT_TRUE(isScreen(arrivingScene(), "BBQBarbequeLayer"));
}

}  // namespace
