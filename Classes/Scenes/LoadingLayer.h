#pragma once

#include "Scenes/GameLayerBase.h"

class CarItem;
namespace eng {
class Scene;
class Sprite;
}  // namespace eng

// A second waiting page: a car idling at the centre with its exhaust puffing and the loading
// animation under it, then the map after 3 s. Its Home button is hidden; the back key still asks
// to start over.
class LoadingLayer : public GameLayerBase {
public:
    static constexpr double kShownSeconds = 3.0;

    static LoadingLayer* create();
    // Null when the page cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void runOffgasAnimation();
    void runLoadingAniamtion();
    // Goes to the map.
    void gotoMainMenu(float dt);

    eng::Sprite* getLoadingSprite() const { return loadingSprite; }
    eng::Sprite* getOffgasSprite() const { return offgasSprite; }
    // Null when its pictures are missing.
    CarItem* getCar() const { return car; }

private:
    LoadingLayer() = default;

    eng::Sprite* loadingSprite = nullptr;
    eng::Sprite* offgasSprite = nullptr;
    CarItem* car = nullptr;
};
