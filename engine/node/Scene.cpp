/*
 * Builds an autoreleased root node that takes its size from the director and ignores its centred
 * anchor when positioned.
 */
#include "node/Scene.h"

#include "base/Autoreleased.h"
#include "director/Director.h"

namespace eng {

Scene* Scene::create() {
    return autoreleasedIfInit(new Scene(), [](Scene* scene) { return scene->init(); });
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getSceneSize());
    return Node::init();
}

}  // namespace eng
