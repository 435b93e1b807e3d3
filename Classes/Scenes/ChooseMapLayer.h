#pragma once

#include <array>

#include "Items/MapItemClickListner.h"
#include "Scenes/GameLayerBase.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

// The map of the six areas. The chosen princess walks in; the first area tapped flashes for
// 1.2 s, then its music starts and its first screen follows. One choice per visit.
class ChooseMapLayer : public GameLayerBase, public MapItemClickListner {
public:
    static constexpr int kFlashZOrder = 10;
    static constexpr double kFlashSeconds = 1.2;

    static ChooseMapLayer* create();
    // Null when the map cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onSelectedType(MapItem* item) override;
    void playAnimation(MapItem* item);

    bool getCanClick() const { return canClick; }
    eng::Sprite* getFlashSprite() const { return flashSprite; }
    // The six areas in the order they are made (forest, gold coast, picnic park, fish lake, shell
    // beach, candy factory); null for one whose picture is missing.
    std::array<MapItem*, 6> getAreaItems() const {
        return {forestItem, goldCoastItem, picnicParkItem, fishLakeItem, shellBeachItem, candyFactoryItem};
    }

private:
    ChooseMapLayer() = default;
    void addAreas();
    void addPrincess();

    bool canClick = true;
    eng::Sprite* flashSprite = nullptr;
    MapItem* forestItem = nullptr;
    MapItem* goldCoastItem = nullptr;
    MapItem* picnicParkItem = nullptr;
    MapItem* fishLakeItem = nullptr;
    MapItem* shellBeachItem = nullptr;
    MapItem* candyFactoryItem = nullptr;
};
