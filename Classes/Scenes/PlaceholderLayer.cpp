/*
 * Builds a plain coloured screen with its name as a centred title and two buttons that change
 * screen through SceneManager. scene() calls create(), which runs init() before handing the layer
 * to the autorelease pool. When init() fails the layer is deleted at once, and both create() and
 * scene() give null. init() adds the background first, then the title, and leaves the buttons to
 * addButtons().
 */
#include "Scenes/PlaceholderLayer.h"

#include "Items/GameController.h"
#include "Scenes/SceneManager.h"
#include "Utils/WKVisibleRect.h"
#include "node/Scene.h"
#include "sprite/ColorLayer.h"
#include "text/TrueTypeLabel.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr const char* kFont = "fonts/Comic Sans MS Bold.ttf";

eng::Node* caption(const std::string& text, float size, const eng::Color3B& colour) {
    // The last argument grows with the font size: 40 gives 240 by 64, and 48 gives 288 by 76.8.
    eng::TrueTypeLabel* label = eng::TrueTypeLabel::create(text, kFont, size, {size * 6, size * 1.6f});
    label->setColor(colour);
    return label;
}

eng::MenuItemSprite* button(const std::string& text) {
    return eng::MenuItemSprite::create(caption(text, 40, eng::Color3B::white()),
                                       caption(text, 40, eng::Color3B{255, 220, 120}));
}
}  // namespace

PlaceholderLayer* PlaceholderLayer::create(const std::string& screen, int level) {
    auto* layer = new PlaceholderLayer(screen, level);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

eng::Scene* PlaceholderLayer::scene(const std::string& screen, int level) {
    PlaceholderLayer* layer = create(screen, level);
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool PlaceholderLayer::init() {
    if (!eng::Layer::init()) return false;
    setName(screenName);
    addChild(eng::ColorLayer::create(eng::Color4B{70, 110, 160, 255}));
    // Level 0 stands for no level: a screen named "Maze" stays "Maze" with 0 and becomes "Maze 3"
    // with 3.
    std::string title = level ? screenName + " " + std::to_string(level) : screenName;
    eng::Node* label = caption(title, 48, eng::Color3B::white());
    label->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(label);
    addButtons();
    return true;
}

void PlaceholderLayer::addButtons() {
    eng::MenuItemSprite* home = button("Home");
    home->setCallback([this](eng::Ref*) { homeClicked(); });
    eng::MenuItemSprite* next = button("Next");
    next->setCallback([this](eng::Ref*) { nextClicked(); });
    eng::Vec2 leftUp = WKVisibleRect::getPointOfSceneLeftUp();
    eng::Vec2 rightBottom = WKVisibleRect::getPointOfSceneRightBottom();
    home->setPosition(leftUp + eng::Vec2(130, -60));
    float strip = SingleTon<GameController>::getInstance()->getBottomStripHeight();
    // The strip's height is added so that the button clears it: with a strip of 90, its y is 150
    // above the visible bottom.
    next->setPosition(rightBottom + eng::Vec2(-130, 60 + strip));
    eng::Menu* menu = eng::Menu::create({home, next});
    // With the menu at the layer's origin, the positions worked out above hold for its items
    // unchanged.
    menu->setPosition({0, 0});
    addChild(menu, 100);
}

void PlaceholderLayer::homeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }
void PlaceholderLayer::nextClicked() { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }
