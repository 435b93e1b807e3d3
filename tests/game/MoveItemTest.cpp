/*
 * Checks a draggable picture that leaves its own position alone: it decides at the press whether a
 * touch belongs to it, swallows it if so, and tells its delegates what follows. One delegate can
 * be asked for permission first; the other hears of the beginning, the moves and the end. A probe
 * plays both roles and writes into one list, so the order between them can be compared. A listener
 * below the items counts the touches that get past them, which reveals acceptance even where no
 * delegate is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetStage.h"
#include "Utils/MoveItem.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "node/Scene.h"

namespace {

using eng::Vec2;

// Records what the item reports, and can switch the item's touches off from inside a callback.
class DragProbe : public MoveItemDelegate, public ItemBeginTouchDelegate {
public:
    void touchItembegan(MoveItem* item) override {
        events.push_back("began " + item->getName());
        // Switching off from in here reaches the item while it is still handling the touch, a case
        // that a call made between two touches would not cover.
        if (disableIn == "began") item->setTouchEnable(false);
    }
    void touchItemMove(MoveItem* item, eng::Touch* touch) override {
        events.push_back("move " + item->getName());
        lastDelta = touch->getDelta();
        if (disableIn == "move") item->setTouchEnable(false);
    }
    void touchItemEnd(MoveItem* item) override { events.push_back("end " + item->getName()); }
    bool itemTouchBegan(MoveItem* item) override {
        // Logged before answering, so a refusal still leaves its "ask" in the list.
        events.push_back("ask " + item->getName());
        return allowBegin;
    }

    std::vector<std::string> events;
    Vec2 lastDelta;
    bool allowBegin = true;
    std::string disableIn;
};

// A 40 x 20 picture; items are placed in a running 1024 x 768 scene over a listener that counts
// the touches reaching the scene below them.
class MoveItemTest : public ::testing::Test, protected stage::AssetStage {
protected:
    MoveItemTest() {
        // The AssetStage base and the members are built before this body runs, so the scene and
        // the listener already exist here although they are declared at the end of the class.
        savePicture("piece.png", 40, 20, kit::colors::kRed);
        // The comma expression counts the touch and then returns true, which claims it.
        below->onBegan = [this](eng::Touch*, eng::TouchEvent*) { return ++touchesBelow, true; };
        scene->getEventDispatcher()->addListenerWithNode(below.get(), scene.get());
        engine.runScene(scene.get());
    }
    // A destructor's body runs before the members are destroyed, so the director is reset while
    // the scene and the listener are still alive.
    ~MoveItemTest() override { eng::Director::instance().reset(); }

    // Centred at (100, 100): its box spans 80..120 x 90..110.
    MoveItem* addItem(const std::string& name, Vec2 position = {100, 100}) {
        MoveItem* item = MoveItem::create("piece.png", name);
        item->setPosition(position);
        scene->addChild(item);
        return item;
    }
    void drag(std::initializer_list<Vec2> path) {
        auto point = path.begin();
        // The path needs at least one point, since the first is read unchecked. With a single
        // point there is no move, just a press and a lift in the same place.
        engine.touchBegan(*point);
        for (++point; point != path.end(); ++point) engine.touchMoved(*point);
        engine.touchEnded(*(path.end() - 1));
    }

    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::RefPtr<eng::TouchListener> below = eng::TouchListener::create();
    int touchesBelow = 0;
};

TEST_F(MoveItemTest, MissingPictureGivesNull) {
    EXPECT_EQ(MoveItem::create("absent.png", "x"), nullptr);
}

TEST_F(MoveItemTest, NewItemIsNamedTouchableAndHasNoStartLocation) {
    MoveItem* item = addItem("shell");
    EXPECT_EQ(item->getName(), "shell");
    EXPECT_EQ(item->getContentSize(), (eng::Size{40, 20}));
    EXPECT_EQ(item->getStartLocation(), (Vec2{0, 0}));
    item->setStartLocation({7, 8});
    EXPECT_EQ(item->getStartLocation(), (Vec2{7, 8}));
    EXPECT_EQ(item->getPosition(), (Vec2{100, 100})) << "storing the start location moved the item";
}

// One row gives the press, the switches and delegates in force, and the outcome. Acceptance is
// listed apart from the events because an item without delegates accepts a touch silently, with
// the same empty list as a refusal.
struct AcceptCase {
    const char* name;
    Vec2 touch;
    bool touchEnable, dragDelegate, beginDelegate, allowBegin;
    bool accepted;
    std::vector<std::string> events;
};

TEST_F(MoveItemTest, AcceptTable) {
    const AcceptCase table[] = {
        {"inside", {100, 100}, true, true, false, true, true, {"began a", "move a", "end a"}},
        {"touch switched off", {100, 100}, false, true, false, true, false, {}},
        {"outside, then moved over it", {130, 100}, true, true, false, true, false, {}},
        {"bottom-left corner", {80, 90}, true, true, false, true, true, {"began a", "move a", "end a"}},
        {"top-right corner", {120, 110}, true, true, false, true, true, {"began a", "move a", "end a"}},
        {"begin delegate refuses", {100, 100}, true, true, true, false, false, {"ask a"}},
        {"begin delegate allows", {100, 100}, true, true, true, true, true, {"ask a", "began a", "move a", "end a"}},
        {"begin delegate alone", {100, 100}, true, false, true, true, true, {"ask a"}},
        {"no delegates", {100, 100}, true, false, false, true, true, {}},
    };
    for (const AcceptCase& c : table) {
        SCOPED_TRACE(c.name);
        DragProbe probe;
        probe.allowBegin = c.allowBegin;
        MoveItem* item = addItem("a");
        item->setTouchEnable(c.touchEnable);
        if (c.dragDelegate) item->setTouchDelegate(&probe);
        if (c.beginDelegate) item->setTouchBeginDelegate(&probe);
        touchesBelow = 0;
        // The finger ends on the item in each row. The press at (130, 100) is 10 points right of
        // the box, so that row shows that sliding onto the item later does not start a drag. Where
        // the press was already at (100, 100), the move has a zero delta and is reported all the
        // same.
        drag({c.touch, Vec2{100, 100}});
        EXPECT_EQ(probe.events, c.events);
        EXPECT_EQ(touchesBelow, c.accepted ? 0 : 1) << "an accepted touch is swallowed, a refused one goes on";
        EXPECT_EQ(item->getPosition(), (Vec2{100, 100})) << "the item moved itself";
        // The item has to go before the next round puts another in the same place, and before the
        // probe it may point to leaves scope.
        item->removeFromParent();
    }
}

TEST_F(MoveItemTest, BoxFollowsTheItemsScaleInItsParentsSpace) {
    eng::Node* board = eng::Node::create();
    board->setPosition({200, 0});
    scene->addChild(board);
    DragProbe probe;
    MoveItem* item = MoveItem::create("piece.png", "big");
    item->setScale(2);  // 80 x 40 around (100, 100) in the board: world 260..340 x 80..120
    item->setPosition({100, 100});
    item->setTouchDelegate(&probe);
    board->addChild(item);
    // The first two points are inside the doubled box but outside an unscaled one, which would
    // span 280..320 x 90..110. (100, 100) would hit if board coordinates were taken for world
    // ones, and (345, 100) is 5 points too far right.
    for (Vec2 point : {Vec2{262, 82}, Vec2{338, 118}, Vec2{100, 100}, Vec2{345, 100}}) drag({point});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began big", "end big", "began big", "end big"}));
}

TEST_F(MoveItemTest, SwitchingTouchOffMidDragStopsMovesButNotTheEnd) {
    for (const char* where : {"began", "move"}) {
        SCOPED_TRACE(where);
        DragProbe probe;
        probe.disableIn = where;
        MoveItem* item = addItem("a");
        item->setTouchDelegate(&probe);
        // Three moves follow the press, so an item that ignored the switch would report all three.
        // The end still arrives, so a delegate that heard the beginning also learns that the drag
        // is over.
        drag({{100, 100}, {104, 101}, {108, 102}, {112, 103}});
        std::vector<std::string> expected = std::string(where) == "began"
                                                ? std::vector<std::string>{"began a", "end a"}
                                                : std::vector<std::string>{"began a", "move a", "end a"};
        EXPECT_EQ(probe.events, expected);
        item->removeFromParent();
    }
}

TEST_F(MoveItemTest, MovesCarryTheDeltaAndCancelEndsLikeALift) {
    DragProbe probe;
    MoveItem* item = addItem("a");
    item->setTouchDelegate(&probe);
    engine.touchBegan({100, 100});
    engine.touchMoved({103, 96});
    EXPECT_EQ(probe.lastDelta, (Vec2{3, -4}));
    // The cancel finishes the drag and is reported as its end. The lift sent after it finds no
    // drag and must not add a second one.
    engine.touchCancelled({103, 96});
    engine.touchEnded({103, 96});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began a", "move a", "end a"}));
}

TEST_F(MoveItemTest, OnlyTheTopItemOfAnOverlapIsAsked) {
    DragProbe probe;
    MoveItem* under = addItem("under");
    MoveItem* over = addItem("over", {110, 100});
    under->setTouchDelegate(&probe);
    over->setTouchDelegate(&probe);
    // (100, 100) lies in both boxes, 80..120 and 90..130. At equal z-order the item added later is
    // on top and swallows the touch; order -1 then puts it underneath.
    drag({{100, 100}});
    over->setLocalZOrder(-1);
    drag({{100, 100}});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began over", "end over", "began under", "end under"}));
}

TEST_F(MoveItemTest, NoTouchReachesADestroyedItem) {
    DragProbe probe;
    {
        eng::RefPtr<MoveItem> item(addItem("gone"));
        item->setTouchDelegate(&probe);
        engine.touchBegan({100, 100});
        item->removeFromParent();
    }
    // The item claimed the press, then left the scene, and the block's end dropped the test's own
    // reference. A frame passes before the finger moves again, so the move and the lift arrive
    // with no item to receive them.
    eng::Director::instance().drawFrame();
    engine.touchMoved({105, 100});
    engine.touchEnded({105, 100});
    // Counting starts afresh, so the 1 below belongs to the last press alone: nothing at that spot
    // swallows touches any more.
    touchesBelow = 0;
    drag({{100, 100}});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began gone"}));
    EXPECT_EQ(touchesBelow, 1);
}

}  // namespace
