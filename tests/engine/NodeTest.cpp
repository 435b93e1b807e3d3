/*
 * Checks a node tree running in a stepped engine: geometry, child order and lookup, life cycle
 * calls, pausing, components and removal from inside callbacks. The NodeTest fixture runs an empty
 * scene; its tests add nodes, advance frames through the harness and read back positions, counters
 * or the log that Logged nodes write to. Frame counts in the expectations rest on 60 frames a
 * second, so 0.5 s is 30 steps. Nodes are reference counted, and a test that takes one out of the
 * tree for a while holds it with retain and release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/Sequence.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "node/Component.h"
#include "node/Layer.h"
#include "node/Node.h"
#include "node/Scene.h"

namespace {

using namespace eng;

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    Node* child(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    kit::EngineHarness harness;
    Scene* scene = nullptr;
};

TEST_F(NodeTest, TransformAndBoundingBoxFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* sprite = child(scene);
    sprite->setContentSize({100, 60});
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setScale(2);
    sprite->setRotation(90);
    sprite->setPosition({500, 300});
    // Scaling gives 200 x 120 and the quarter turn makes that 120 x 200; around the anchor at
    // (500, 300) the origin is (500 - 60, 300 - 100) = (440, 200).
    Rect box = sprite->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 440, 1e-3);
    EXPECT_NEAR(box.origin.y, 200, 1e-3);
    EXPECT_NEAR(box.size.width, 120, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
    Vec2 centre = sprite->convertToNodeSpace(box.center());
    EXPECT_NEAR(centre.x, 50, 1e-3);
    EXPECT_NEAR(centre.y, 30, 1e-3);
    // Clockwise: the content's right edge points down on screen.
    Vec2 right = sprite->convertToWorldSpace({100, 30});
    // The edge lies 50 from the anchor, 100 once scaled, so it lands at y = 300 - 100.
    EXPECT_NEAR(right.x, 500, 1e-3);
    EXPECT_NEAR(right.y, 200, 1e-3);
}

TEST_F(NodeTest, LayerIsPlacedByItsLowerLeftCornerAndFillsTheScene) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setPosition({30, 40});
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 30, 1e-4);
    EXPECT_NEAR(corner.y, 40, 1e-4);
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalAndFollowsZChanges) {
    Node* a = child(scene, 1);
    Node* b = child(scene, -1);
    Node* c = child(scene, 1);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, a, c}));
    // Setting the z it already has still counts as a new arrival, which puts a after c.
    a->setLocalZOrder(1);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTest, ChildLookupAndRemovalByTagAndName) {
    Node* n = Node::create();
    scene->addChild(n, 0, "roll");
    Node* m = Node::create();
    scene->addChild(m, 0, 14);
    EXPECT_EQ(scene->getChildByName("roll"), n);
    EXPECT_EQ(scene->getChildByTag(14), m);
    // A child added by name alone has tag -1, so this lookup finds it.
    EXPECT_EQ(scene->getChildByTag(-1), n);
    scene->removeChildByTag(14);
    EXPECT_EQ(scene->getChildByTag(14), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// A node that records its life cycle in a shared log. The pointer and the name are set before
// anything can log, and the log must outlive the node because the destructor writes to it too.
struct Logged : Node {
    static Logged* create(std::vector<std::string>* log, std::string name) {
        auto* n = new Logged();
        n->log_ = log;
        n->name_ = std::move(name);
        n->init();
        n->autorelease();
        return n;
    }
    ~Logged() override { log_->push_back(name_ + " destroyed"); }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onTransitionFinished() override {
        Node::onTransitionFinished();
        log_->push_back(name_ + " finished");
    }
    void onExit() override {
        Node::onExit();
        log_->push_back(name_ + " exit");
    }
    void cleanup() override {
        Node::cleanup();
        log_->push_back(name_ + " cleanup");
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(NodeTest, ChildAddedToARunningParentEntersAndFinishesAtOnce) {
    scene->addChild(Logged::create(&log, "late"));
    // No frame is stepped here: both calls come from within addChild.
    EXPECT_EQ(log, (std::vector<std::string>{"late enter", "late finished"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForReparenting) {
    Node* toy = child(scene);
    Node* box = child(scene);
    toy->runAction(MoveBy::create(1, {60, 0}));
    harness.advance(0.5);
    // Removal drops the parent's hold on toy; the extra reference keeps it alive until box takes
    // it.
    toy->retain();
    toy->removeFromParent(false);
    box->addChild(toy);
    toy->release();
    // The move covered 30 in the first half second; only an action kept through the removal brings
    // it to 60.
    harness.advance(0.5);
    EXPECT_NEAR(toy->getPositionX(), 60, 1e-3);
    toy->removeFromParent(true);
}

TEST_F(NodeTest, PauseIsASnapshotOfWhatTheNodeHasNow) {
    Layer* figure = Layer::create();
    scene->addChild(figure);
    Node* kid = child(figure);
    std::vector<std::uint64_t> oldDone, newDone;
    figure->runAction(Sequence::create({Delay::create(1.0), Call::create([&] { oldDone.push_back(harness.frame()); })}));
    kid->runAction(MoveBy::create(1.0, {60, 0}));
    harness.step(30);
    figure->pause();
    // Added after pause, so it is not part of what was frozen: 0.35 s x 60 = 21 frames.
    figure->runAction(
        Sequence::create({Delay::create(0.35), Call::create([&] { newDone.push_back(harness.frame()); })}));
    std::uint64_t paused = harness.frame();
    harness.advance(0.5);
    EXPECT_EQ(newDone, std::vector<std::uint64_t>{paused + 21});
    EXPECT_TRUE(oldDone.empty());
    EXPECT_NEAR(kid->getPositionX(), 60, 1e-3) << "children keep moving";
    // The old delay had used 30 of its 60 frames, so it ends 30 frames after resume.
    figure->resume();
    std::uint64_t resumed = harness.frame();
    harness.advance(1);
    EXPECT_EQ(oldDone, std::vector<std::uint64_t>{resumed + 30});
}

TEST_F(NodeTest, ComponentsRunOnlyWhileTheOwnersUpdateIsScheduled) {
    struct Counter : Component {
        explicit Counter(bool stopAfterThree) : Component("counter"), stop(stopAfterThree) {}
        void update(float) override {
            // The owner stops its own updates from within one, so the calls end at 3 though 10
            // frames are stepped.
            if (++calls == 3 && stop) getOwner()->unscheduleUpdate();
        }
        int calls = 0;
        bool stop;
    };
    Node* owner = child(scene);
    RefPtr<Counter> counter(new Counter(true));
    // RefPtr holds its own reference, so the one from new is given back. The remaining one lets
    // the test read counter after removeComponent.
    counter->release();
    EXPECT_TRUE(owner->addComponent(counter.get()));
    EXPECT_FALSE(owner->addComponent(Component::create("counter"))) << "names are unique";
    harness.step(5);
    EXPECT_EQ(counter->calls, 0);
    owner->scheduleUpdate();
    harness.step(10);
    EXPECT_EQ(counter->calls, 3);
    EXPECT_EQ(owner->getComponent("counter"), counter.get());
    EXPECT_TRUE(owner->removeComponent("counter"));
    EXPECT_EQ(counter->getOwner(), nullptr);
}

TEST_F(NodeTest, ActionManagerRunsBeforeNodeUpdatesInTheSameFrame) {
    struct Picture : Node {
        void update(float) override { setTag(2); }
    };
    auto* insect = new Picture();
    insect->init();
    insect->autorelease();
    scene->addChild(insect);
    insect->scheduleUpdate();
    insect->runAction(Call::create([insect] { insect->setTag(1); }));
    // Both writes happen in this one frame and the later one stays: 2 means update ran after the
    // action.
    harness.step();
    EXPECT_EQ(insect->getTag(), 2) << "the per-frame picture wins over the action's";
}

TEST_F(NodeTest, CallbacksMayRemoveTheirOwnAncestorsSafely) {
    Node* grandParent = Logged::create(&log, "grand");
    scene->addChild(grandParent);
    Node* parent = child(grandParent);
    Node* leaf = child(parent);
    bool after = false;
    // Removes the subtree that holds leaf while leaf's own action is running, so the objects in
    // use have to survive until the callback returns.
    leaf->runAction(Sequence::create({Delay::create(0.1), Call::create([&] { grandParent->removeFromParent(); }),
                                      Call::create([&] { after = true; })}));
    harness.advance(0.2);
    EXPECT_FALSE(after) << "cleanup stopped the rest of the sequence";
    EXPECT_EQ(log.back(), "grand destroyed");

    struct SelfRemover : Component {
        SelfRemover() : Component("remover") {}
        void update(float) override { getOwner()->removeFromParent(); }
    };
    Node* owner = child(scene);
    auto* remover = new SelfRemover();
    remover->autorelease();
    owner->addComponent(remover);
    owner->scheduleUpdate();
    harness.step(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, LeavingAndEnteringKeepsWhatPauseFroze) {
    Node* figure = child(scene);
    int oldTicks = 0, newTicks = 0;
    figure->schedule([&](float) { ++oldTicks; }, "old", 0);
    figure->runAction(MoveBy::create(1, {60, 0}));
    figure->pause();
    figure->schedule([&](float) { ++newTicks; }, "new", 0);
    harness.step(5);
    EXPECT_EQ(newTicks, 5) << "a timer made after the pause runs";
    figure->retain();
    // Leaving and entering must keep the two groups apart: new goes on from 5 to 10, while old and
    // the move stay frozen until resume.
    figure->removeFromParent(false);
    scene->addChild(figure);
    figure->release();
    harness.step(5);
    EXPECT_EQ(newTicks, 10);
    EXPECT_EQ(oldTicks, 0) << "entering released only what leaving held";
    EXPECT_EQ(figure->getPositionX(), 0);
    figure->resume();
    harness.advance(1);
    EXPECT_EQ(oldTicks, 60);
    EXPECT_NEAR(figure->getPositionX(), 60, 1e-3);
}

TEST(NodeDeathTest, AddingANodeBelowItselfIsRefused) {
    kit::EngineHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* loose = Node::create();
    // In a debug build the call dies in a child process; in a release build it runs here, so the
    // checks below show that the refused call changed nothing.
    EXPECT_DEBUG_DEATH(loose->addChild(loose), "loop");
    Node* leaf = Node::create();
    scene->addChild(leaf);
    EXPECT_DEBUG_DEATH(leaf->addChild(scene), "loop");
    EXPECT_EQ(loose->getChildrenCount(), 0u);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    EXPECT_EQ(scene->getParent(), nullptr);
}

}  // namespace

