#pragma once

#include "Scenes/GameLayerBase.h"

namespace eng {
class Scene;
}

// The picnic park's hub: the princess opens the eating contest, the grill the grilling and the cook
// the washing. Entering a branch is remembered for good ("bbq1" grill, "bbq2" cook); Next, back to
// the map, is shown only once both have been entered.
class BBQSelectLayer : public GameLayerBase {
public:
    static constexpr int kGrillTag = 12;
    static constexpr int kCookTag = 13;

    static BBQSelectLayer* create();
    // Null when the hub cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;

    void onmodelClick();
    void onbarbequeClicked(eng::Ref* sender);

    bool isClickable() const { return canClick; }

private:
    BBQSelectLayer() = default;
    void addPrincess();
    void addMenu();
    // False once a way on or Next has been accepted.
    bool takeChoice();

    // Cleared by the first way on, never set again.
    bool canClick = true;
};
