#pragma once

#include "Scenes/MatchListLayer.h"

namespace eng {
class Scene;
}

// The shell beach's first step: nine shells lie on the beach and the player puts each on its grey
// icon in the side list; the waves roll once the screen is in. Next leads to the crab digging.
class ShellBeachLayer : public MatchListLayer {
public:
    static ShellBeachLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;

private:
    ShellBeachLayer();
};
