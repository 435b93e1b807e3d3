#pragma once

#include "base/RefPtr.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "kit/EngineHarness.h"
#include "node/Scene.h"

namespace uitest {

// A clean engine running an empty scene. Make it before any node: nodes take the director's
// dispatcher when they are made.
class Stage : public kit::EngineHarness {
public:
    explicit Stage(eng::Size design = {1024, 768}) : EngineHarness(design) {
        scene_ = eng::Scene::create();
        runScene(scene_.get());
    }

    eng::Scene* scene() const { return scene_.get(); }

    // A catch-all listener behind everything; counts the touches that reach it.
    int* addFloor() {
        auto* listener = eng::TouchListener::create();
        listener->onBegan = [this](eng::Touch*, eng::TouchEvent*) { return ++floorTouches_ > 0; };
        eng::Director::instance().getEventDispatcher()->addListenerWithFixedPriority(listener, 1);
        return &floorTouches_;
    }

private:
    eng::RefPtr<eng::Scene> scene_;
    int floorTouches_ = 0;
};

// A node of a given size with its lower-left corner at (x, y).
inline eng::Node* box(float x, float y, float w, float h) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({w, h});
    node->setPosition({x, y});
    return node;
}

}  // namespace uitest
