/*
 * Checks the owner's position on each update and reports an empty bowl that has passed the
 * threshold.
 */
#include "Items/BowlComp.h"

#include "action/Blink.h"
#include "action/Call.h"
#include "action/Sequence.h"
#include "node/Node.h"

BowlComp* BowlComp::create(float threshold) {
    auto* comp = new BowlComp(threshold);
    comp->autorelease();
    return comp;
}

void BowlComp::setNeedIncrease(bool armed) {
    needIncrease = armed;
    if (!armed && getOwner()) getOwner()->unscheduleUpdate();
}

void BowlComp::update(float) {
    eng::Node* owner = getOwner();
    if (!owner || !needIncrease) return;
    // Syrup in the bowl is a child: a bowl that holds any is never missed.
    if (owner->getBoundingBox().minX() <= passThreshold || owner->getChildrenCount() > 0) return;
    // Stopped before the blink starts; otherwise the next update would find the bowl still past
    // the threshold and start another blink and another miss callback.
    owner->unscheduleUpdate();
    owner->runAction(eng::Sequence::create({
        eng::Blink::create(0.3, 2),
        eng::Call::create([this] { bowlDone(); }),
    }));
}

void BowlComp::bowlDone() {
    if (missCallBack) missCallBack();
}
