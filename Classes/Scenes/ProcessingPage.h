#pragma once

#include "Scenes/GameLayerBase.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

// The waiting page between the princess choice and the map: a logo and two looping animations,
// then the map after 4.5 s. Its Home button is hidden; the back key still asks to start over.
class ProcessingPage : public GameLayerBase {
public:
    static constexpr double kShownSeconds = 4.5;

    static ProcessingPage* create();
    // Null when the page cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void runOffgasAnimation();
    void runLoadingAniamtion();
    // Goes to the map.
    void gotoMainMenu(float dt);

    eng::Sprite* getLoadingSprite() const { return loadingSprite; }
    eng::Sprite* getOffgasSprite() const { return offgasSprite; }

private:
    ProcessingPage() = default;

    eng::Sprite* loadingSprite = nullptr;
    eng::Sprite* offgasSprite = nullptr;
};
