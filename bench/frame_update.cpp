// Cost of one frame's update (scheduler, actions, input dispatch) as the node count grows.
#include <benchmark/benchmark.h>

#include "action/MoveBy.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/Sequence.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "kit/EngineHarness.h"
#include "node/Scene.h"

namespace {

// Gives every node one endless action, one timer and one touch listener, so all three kinds of
// work grow with the first argument.
void frameUpdate(benchmark::State& state) {
    kit::EngineHarness harness;
    eng::Scene* scene = eng::Scene::create();
    harness.runScene(scene);
    eng::EventDispatcher* dispatcher = eng::Director::instance().getEventDispatcher();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::Node* node = eng::Node::create();
        node->setContentSize({10, 10});
        // Spreads the nodes over z-orders 0 to 6, so many share an order.
        scene->addChild(node, i % 7);
        // The two moves cancel, so a node stays near its start however long the run lasts; only
        // its rotation adds up, 90 degrees a round.
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5, {10, 0}), eng::RotateBy::create(0.5, 90), eng::MoveBy::create(0.5, {-10, 0})})));
        node->schedule([node](float) { node->setTag(node->getTag() + 1); }, "tick", 0.1);
        auto* listener = eng::TouchListener::create();
        // Returning false leaves the touch unclaimed, so it goes on to the next listener.
        listener->onBegan = [](eng::Touch*, eng::TouchEvent*) { return false; };
        dispatcher->addListenerWithNode(listener, node);
    }
    // One frame before timing keeps first-frame work out of the measurement.
    harness.step();
    int touchId = 0;
    for (auto _ : state) {
        if (state.range(1)) harness.tap({5, 5}, touchId++ & 7);
        harness.step();
    }
    // Counts node updates, which makes the rates comparable between node counts.
    state.SetItemsProcessed(state.iterations() * count);
}

// Second argument: 1 = a tap is dispatched through every listener each frame.
BENCHMARK(frameUpdate)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
