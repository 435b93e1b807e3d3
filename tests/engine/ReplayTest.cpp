/*
 * Plays replay scripts against a test stage and checks what reaches the scene and on which frame.
 * A script is parsed, then ReplayPlayer::play() turns its commands into input, lifecycle calls and
 * screenshots, advancing time only through a callback that steps the stage. Because the clock is
 * counted in frames, 60 to the second, the tests can state exact frame numbers. The last test
 * checks the text dump of a node tree directly, without a replay.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiStage.h"
#include "host/Application.h"
#include "host/ReplayPlayer.h"
#include "host/TreeDump.h"
#include "input/AccelerationListener.h"
#include "input/KeyboardListener.h"
#include "kit/TempDir.h"
#include "node/Layer.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"
#include "ui/PushButton.h"
#include "ui/ScrollView.h"

namespace {

using eng::ReplayPlayer;
using eng::ReplayScript;

// The scene is 1224 x 868, so the 1024 x 768 design box sits at (100, 50).
struct ReplayScene {
    // The box is centred, so the offset is half the spare room: (1224 - 1024) / 2 = 100 and (868 -
    // 768) / 2 = 50. Script coordinates gain this offset on their way to the scene.
    uitest::Stage stage{{1224, 868}};
    std::vector<std::string> shots;
    std::vector<std::uint64_t> tapFrames;

    ReplayScene() {
        // A 40 x 40 button on design point (100, 100), i.e. scene point (200, 150).
        eng::PushButton* button = eng::PushButton::create(uitest::box(0, 0, 40, 40), nullptr, nullptr);
        button->setPosition({200, 150});
        button->setHandler(eng::PushButton::Event::ReleasedInside,
                           [this](eng::Ref*, eng::PushButton::Event) { tapFrames.push_back(stage.frame()); });
        stage.scene()->addChild(button);
    }

    // Builds a player from three callbacks: advance one frame, save a screenshot, and a notice
    // that the next frame will be needed. The last is left empty because this scene only notes
    // names and frame numbers. The callbacks refer to this object, so it must outlive the player.
    ReplayPlayer player() {
        return ReplayPlayer({[this] { stage.step(); },
                             [this](const std::string& path, std::string& error) {
                                 // A reserved name that stands for a failed save, so tests can
                                 // check how the error travels without touching a disk.
                                 if (path == "full.png") {
                                     error = "full.png: disk full";
                                     return false;
                                 }
                                 shots.push_back(path + "@" + std::to_string(stage.frame()));
                                 return true;
                             },
                             {}});
    }

    // False can mean that the text did not parse or that a command failed while playing; the error
    // text tells which.
    bool play(const std::string& text, std::string& error) {
        ReplayScript script;
        if (!ReplayScript::parse(text, "t.replay", script, error)) return false;
        return player().play(script, error);
    }
};

TEST(ReplayPlayer, TapsAtDesignPointsOnTheFixedClockAndStopsAtQuit) {
    ReplayScene s;
    std::uint64_t start = s.stage.frame();
    std::string error;
    // The second tap lands on scene point (100, 50), off the button, so it costs frames but
    // records nothing.
    ASSERT_TRUE(s.play("wait 1\ntap 100 100\nshot a.png\ntap 0 0\nquit\nshot b.png\nwait 5\n", error)) << error;
    // 60 frames of waiting, the press delivered by the next frame, the release at the start of
    // the one after (before the frame counts itself).
    EXPECT_EQ(s.tapFrames, std::vector<std::uint64_t>{start + 61});
    EXPECT_EQ(s.shots, std::vector<std::string>{"a.png@" + std::to_string(start + 62)});
    // 60 waiting frames and two for each of the two taps. Had quit been ignored, wait 5 would add
    // another 300 and b.png would appear among the shots.
    EXPECT_EQ(s.stage.frame(), start + 64);
}

TEST(ReplayPlayer, DragMovesEveryFrameForItsDuration) {
    ReplayScene s;
    eng::ScrollView* list = eng::ScrollView::create({500, 100});
    list->setDirection(eng::ScrollView::Direction::Horizontal);
    // The content is 500 wider than the view, so a 300 point drag stays within the scroll range
    // and the offset shows the full distance.
    list->setInnerContainerSize({1000, 100});
    list->setPosition({400, 450});
    s.stage.scene()->addChild(list);
    std::uint64_t start = s.stage.frame();
    std::string error;
    ASSERT_TRUE(s.play("drag 700 450 400 450 0.5\n", error)) << error;
    // Half a second is 30 frames of movement, with one more frame for the press and one for the
    // release.
    EXPECT_EQ(s.stage.frame(), start + 32) << "press, 30 moves, release";
    EXPECT_FLOAT_EQ(list->getContainerOffset().x, -300);
}

// A host that can only keep a frame while drawing it: every shot must find the frame drawn last
// kept, and no other frame is read back.
TEST(ReplayPlayer, KeepsOnlyTheFramesThatAShotSaves) {
    uitest::Stage stage;
    bool keepNext = false;
    std::vector<std::uint64_t> kept;
    std::vector<std::string> problems;
    // The step callback records a frame only if the third callback asked for it beforehand, and
    // then drops the request, so each kept frame needs its own notice. The shot callback reports
    // any shot whose current frame was not the last one kept.
    ReplayPlayer player({[&] {
                             stage.step();
                             if (keepNext) kept.push_back(stage.frame());
                             keepNext = false;
                         },
                         [&](const std::string& path, std::string&) {
                             if (kept.empty() || kept.back() != stage.frame()) problems.push_back(path);
                             return true;
                         },
                         [&] { keepNext = true; }});
    kit::TempDir dir;
    ReplayScript script;
    std::string error;
    // The dump, the lifecycle commands and wait 0 draw no frame, so the player has to look past
    // them to learn that b.png needs the tap's second frame. The two shots in a row share one
    // frame.
    ASSERT_TRUE(ReplayScript::parse("wait 0.05\nshot a.png\nshot again.png\ntap 100 100\ndump " +
                                        (dir / "tree.txt").string() +
                                        "\nbackground\nforeground\nwait 0\nshot b.png\nwait 1\n"
                                        "drag 0 0 10 10 0.05\nshot c.png\nwait 0.5\n",
                                    "t.replay", script, error))
        << error;
    std::uint64_t start = stage.frame();
    ASSERT_TRUE(player.play(script, error)) << error;
    EXPECT_TRUE(problems.empty()) << problems.front();
    // After 3 waiting frames, the tap's 2, then 60 waiting and the drag's 5.
    EXPECT_EQ(kept, (std::vector<std::uint64_t>{start + 3, start + 5, start + 70}));
}

// Records what reaches the game besides touches.
struct Listening : eng::Layer {
    std::vector<eng::Acceleration> readings;
    int pressed = 0, released = 0;
    static Listening* create() {
        auto* layer = new Listening();
        layer->init();
        layer->setAccelerometerEnabled(true);
        auto* keys = eng::KeyboardListener::create();
        keys->onPressed = [layer](int) { ++layer->pressed; };
        // Counts a release only for the back key, while onPressed counts any key, so the test
        // would notice a stray press.
        keys->onReleased = [layer](int code) { layer->released += code == eng::kKeyBack; };
        layer->getEventDispatcher()->addListenerWithFixedPriority(keys, 1);
        layer->autorelease();
        return layer;
    }
    void onAcceleration(const eng::Acceleration& reading) override { readings.push_back(reading); }
};

struct App : eng::Application {
    std::vector<std::string> calls;
    bool launch() override { return true; }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
};

TEST(ReplayPlayer, BackTiltAndLifecycleReachTheGame) {
    ReplayScene s;
    // The player is never handed this object, so it has to exist before play() for the lifecycle
    // commands to find it.
    App app;
    Listening* layer = Listening::create();
    s.stage.scene()->addChild(layer);
    std::string error;
    ASSERT_TRUE(s.play("wait 0.05\nback\ntilt 0.2 0.5 -1\nwait 0.05\nbackground\nforeground\n", error)) << error;
    EXPECT_EQ(layer->released, 1) << "one released back key per press";
    EXPECT_EQ(layer->pressed, 0);
    // Three waiting frames, one for back, one for tilt and three more waiting make 8; background
    // and foreground add none.
    ASSERT_EQ(layer->readings.size(), 8u) << "a reading every frame";
    EXPECT_EQ(layer->readings[3].x, 0);
    EXPECT_EQ(layer->readings[3].y, -0.5) << "neutral until the first tilt";
    // Readings 4 to 7 are the tilt command's own frame and the three after it: a tilt applies at
    // once and holds until changed.
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(layer->readings[i].x, 0.2);
        EXPECT_EQ(layer->readings[i].y, 0.5);
        EXPECT_EQ(layer->readings[i].z, -1);
    }
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST(ReplayPlayer, AFailedShotOrDumpStopsTheReplayNamingTheLine) {
    struct Row {
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {"wait 0\nshot full.png\ntap 100 100\n", "t.replay:2: full.png: disk full"},
        {"# no folder\ndump /nonexistent/tree.txt\ntap 100 100\n",
         "t.replay:2: /nonexistent/tree.txt: cannot write the node tree"},
    };
    for (const Row& row : rows) {
        ReplayScene s;
        std::string error;
        EXPECT_FALSE(s.play(row.text, error));
        EXPECT_EQ(error, row.error);
        EXPECT_TRUE(s.tapFrames.empty()) << "nothing after the failing line runs";
    }
}

// Exists to give the dump a class name of its own to print; it behaves as a plain node.
class Card : public eng::Node {
public:
    static Card* create() {
        auto* card = new Card();
        card->init();
        card->autorelease();
        return card;
    }
};

TEST(TreeDump, OneNodeALineIndentedByDepthInDrawOrder) {
    uitest::Stage stage;
    Card* card = Card::create();
    card->setName("model 1");
    card->setTag(3);
    card->setPosition({1.5f, -2});
    card->setContentSize({10, 20});
    card->setVisible(false);
    card->setOpacity(128);
    // Added first but with the higher z, so the box at -1 must come before it in the dump.
    stage.scene()->addChild(card, 4);
    stage.scene()->addChild(uitest::box(0, 0, 1, 1), -1);
    card->addChild(eng::PushButton::create(uitest::box(0, 0, 8, 6), nullptr, nullptr));
    eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create());
    bar->setPercentage(15.4f);
    stage.scene()->addChild(bar, 5);

    kit::TempDir dir;
    std::string path = (dir / "tree.txt").string(), error;
    ASSERT_TRUE(eng::TreeDump::write(stage.scene(), path, error)) << error;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // Depth adds two spaces. The hidden card is still listed with its child, and the child shows
    // its own visibility and opacity, not the card's. The button's box sits at z -1 and is centred
    // at (4, 3) in its 8 x 6 area. Only the progress bar carries the extra percent field.
    EXPECT_EQ(text.str(),
              "Scene name=\"\" tag=-1 pos=(0.00,0.00) size=(1024.00,768.00) z=0 visible=1 opacity=255\n"
              "  Node name=\"\" tag=-1 pos=(0.00,0.00) size=(1.00,1.00) z=-1 visible=1 opacity=255\n"
              "  Card name=\"model 1\" tag=3 pos=(1.50,-2.00) size=(10.00,20.00) z=4 visible=0 opacity=128\n"
              "    PushButton name=\"\" tag=-1 pos=(0.00,0.00) size=(8.00,6.00) z=0 visible=1 opacity=255\n"
              "      Node name=\"\" tag=-1 pos=(4.00,3.00) size=(8.00,6.00) z=-1 visible=1 opacity=255\n"
              "  ProgressBar name=\"\" tag=-1 pos=(0.00,0.00) size=(0.00,0.00) z=5 visible=1 opacity=255 percent=15.40\n");
}

}  // namespace
