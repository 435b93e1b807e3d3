/*
 * Gives the shared creature walk a crab's speed, slope and looping frames. Each update passes
 * straight to the base class's walk, which moves the owner and its light spot together; the light
 * methods act on the same two pictures from outside that walk.
 */
#include "Items/CrabComp.h"

#include <cmath>

#include "Utils/NumberedFrames.h"
#include "action/Animate.h"
#include "base/Log.h"
#include "node/Node.h"
#include "sprite/Animation.h"

CrabComp* CrabComp::create(eng::Node* glow, eng::Node* hole) {
    auto* comp = new CrabComp(glow, hole);
    comp->autorelease();
    return comp;
}

CrabComp::CrabComp(eng::Node* glow, eng::Node* hole) : CreatureComp("CrabComp", glow, hole, 50) {
    eng::log("the Item Speed is %.2f", speed);
}

// Steepest near 0 and 179 degrees and almost level at 90. The cosine is negative beyond 90, which
// does no harm because walk takes the absolute value.
double CrabComp::downwardShare(double radians) const { return std::cos(radians); }

void CrabComp::onAttach() { startWalking(); }

void CrabComp::startWalking() {
    if (eng::Node* owner = getOwner())
        owner->runAction(eng::Animate::create(
            NumberedFrames::animation("6shell_beach/crab_", 1, 5, ".png", 0.2f, eng::Animation::kLoopForever)));
}

void CrabComp::update(float dt) { walk(dt); }

void CrabComp::HiddenShader() {
    if (lightGlow) lightGlow->setVisible(false);
    if (lightHole) lightHole->setVisible(false);
}

void CrabComp::moveShader(eng::Vec2 delta) {
    for (eng::Node* light : {lightGlow.get(), lightHole.get()})
        if (light) light->setPosition(light->getPosition() + delta);
}

void CrabComp::ShowShader() {
    startWalking();
    if (lightGlow) lightGlow->setVisible(true);
    if (lightHole) lightHole->setVisible(true);
}

// The references stay set, so later calls still move or hide the detached pictures without a null
// check failing.
void CrabComp::removeShader() {
    for (eng::Node* light : {lightGlow.get(), lightHole.get()})
        if (light) light->removeFromParent();
}
