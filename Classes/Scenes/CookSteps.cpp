/*
 * Runs a timed return for a dropped piece and a one-off burst with sound, handing both to engine
 * actions and nodes and keeping no state of its own.
 */
#include "Scenes/CookSteps.h"

#include "Utils/MoveItem.h"
#include "Utils/SoundPlayer.h"
#include "action/Call.h"
#include "action/MoveTo.h"
#include "action/Sequence.h"
#include "particle/ParticleSystem.h"

void CookSteps::sendBack(MoveItem* piece, int restZOrder) {
    piece->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, piece->getStartLocation()),
        eng::Call::create([piece, restZOrder] { piece->setLocalZOrder(restZOrder); }),
        eng::Call::create([piece] { piece->setTouchEnable(true); }),
    }));
}

void CookSteps::celebrate(eng::Node* layer, eng::Vec2 pot, int zOrder) {
    // A missing particle file costs only the burst; the sound plays either way.
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("8prepare_barbecue/finishedParticle.plist")) {
        burst->setPosition(pot);
        burst->setAutoRemoveOnFinish(true);
        layer->addChild(burst, zOrder);
    }
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/good.mp3");
}
