/*
 * Moves an insect and flaps its wings by swapping the owner's texture on a count of updates. The
 * light switch reaches it as a notification that changes only the file name prefix; the next
 * update then loads the matching picture, so the flap goes on at the same frame. The observer
 * lives from the constructor to the destructor.
 */
#include "Items/InsectComp.h"

#include <cmath>

#include "Utils/NumberedFrames.h"
#include "Utils/UiHelper.h"
#include "action/Animate.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "base/TextObject.h"
#include "node/Node.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {
constexpr const char* kGlowing = "6shell_beach/1_insect_";
constexpr const char* kPlain = "6shell_beach/insect_";
constexpr int kFramesPerPicture = 20;
}  // namespace

InsectComp* InsectComp::create(eng::Node* glow, eng::Node* hole, bool lightOn) {
    auto* comp = new InsectComp(glow, hole, lightOn);
    comp->autorelease();
    return comp;
}

InsectComp::InsectComp(eng::Node* glow, eng::Node* hole, bool lightOn)
    : CreatureComp("InsectComp", glow, hole, 80), isLightOn(lightOn) {
    eng::log("the Item Speed is %.2f, and the trangle is %.2f", speed, angle);
    // The callback captures this, so the destructor has to remove the observer or a later post
    // would reach a dead object.
    eng::NotificationCenter::instance().addObserver(this, "LightOnOff", [this](eng::Ref* object) { onLightonOff(object); });
    framePrefix = prefixFor(isLightOn);
}

InsectComp::~InsectComp() { eng::NotificationCenter::instance().removeObserver(this, "LightOnOff"); }

const char* InsectComp::prefixFor(bool lightOn) { return lightOn ? kGlowing : kPlain; }

double InsectComp::downwardShare(double radians) const { return std::sin(radians); }

void InsectComp::onAttach() { framePrefix = prefixFor(isLightOn); }

void InsectComp::update(float dt) {
    if (auto* picture = dynamic_cast<eng::Sprite*>(getOwner())) {
        // Updates 0 to 19 show picture 1, 20 to 39 picture 2, and update 80 is back at picture 1.
        const int frame = (tick / kFramesPerPicture) % 4 + 1;
        ++tick;
        picture->setTexture(framePrefix + convertIntToString(frame) + ".png");
    }
    walk(dt);
}

void InsectComp::onLightonOff(eng::Ref* object) {
    // An object that is not a text is ignored, and a text other than "yes" or "no" keeps the
    // current pictures.
    auto* text = eng::refCast<eng::TextObject>(object);
    if (!text) return;
    if (text->text() == "yes") framePrefix = kGlowing;
    else if (text->text() == "no") framePrefix = kPlain;
}

void InsectComp::ShowShader() {
    eng::log("the animation is show again!!");
    if (eng::Node* owner = getOwner())
        owner->runAction(eng::Animate::create(
            NumberedFrames::animation(kPlain, 1, 4, ".png", 0.2f, eng::Animation::kLoopForever)));
    if (lightGlow) lightGlow->setVisible(true);
    if (lightHole) lightHole->setVisible(true);
}
