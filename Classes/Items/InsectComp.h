#pragma once

#include <string>

#include "Items/CreatureComp.h"

namespace eng {
class Ref;
}

// A dug insect: flies at 80..130 points a second, changing its picture every 20 frames (1..4) from
// plain or glowing pictures as the digging's light switch posts "LightOnOff" ("yes" or "no").
class InsectComp : public CreatureComp {
public:
    static InsectComp* create(eng::Node* glow, eng::Node* hole, bool lightOn);
    ~InsectComp() override;

    void onAttach() override;
    void update(float dt) override;
    void onLightonOff(eng::Ref* object);
    // Flies on after a touch: the plain flapping frames (the per-frame picture wins) and the light spot.
    void ShowShader();

    const std::string& getFramePrefix() const { return framePrefix; }

private:
    InsectComp(eng::Node* glow, eng::Node* hole, bool lightOn);
    double downwardShare(double radians) const override;
    static const char* prefixFor(bool lightOn);

    std::string framePrefix;
    int tick = 0;
    bool isLightOn = false;
};
