#include "node/Scene.h"

#include "director/Director.h"

namespace eng {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getSceneSize());
    return Node::init();
}

}  // namespace eng
