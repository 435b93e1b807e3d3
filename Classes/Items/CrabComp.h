#pragma once

#include "Items/CreatureComp.h"
#include "math/Vec2.h"

// A dug crab: walks at 50..100 points a second with its walking frames, and lets the digging hide,
// move, show and remove its light spot while the player carries it.
class CrabComp : public CreatureComp {
public:
    static CrabComp* create(eng::Node* glow, eng::Node* hole);

    // Starts the walking frames.
    void onAttach() override;
    void update(float dt) override;

    void HiddenShader();
    void moveShader(eng::Vec2 delta);
    // Walks again with a restarted animation and a visible light spot.
    void ShowShader();
    // The light pictures leave the night (the component keeps them until it ends).
    void removeShader();

private:
    CrabComp(eng::Node* glow, eng::Node* hole);
    double downwardShare(double radians) const override;
    void startWalking();
};
