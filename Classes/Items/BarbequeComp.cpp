/*
 * Moves its owner through the cooking pictures by adding up speed over time, until the stages run
 * out. Speed grows by 1 per update and carries over between stages, so later stages pass faster.
 */
#include "Items/BarbequeComp.h"

#include <algorithm>

#include "Utils/UiHelper.h"
#include "base/NotificationCenter.h"
#include "base/Ref.h"
#include "sprite/Sprite.h"

BarbequeComp* BarbequeComp::create(const std::string& name) {
    auto* comp = new BarbequeComp(name);
    comp->autorelease();
    return comp;
}

void BarbequeComp::update(float dt) {
    progress += speed * dt;
    speed += 1;
    if (progress > 3000) {
        progress = 0;
        ++stage;
        changeTexture();
    }
}

void BarbequeComp::changeTexture() {
    eng::Node* owner = getOwner();
    if (stage > 4) {
        eng::NotificationCenter::instance().post("BarbequeGameover");
        // Without this the count would go on and post the notification again after another 3000.
        if (owner) owner->unscheduleUpdate();
        return;
    }
    if (auto* picture = eng::refCast<eng::Sprite>(owner)) {
        picture->setTexture("9barbecue/" + stem + "_" + convertIntToString(stage) + ".png");
    }
}

void BarbequeComp::increaseSpeed() { speed = std::max(100.0f, speed - 100); }
