/*
 * Builds a plain named screen: create makes the layer, init fills it from back to front with
 * colour, title and the base's two buttons, and scene wraps it for the director to run.
 */
#include "PlaceholderLayer.h"

#include "Utils/WKVisibleRect.h"
#include "base/Autoreleased.h"
#include "node/Scene.h"
#include "sprite/ColorLayer.h"
#include "text/TrueTypeLabel.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr const char* kFont = "fonts/Comic Sans MS Bold.ttf";
}  // namespace

PlaceholderLayer* PlaceholderLayer::create(const std::string& screen, int level) {
    return eng::autoreleasedIfInit(new PlaceholderLayer(screen, level), [](PlaceholderLayer* layer) { return layer->init(); });
}

eng::Scene* PlaceholderLayer::scene(const std::string& screen, int level) {
    PlaceholderLayer* layer = create(screen, level);
    // Checked before a scene is made, so a failed init yields null, not an empty scene.
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool PlaceholderLayer::init() {
    if (!GameLayerBase::init()) return false;
    setName(screenName);
    addChild(eng::ColorLayer::create(eng::Color4B{70, 110, 160, 255}));
    // Level 0 leaves the number off: "Map" stays "Map", while level 3 gives "Map 3".
    std::string title = level ? screenName + " " + std::to_string(level) : screenName;
    eng::TrueTypeLabel* label = eng::TrueTypeLabel::create(title, kFont, 48, {48 * 6, 48 * 1.6f});
    label->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(label);
    showHomeButton();
    showNextButton();
    return true;
}
