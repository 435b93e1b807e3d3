/*
 * Checks the cut list parser and the cutting screen built on it, first as plain functions and then
 * in a running stage. One valid list of three foods feeds both halves: the parser tests spoil
 * copies of it key by key, while the screen tests write it out as XML before the layer is created,
 * because the layer reads the file itself. Screen tests move simulated time forward and drag the
 * knife, so their waits must match the lengths of the hand demonstration, the knife's travel and
 * the closing bursts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CookStage.h"
#include "Items/CutType.h"
#include "Scenes/BBQCutLayer.h"
#include "Utils/MoveItem.h"
#include "Utils/WKVisibleRect.h"
#include "base/Random.h"
#include "kit/CapturedLog.h"
#include "node/Layer.h"
#include "particle/ParticleSystem.h"
#include "platform/PlistValue.h"
#include "platform/PlistWriter.h"

namespace {

using eng::PlistValue;

// Line rotation whose blade factor is 0.75: a vertical move of 40 carries the knife (30, 40),
// exactly 50 points.
constexpr float kThreeFourRotation = 16.66989764584402f;

// Takes the rotation as a list value, not a float, so that a caller can pass a number or text;
// both forms occur in the valid fixture, and a text that is no number makes a fault case.
PlistValue knife(PlistValue rotation, const char* pos) { return PlistValue::Dict{{"rotation", rotation}, {"pos", pos}}; }

// Four 60-wide pieces centred on the board, the 240 x 100 line picture over them.
PlistValue food(const std::string& name, float r1) {
    // The pieces are 60 apart, at x 422, 482, 542 and 602, so their edges run from 392 to 632,
    // just the width of a 240 line picture centred on 512. The knife places 60, 120 and 180 are
    // the three seams between the pieces, counted from the left edge of that picture.
    return PlistValue::Dict{
        {"knife", "{0,0}"},          {"line", "{512,384}"},        {name + "0", "{512,384}"},
        {name + "1", "{422,384}"},   {name + "2", "{482,384}"},    {name + "3", "{542,384}"},
        {name + "4", "{602,384}"},   {"line1", knife(double(r1), "{60,50}")},
        {"line2", knife(5.0, "{120,50}")}, {"line3", knife("12", "{180,50}")},
    };
}

// Returns a fresh list on each call, so a test can spoil its copy without touching the others.
// Broccoli is cut first and has the three-four blade on its first line, which the drag tests rely
// on for exact distances.
PlistValue::Dict fixtureList() {
    return {{"broccoli", food("broccoli", kThreeFourRotation)}, {"meat", food("meat", 0)}, {"potato", food("potato", -4)}};
}

TEST(CutType, ReadsEveryPointAndKnifeOfAFood) {
    CutType cut;
    // Starts with a leftover text to prove that a successful read clears the fault instead of
    // leaving it as it was.
    std::string fault = "stale";
    ASSERT_TRUE(CutType::read(fixtureList(), "meat", cut, fault));
    EXPECT_EQ(fault, "");
    EXPECT_EQ(cut.knifePoint, eng::Vec2(0, 0));
    EXPECT_EQ(cut.linePoint, eng::Vec2(512, 384));
    // Five points for four pieces: index 0 holds the point of the whole food, key "meat0", and
    // indexes 1 to 4 hold the pieces.
    ASSERT_EQ(cut.piecePoints.size(), 5u);
    EXPECT_EQ(cut.piecePoints[0], eng::Vec2(512, 384));
    EXPECT_EQ(cut.piecePoints[4], eng::Vec2(602, 384));
    ASSERT_EQ(cut.knifeStates.size(), 3u);
    EXPECT_EQ(cut.knifeStates[0].rotation, 0);
    EXPECT_EQ(cut.knifeStates[1].rotation, 5);
    EXPECT_EQ(cut.knifeStates[2].rotation, 12);  // text goes through decimal conversion
    EXPECT_EQ(cut.knifeStates[2].position, eng::Vec2(180, 50));
}

// One way to break the valid list: spoil edits a copy in place, and fault is the slash-separated
// path of the key that the reader must report.
struct ListFault {
    const char* name;
    std::function<void(PlistValue::Dict&)> spoil;
    const char* fault;
};

// Gives write access to one food's dictionary inside the list. The cast is needed because asDict
// returns a const view; the list itself is not const, so editing through it is allowed. The name
// must be present already.
PlistValue::Dict& entry(PlistValue::Dict& list, const std::string& name) {
    return const_cast<PlistValue::Dict&>(list[name].asDict());
}

// The blade cases bracket the angles at which a step can't be computed. The factor behaves as the
// tangent of rotation plus 20.2 degrees, so -20.2 gives 0 and a division by zero, while 69.8 and
// -110.2 put the tangent at a right angle, where it has no finite value. At -19.5 the factor is
// only about 0.012, which is refused as well.
const ListFault kFaults[] = {
    {"noFood", [](PlistValue::Dict& l) { l.erase("meat"); }, "meat"},
    {"noKnife", [](PlistValue::Dict& l) { entry(l, "meat").erase("knife"); }, "meat/knife"},
    {"noPiece", [](PlistValue::Dict& l) { entry(l, "meat").erase("meat3"); }, "meat/meat3"},
    {"badPoint", [](PlistValue::Dict& l) { entry(l, "meat")["line"] = "{512;384}"; }, "meat/line"},
    {"trailingText", [](PlistValue::Dict& l) { entry(l, "meat")["meat1"] = "{1,2}x"; }, "meat/meat1"},
    {"noLine", [](PlistValue::Dict& l) { entry(l, "meat").erase("line2"); }, "meat/line2"},
    {"noRotation", [](PlistValue::Dict& l) { entry(l, "meat")["line1"] = PlistValue::Dict{{"pos", "{1,1}"}}; },
     "meat/line1/rotation"},
    {"textRotation", [](PlistValue::Dict& l) { entry(l, "meat")["line1"] = knife("left", "{1,1}"); }, "meat/line1/rotation"},
    {"bladeFlat", [](PlistValue::Dict& l) { entry(l, "meat")["line3"] = knife(-20.2, "{1,1}"); }, "meat/line3/rotation"},
    {"bladeNearFlat", [](PlistValue::Dict& l) { entry(l, "meat")["line3"] = knife(-19.5, "{1,1}"); }, "meat/line3/rotation"},
    {"bladeAcross", [](PlistValue::Dict& l) { entry(l, "meat")["line2"] = knife(69.8, "{1,1}"); }, "meat/line2/rotation"},
    {"bladeAcrossBack", [](PlistValue::Dict& l) { entry(l, "meat")["line2"] = knife(-110.2, "{1,1}"); }, "meat/line2/rotation"},
    {"noPos", [](PlistValue::Dict& l) { entry(l, "meat")["line2"] = PlistValue::Dict{{"rotation", 1.0}}; }, "meat/line2/pos"},
    // Points must be finite and on the design screen, or a piece lands at NaN or far out of sight.
    {"undefinedPiece", [](PlistValue::Dict& l) { entry(l, "meat")["meat2"] = "{nan,384}"; }, "meat/meat2"},
    {"overflowingLine", [](PlistValue::Dict& l) { entry(l, "meat")["line"] = "{1e999,90}"; }, "meat/line"},
    {"infiniteKnife", [](PlistValue::Dict& l) { entry(l, "meat")["knife"] = "{0,-inf}"; }, "meat/knife"},
    {"pieceLeftOfScreen", [](PlistValue::Dict& l) { entry(l, "meat")["meat1"] = "{-0.5,384}"; }, "meat/meat1"},
    {"pieceAboveScreen", [](PlistValue::Dict& l) { entry(l, "meat")["meat4"] = "{602,768.5}"; }, "meat/meat4"},
    {"farKnifePlace", [](PlistValue::Dict& l) { entry(l, "meat")["line3"] = knife(12.0, "{1e30,50}"); }, "meat/line3/pos"},
    {"undefinedRotation", [](PlistValue::Dict& l) { entry(l, "meat")["line1"] = knife("nan", "{1,1}"); }, "meat/line1/rotation"},
};

// Runs the same failed read for the table entries above, with the entry's name as the test's
// suffix.
class CutListFault : public ::testing::TestWithParam<ListFault> {};

TEST_P(CutListFault, NamesTheFirstBadKeyAndKeepsTheOldData) {
    PlistValue::Dict list = fixtureList();
    GetParam().spoil(list);
    CutType cut;
    // A recognisable value set beforehand shows whether a failed read wrote into the output. The
    // reader has to leave the caller's object alone even when the bad key comes after several good
    // ones.
    cut.linePoint = {7, 7};
    std::string fault;
    EXPECT_FALSE(CutType::read(list, "meat", cut, fault));
    EXPECT_EQ(fault, GetParam().fault);
    EXPECT_EQ(cut.linePoint, eng::Vec2(7, 7));
    EXPECT_TRUE(cut.piecePoints.empty());
}

INSTANTIATE_TEST_SUITE_P(All, CutListFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger movement and the knife step it must cause at the factor under test.
struct BladeCase {
    eng::Vec2 delta;
    eng::Vec2 step;
};

TEST(BBQCutLayer, KnifeStepsAlongItsBladeLedByTheLargerComponent) {
    // One half is exact in binary, so the expected steps can be compared without a tolerance. For
    // (-6, 2) the horizontal part is larger, which gives (-6, -6 / 0.5) = (-6, -12). For (-4, 4)
    // the tie goes to the vertical part, so the sign of x no longer matters and the step is (0.5 *
    // 4, 4) = (2, 4).
    const float a = 0.5f;
    const BladeCase cases[] = {
        {{10, 0}, {10, 20}},   // horizontal: (dx, dx / a)
        {{0, 10}, {5, 10}},    // vertical: (a dy, dy)
        {{-6, 2}, {-6, -12}},
        {{4, 4}, {2, 4}},      // a tie counts as vertical
        {{-4, 4}, {2, 4}},
        {{0, 0}, {0, 0}},
    };
    for (const BladeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        EXPECT_EQ(BBQCutLayer::bladeStep(c.delta, a), c.step);
    }
}

TEST(BBQCutLayer, StraightLineGivesTheHintAndPushOfTheBladeAngle) {
    // At rotation 0 the factor is about 0.368. The hint goes 50 to the left and 50 / 0.368 = 135.9
    // down, along the blade.
    const eng::Vec2 hint = BBQCutLayer::handStroke(BBQCutLayer::bladeFactor(0));
    EXPECT_FLOAT_EQ(hint.x, -50);
    EXPECT_NEAR(hint.y, -135.9, 0.05);
    // The push shrinks by 20 with each cut, from 60 to 40 to 20, and its height is that width
    // times the factor: 60 * 0.368 = 22.08.
    const float pushes[][2] = {{-60, 22.08f}, {-40, 14.72f}, {-20, 7.36f}};
    for (int k = 0; k < 3; ++k) {
        const eng::Vec2 push = BBQCutLayer::pieceShift(k, 0);
        EXPECT_FLOAT_EQ(push.x, pushes[k][0]);
        EXPECT_NEAR(push.y, pushes[k][1], 0.01);
    }
    // The push uses the blade's size: a blade leaning the other way pushes the same way.
    EXPECT_NEAR(BBQCutLayer::pieceShift(0, -40.4f).y, 22.08, 0.01);
    // Compared exactly on purpose: the drag test needs a step of precisely 50 points, and a factor
    // off by one rounding would move it to the other side of the limit.
    EXPECT_EQ(BBQCutLayer::bladeFactor(kThreeFourRotation), 0.75f);
}

class CutScreen : public ::testing::Test {
public:
    // Puts the pictures and the particle file in place, but not the cut list. Each test writes the
    // list it needs, or none, before calling open.
    CutScreen() {
        stage.add({{"8prepare_barbecue/bg.jpg", 64, 48},
                   {"8prepare_barbecue/cut/flutto.png", 520, 320},
                   {"8prepare_barbecue/wash/dish.png", 220, 100},
                   {"8prepare_barbecue/wash/hand.png", 90, 110},
                   {"8prepare_barbecue/cut/knife.png", 120, 240}});
        for (const char* name : {"broccoli", "meat", "potato"}) {
            const std::string base = std::string("8prepare_barbecue/cut/") + name;
            for (int i = 1; i <= 4; ++i) stage.add({{base + "_" + std::to_string(i) + ".png", 60, 100}});
            stage.add({{base + "_line.png", 240, 100}});
        }
        stage.particles("8prepare_barbecue/cut/cutFinished.plist", 10);
    }
    // Must come before open, since the layer takes its data from this file when it is built.
    void writeList(const PlistValue& list) { stage.write(BBQCutLayer::kCutLineList, eng::PlistWriter::toXml(list)); }
    void open() {
        layer = BBQCutLayer::create();
        ASSERT_NE(layer, nullptr);
        stage.show(layer);
    }
    // One vertical drag from the knife, put on whole points so the distance is exact.
    void dragKnife(float dy) {
        // The knife is fetched anew for each drag and the touch starts at its present place, so
        // the caller need not know which line it waits at.
        MoveItem* knife = layer->getKnife();
        ASSERT_NE(knife, nullptr);
        const eng::Vec2 at{std::round(knife->getPositionX()), std::round(knife->getPositionY())};
        knife->setPosition(at);
        stage.drag(at, {0, dy}, 1);
    }
    // The hand is recognised by its draw order, 12, among the layer's direct children; another
    // child placed at that order would be taken for it.
    bool handShown() const {
        for (eng::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == 12) return true;
        return false;
    }
    // Counts the particle systems now attached to the layer, so a burst that had been removed
    // would no longer count.
    int bursts() const {
        int n = 0;
        for (eng::Node* child : layer->getChildren()) n += eng::refCast<eng::ParticleSystem>(child) != nullptr;
        return n;
    }

    cook::CookStage stage;
    BBQCutLayer* layer = nullptr;
};

TEST_F(CutScreen, OnlyADragBeyondFiftyPointsCuts) {
    writeList(fixtureList());
    open();
    stage.engine.advance(3.1);  // knife at line 1, hand demonstration over
    ASSERT_FALSE(handShown());
    // The drags run in this order on one knife. With factor 0.75 a drag of 40 moves it (30, 40), a
    // distance of 50, which is not enough; 40.4 moves it (30.3, 40.4), a distance of 50.5, and
    // cuts. The expected numbers are running totals.
    const struct {
        float dy;
        int cuts;
    } drags[] = {{0, 0}, {40, 0}, {40.4f, 1}};
    for (const auto& d : drags) {
        dragKnife(d.dy);
        EXPECT_EQ(layer->getCutIndex(), d.cuts) << "dy " << d.dy;
    }
    EXPECT_EQ(stage.effectsPlayed("sound/cut.mp3"), 1);
}

TEST_F(CutScreen, NineCutsFinishWithTheSoundTheKnifeLeavingAndFiveBursts) {
    writeList(fixtureList());
    open();
    stage.engine.advance(1.8);
    EXPECT_TRUE(handShown());
    // A drag of 80 moves the knife (60, 80), 100 points and twice the limit, so only the locked
    // knife can explain that no cut follows.
    dragKnife(80);  // during the demonstration the knife takes no touch
    EXPECT_EQ(layer->getCutIndex(), 0);
    stage.engine.advance(1.4);
    // Remembered before the first cut, to compare with the place of the same piece after the push.
    const eng::Vec2 piece = layer->getThingsLayer()->getChildByTag(1)->getPosition();
    // Three foods with three lines each make nine cuts. The sound count serves as the total,
    // because it goes on rising when the next food comes up.
    for (int cut = 1; cut <= 9; ++cut) {
        dragKnife(80);
        ASSERT_EQ(stage.effectsPlayed("sound/cut.mp3"), cut);
        dragKnife(80);  // on its way to the next line the knife takes no touch
        ASSERT_EQ(stage.effectsPlayed("sound/cut.mp3"), cut);
        if (cut == 1) {
            // By now the push has ended. On the first line it is (-60, 60 * 0.75) = (-60, 45).
            stage.engine.advance(0.35);
            EXPECT_EQ(layer->getThingsLayer()->getChildByTag(1)->getPosition(),
                      piece + BBQCutLayer::pieceShift(0, kThreeFourRotation));
        }
        if (cut < 3) {
            // The first food's hand shows the way again before each of its cuts.
            stage.engine.advance(cut == 1 ? 0.3 : 0.65);
            EXPECT_TRUE(handShown()) << "before cut " << cut + 1;
        }
        if (cut == 4) {
            stage.engine.advance(1.8);  // the second food's knife has reached its line: no hint
            EXPECT_FALSE(handShown());
        }
        // Waits long enough for the next line, or the next food, to be ready. The ninth cut is
        // left out so that the loop below can catch the frame of the closing sound.
        if (cut < 9) stage.engine.advance(3.5);
    }
    // Queued just before the finish, so that the first burst's random place is known: the check at
    // 0.55 s expects these draws to give an offset of (-500, 500) from the centre.
    eng::Random::instance().queue(eng::Random::Stream::Rand, {0, 800});
    while (stage.effectsPlayed("sound/complete.mp3") == 0) stage.engine.step();
    EXPECT_EQ(layer->getCurrentType(), 3);
    // Seconds since the closing sound, with the bursts expected by then. The pairs close in on a
    // burst from both sides: none at 0.45 and one at 0.55, then one more about every 0.6 s. The
    // last mark shows that no sixth follows.
    const double marks[][2] = {{0.45, 0}, {0.55, 1}, {1.05, 1}, {1.15, 2}, {1.65, 2}, {1.75, 3},
                               {2.25, 3}, {2.35, 4}, {2.85, 4}, {2.95, 5}, {4.0, 5}};
    double now = 0;
    for (const auto& mark : marks) {
        stage.engine.advance(mark[0] - now);
        now = mark[0];
        EXPECT_EQ(bursts(), mark[1]) << "at " << mark[0] << " s";
        if (mark[0] == 0.55) {
            EXPECT_EQ(layer->getKnife(), nullptr);
            for (eng::Node* child : layer->getChildren()) {
                if (!eng::refCast<eng::ParticleSystem>(child)) continue;
                EXPECT_EQ(child->getPosition(), namespaceWK::WKVisibleRect::getCenterOfScene() + eng::Vec2(-500, 500));
            }
        }
    }
    EXPECT_EQ(stage.effectsPlayed("sound/complete.mp3"), 1);
}

// A way of leaving the list file unusable, and a piece of the message that the layer must log for
// it.
struct BrokenList {
    const char* name;
    std::function<void(CutScreen&)> write;
    const char* logged;
};

const BrokenList kBrokenLists[] = {
    {"noFile", [](CutScreen&) {}, "Shape-file not found"},
    {"notAList", [](CutScreen& s) { s.stage.write(BBQCutLayer::kCutLineList, "not a list"); },
     "plist file empty or not existing"},
    {"emptyList", [](CutScreen& s) { s.writeList(PlistValue::Dict{}); }, "plist file empty or not existing"},
    {"lastFoodMissing",
     [](CutScreen& s) {
         // Potato is the last food to be cut, so this case shows that a fault in a later food also
         // stops the first one from being laid out.
         PlistValue::Dict list = fixtureList();
         list.erase("potato");
         s.writeList(list);
     },
     "\"potato\""},
    {"flatBlade",
     [](CutScreen& s) {
         PlistValue::Dict list = fixtureList();
         entry(list, "broccoli")["line2"] = knife(-20.2, "{1,1}");
         s.writeList(list);
     },
     "\"broccoli/line2/rotation\""},
};

// Joins the screen fixture with the table. The fixture's helpers are public because the table's
// functions call them from outside the class.
class BrokenCutList : public CutScreen, public ::testing::WithParamInterface<BrokenList> {};

TEST_P(BrokenCutList, IsLoggedOnceLaysOutNothingAndNextStillLeaves) {
    GetParam().write(*this);
    // Has to exist before open, as the list is read and the fault logged while the layer is being
    // created.
    kit::CapturedLog log;
    open();
    stage.engine.advance(4);
    // Four seconds pass before the count, so a message repeated on later frames would be noticed
    // too.
    EXPECT_EQ(log.count(GetParam().logged), 1);
    EXPECT_FALSE(layer->hasListData());
    EXPECT_EQ(layer->getKnife(), nullptr);
    EXPECT_EQ(layer->getThingsLayer()->getChildrenCount(), 0u);
    stage.pressNext();
    EXPECT_TRUE(stage.leaving());
    EXPECT_EQ(stage.effectsPlayed("sound/studio basic/next.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(All, BrokenCutList, ::testing::ValuesIn(kBrokenLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutScreen, NextLeavesInTheMiddleOfAFood) {
    writeList(fixtureList());
    open();
    stage.engine.advance(3.1);
    // Leaves one cut made and the knife on its way, so Next is pressed while the food's actions
    // are still running.
    dragKnife(80);
    stage.pressNext();
    EXPECT_TRUE(stage.leaving());
}

}  // namespace
