#pragma once

#include <string>

#include "Scenes/GameLayerBase.h"

namespace eng {
class Scene;
}

// A plain screen on the scene base for the tests that need one to switch from or to: a coloured
// background, the screen's name, and the scene base's Home (confirmed, to the title screen) and
// Next (to the map).
class PlaceholderLayer : public GameLayerBase {
public:
    // `level` 0 means the screen has none.
    static PlaceholderLayer* create(const std::string& screen, int level = 0);
    // A new scene holding a new layer; null when the layer cannot be made.
    static eng::Scene* scene(const std::string& screen, int level = 0);

    const std::string& getScreenName() const { return screenName; }
    int getLevel() const { return level; }

private:
    PlaceholderLayer(std::string screen, int screenLevel) : screenName(std::move(screen)), level(screenLevel) {}
    bool init() override;

    std::string screenName;
    int level;
};
