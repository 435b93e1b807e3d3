#pragma once

#include "Scenes/MatchListLayer.h"

namespace eng {
class Scene;
}

// The candy factory's first step: seven candies hide on the factory picture and the player puts
// each on its grey silhouette in the side list. Next leads to the cleaning.
class CandyLayer : public MatchListLayer {
public:
    static CandyLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void nextClickEvent() override;

private:
    CandyLayer();
};
