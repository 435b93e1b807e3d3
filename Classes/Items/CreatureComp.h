#pragma once

#include "base/RefPtr.h"
#include "node/Component.h"

namespace eng {
class Node;
}

// What a dug creature's behaviour shares: a heading and a speed drawn at birth, the light spot
// (a glow and a hole picture made at the dig point) it carries, and the straight walk or flight
// down the beach and to one side until its box lies wholly outside the visible area, when it
// goes with its light spot.
class CreatureComp : public eng::Component {
public:
    // Degrees, a whole number 0..179: 0..90 go left, 91..179 right.
    float getAngle() const { return angle; }
    // Points a second.
    float getSpeed() const { return speed; }
    eng::Node* getLightGlow() const { return lightGlow.get(); }
    eng::Node* getLightHole() const { return lightHole.get(); }

protected:
    // Draws the heading, then the speed: baseSpeed + 10 x (0..5).
    CreatureComp(const char* name, eng::Node* glow, eng::Node* hole, float baseSpeed);
    // The step's downward part: the crab's heading counts by its cosine, the insect's by its sine.
    virtual double downwardShare(double radians) const = 0;
    // Moves the owner and its light spot by one frame; false when the creature has gone.
    bool walk(float dt);

    eng::RefPtr<eng::Node> lightGlow;
    eng::RefPtr<eng::Node> lightHole;
    float angle = 0;
    float speed = 0;
};
