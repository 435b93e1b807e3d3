#pragma once

#include <string>

#include "node/Component.h"

// A cooking behaviour for a picture: progress grows ever faster and every 3000 moves the picture
// one stage on ("9barbecue/<stem>_<stage>.png"); past stage 4 it posts "BarbequeGameover" and stops
// its owner's per-frame update. The grill cooks with BBQItem instead.
class BarbequeComp : public eng::Component {
public:
    // `name` is also the stem of the pictures.
    static BarbequeComp* create(const std::string& name);

    void update(float dt) override;
    void changeTexture();
    // Slower by 100, never below 100.
    void increaseSpeed();

    int getStage() const { return stage; }
    float getSpeed() const { return speed; }
    float getProgress() const { return progress; }

private:
    explicit BarbequeComp(const std::string& name) : eng::Component(name), stem(name) {}

    int stage = 0;
    float speed = 100;
    float progress = 0;
    std::string stem;
};
