#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "Items/ShellBeachSucceed.h"
#include "SceneStage.h"
#include "ScreenProbes.h"
#include "Scenes/CandyLayer.h"
#include "Scenes/ShellBeachLayer.h"
#include "Utils/MoveItem.h"
#include "base/Random.h"
#include "sprite/Sprite.h"
#include "ui/ScrollView.h"

namespace {

// One hunt as the tests see it: its screen, its pieces' pictures and when its prompt has gone.
struct Hunt {
    const char* name;
    MatchListLayer* (*create)();
    int count;
    std::string piecePrefix, held;
    std::string slotPrefix;
    int pieceSize;
    double promptGone;
};

void PrintTo(const Hunt& hunt, std::ostream* out) { *out << hunt.name; }

const Hunt kCandy{"candy", [] -> MatchListLayer* { return CandyLayer::create(); }, 7, "14find_candy/icon/icon_", "",
                  "14find_candy/icon/icon_", 80, 7.1};
const Hunt kShell{"shell", [] -> MatchListLayer* { return ShellBeachLayer::create(); }, 9, "6shell_beach/", "_2.png",
                  "6shell_beach/icon/icon_", 90, 4.4};

// Both hunts' pictures at their art's sizes: the 180 x 600 panel, 80-point slots (so each list is
// taller than its view), the prompts and the good-job overlay.
class HuntStage : public stage::SceneStage {
public:
    HuntStage() {
        for (const char* bg : {"14find_candy/bg.jpg", "6shell_beach/bg_1.jpg", "6shell_beach/bg_2.jpg"})
            addPicture({bg, 64, 48, {200, 180, 120, 255}});
        addPicture({"ui/publish/option.png", 180, 600, {255, 180, 100, 255}});
        for (const char* card : {"14find_candy/icon/a.png", "ui/5maze/popup.png", "ui/publish/ready.png", "ui/publish/go.png",
                                 "ui/publish/good_job.png"})
            addPicture({card, 300, 200, {250, 250, 250, 255}});
        for (int n = 1; n <= 9; ++n) {
            const std::string k = std::to_string(n);
            for (const std::string& path : {"14find_candy/icon/icon_" + k + "_1.png", "14find_candy/icon/icon_" + k + "_2.png",
                                            "6shell_beach/icon/icon_" + k + "_1.png", "6shell_beach/icon/icon_" + k + "_2.png"})
                addPicture({path.c_str(), 80, 80, {static_cast<std::uint8_t>(20 * n), 90, 200, 255}});
            for (const std::string& path : {"6shell_beach/" + k + "_1.png", "6shell_beach/" + k + "_2.png"})
                addPicture({path.c_str(), 90, 90, {static_cast<std::uint8_t>(20 * n), 200, 90, 255}});
        }
        for (int n = 0; n < 17; ++n)
            addPicture({("qiuqiu/qiqiu_" + std::to_string(n) + ".png").c_str(), 36, 52, {255, 80, 80, 255}});
    }
};

class HuntScreen : public ::testing::TestWithParam<Hunt> {
protected:
    HuntScreen() { restage(); }
    void restage() {
        stage.reset();
        stage.emplace();
        layer = hunt().create();
        stage->show(layer);
        now = 0;
    }
    static const Hunt& hunt() { return GetParam(); }
    void until(double seconds) {
        stage->engine.advance(seconds - now);
        now = seconds;
    }
    MoveItem* piece(int n) const { return eng::refCast<MoveItem>(layer->getChildByName(std::to_string(n))); }
    eng::Node* slot(int n) const { return layer->slotNamed(std::to_string(n)); }
    eng::Vec2 slotCentre(int n) const { return layer->slotCentre(slot(n)); }
    // The list's offset for a percent of its range (0 = the top in view).
    float offsetAt(float percent) const {
        eng::ScrollView* list = layer->getIconList();
        const float range = list->getInnerContainerSize().height - list->getContentSize().height;
        return -range * (1 - percent / 100);
    }
    // A finger down on piece n.
    void pickUp(int n) {
        finger = piece(n)->getPosition();
        stage->engine.touchBegan(finger);
    }
    // The same with r queued for the list's scroll (only for a touch the piece takes).
    void pickUp(int n, unsigned r) {
        eng::Random::instance().queue(eng::Random::Stream::Rand, {r});
        pickUp(n);
    }
    void moveTo(eng::Vec2 point) {
        finger = point;
        stage->engine.touchMoved(finger);
    }
    void release() { stage->engine.touchEnded(finger); }
    // Piece n carried onto the centre of slot `onto` and let go.
    void drop(int n, int onto) {
        pickUp(n);
        stage->engine.step();
        moveTo(slotCentre(onto));
        release();
    }
    int overlays() const {
        int count = 0;
        for (eng::Node* child : layer->getChildren()) count += eng::refCast<ShellBeachSucceed>(child) != nullptr;
        return count;
    }

    std::optional<HuntStage> stage;
    MatchListLayer* layer = nullptr;
    double now = 0;
    eng::Vec2 finger;
};

TEST_P(HuntScreen, PiecesWakeAtTheirPlacesAfterTheFlightAndThePromptsVeilSwallowsEveryTouch) {
    until(1.2);
    pickUp(3);
    EXPECT_EQ(piece(3)->getLocalZOrder(), MatchListLayer::kPieceZOrder);  // still flying: not taken
    release();
    until(1.5);
    EXPECT_EQ(piece(3)->getPosition(), piece(3)->getStartLocation());
    pickUp(3);
    EXPECT_EQ(piece(3)->getLocalZOrder(), MatchListLayer::kHeldZOrder);
    release();
    until(2.0);
    pickUp(4);
    release();
    until(hunt().promptGone - 0.1);
    pickUp(5);
    release();
    EXPECT_EQ(piece(4)->getLocalZOrder(), MatchListLayer::kPieceZOrder);
    EXPECT_EQ(piece(5)->getLocalZOrder(), MatchListLayer::kPieceZOrder);
    until(hunt().promptGone + 0.2);
    pickUp(5);
    EXPECT_EQ(piece(5)->getLocalZOrder(), MatchListLayer::kHeldZOrder);
}

TEST_P(HuntScreen, ARightDropColoursTheSlotAndTakesThePieceAWrongOneSendsItHome) {
    until(hunt().promptGone + 0.2);
    drop(2, 2);
    EXPECT_EQ(stage->effectsPlayed("sound/puzzle_right.mp3"), 1);
    EXPECT_EQ(layer->getMatchedCount(), 1);
    EXPECT_EQ(slot(2)->getChildrenCount(), 1u);
    stage->engine.advance(0.25);
    EXPECT_EQ(piece(2), nullptr);
    const std::string coloured = hunt().slotPrefix + "2_1.png";
    EXPECT_TRUE(screens::showing(static_cast<eng::Sprite*>(slot(2)->getChildren()[0]), coloured));

    MoveItem* three = piece(3);
    const eng::Vec2 home = three->getStartLocation();
    drop(3, 4);  // another piece's slot, over the panel
    EXPECT_EQ(stage->effectsPlayed("sound/puzzle_wrong.mp3"), 1);
    EXPECT_EQ(layer->getMatchedCount(), 1);
    if (!hunt().held.empty()) EXPECT_TRUE(screens::showing(three, hunt().piecePrefix + "3" + hunt().held));
    stage->engine.advance(0.15);
    pickUp(3);  // on its way home: not taken
    release();
    stage->engine.advance(0.2);
    EXPECT_EQ(three->getPosition(), home);
    EXPECT_TRUE(screens::showing(three, hunt().piecePrefix + "3_1.png"));
    pickUp(3);
    EXPECT_EQ(three->getLocalZOrder(), MatchListLayer::kHeldZOrder);
}

// The wrong sound asks only whether the piece's left edge is left of the panel's right edge.
TEST_P(HuntScreen, TheWrongSoundPlaysOnlyWhenThePieceEndsLeftOfThePanelsRightEdge) {
    until(hunt().promptGone + 0.2);
    const float panelRight = layer->getIconPanel()->getBoundingBox().maxX();
    const float half = hunt().pieceSize / 2.0f;
    struct Case {
        float left;
        int sounds;
    };
    for (const Case& c : {Case{panelRight - 0.5f, 1}, Case{panelRight + 0.5f, 0}}) {
        const int before = stage->effectsPlayed("sound/puzzle_wrong.mp3");
        pickUp(6);
        moveTo({c.left + half, 400});
        release();
        EXPECT_EQ(stage->effectsPlayed("sound/puzzle_wrong.mp3") - before, c.sounds) << c.left;
        stage->engine.advance(0.35);
    }
}

// A drop counts even where the slot is scrolled out of the panel.
TEST_P(HuntScreen, ADropOnItsSlotsScrolledAwayPlaceStillCounts) {
    until(hunt().promptGone + 0.2);
    pickUp(1);
    stage->engine.advance(0.3);
    layer->getIconList()->scrollToPercentVertical(50, 0);
    const eng::Vec2 centre = slotCentre(1);
    ASSERT_GT(centre.y, layer->getIconPanel()->getBoundingBox().maxY());
    moveTo(centre);
    release();
    EXPECT_EQ(layer->getMatchedCount(), 1);
}

struct ScrollCase {
    int n;
    unsigned r;
    float percent;
};

TEST_P(HuntScreen, APickedPieceScrollsTheListToItsShareOfTheRange) {
    const int last = hunt().count;
    // Slot 3 with r 5 is 25 %, which an integer r / 10 would make 50 %.
    const ScrollCase cases[] = {{1, 7, 0}, {last, 3, 100}, {3, 5, 25}, {6, 10, last == 9 ? 25.0f : 75.0f},
                                {6, 4, last == 9 ? 70.0f : 90.0f}};
    until(hunt().promptGone + 0.2);
    for (const ScrollCase& c : cases) {
        pickUp(c.n, c.r);
        stage->engine.advance(0.25);
        EXPECT_NEAR(layer->getIconList()->getContainerOffset().y, offsetAt(c.percent), 0.01f) << c.n << " r " << c.r;
        moveTo(piece(c.n)->getPosition() + eng::Vec2(400, 0));
        release();
        stage->engine.advance(0.35);
    }
}

TEST_P(HuntScreen, ALetGoSlotStopsPulsingAndKeepsItsSize) {
    until(hunt().promptGone + 0.2);
    pickUp(1);
    stage->engine.advance(0.4);
    EXPECT_GT(slot(1)->getNumberOfRunningActions(), 0u);
    moveTo(piece(1)->getPosition() + eng::Vec2(400, 0));
    release();
    stage->engine.advance(0.32);
    EXPECT_EQ(slot(1)->getNumberOfRunningActions(), 0u);
    const float kept = slot(1)->getScale();
    EXPECT_NE(kept, 1.0f);
    stage->engine.advance(0.3);
    EXPECT_EQ(slot(1)->getScale(), kept);
}

// Judged 0.2 s after the pick-up: the list is held (as by another finger) with the slot's centre
// on the panel's top edge, or a point below it.
TEST_P(HuntScreen, OnlyASlotStrictlyInsideThePanelsHeightPulses) {
    struct Case {
        float belowTop;
        bool pulses;
    };
    until(hunt().promptGone + 0.2);
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        pickUp(1);
        stage->engine.advance(0.1);
        eng::ScrollView* list = layer->getIconList();
        list->scrollToPercentVertical(0, 0);
        const float top = layer->getIconPanel()->getBoundingBox().maxY();
        list->setContainerOffset(list->getContainerOffset() + eng::Vec2(0, top - c.belowTop - slotCentre(1).y));
        ASSERT_FLOAT_EQ(slotCentre(1).y, top - c.belowTop);
        stage->engine.advance(0.15);
        EXPECT_EQ(slot(1)->getNumberOfRunningActions() > 0, c.pulses) << c.belowTop;
        moveTo(piece(1)->getPosition() + eng::Vec2(400, 0));
        release();
        stage->engine.advance(0.65);
    }
}

// The overlay comes with the first pop that sees every piece placed, and only once: with the last
// two drops 0.3 s apart that is the second-last drop's pop, 0.1 s after the last drop.
TEST_P(HuntScreen, AllPlacedShowsOneOverlayFromTheFirstPopThatSeesIt) {
    struct Case {
        double gap, noneAt, oneAt;
    };
    for (const Case& c : {Case{0.5, 0.38, 0.42}, Case{0.3, 0.05, 0.12}}) {
        restage();
        until(hunt().promptGone + 0.2);
        for (int n = 1; n <= hunt().count - 2; ++n) {
            drop(n, n);
            stage->engine.advance(0.5);
        }
        drop(hunt().count - 1, hunt().count - 1);
        stage->engine.advance(c.gap);
        drop(hunt().count, hunt().count);
        stage->engine.advance(c.noneAt);
        EXPECT_EQ(overlays(), 0) << c.gap;
        stage->engine.advance(c.oneAt - c.noneAt);
        EXPECT_EQ(overlays(), 1) << c.gap;
        EXPECT_NE(eng::refCast<ShellBeachSucceed>(screens::childAtZ(layer, MatchListLayer::kOverlayZOrder)), nullptr);
        EXPECT_FALSE(layer->getIconList()->isTouchEnabled());
        stage->engine.advance(1.0);
        EXPECT_EQ(overlays(), 1) << c.gap;
    }
}

INSTANTIATE_TEST_SUITE_P(Hunts, HuntScreen, ::testing::Values(kCandy, kShell),
                         [](const ::testing::TestParamInfo<Hunt>& info) { return std::string(info.param.name); });

}  // namespace
