#pragma once

#include "node/Scene.h"

// What every screen's scene() hands to the scene switcher: a new scene holding `layer`, or null
// when the layer could not be made.
inline eng::Scene* sceneWith(eng::Node* layer) {
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}
