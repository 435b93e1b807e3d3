#pragma once

#include "node/Component.h"

namespace eng {
class Speed;
}

// A dinosaur's walk: its four-picture animation under a speed control, a random walking speed
// that changes every frame, and left-right walking across the visible area that stops at an
// edge, waits 201 frames and turns. The owner is the dinosaur's b2BodySprite, whose body it moves
// along. The pictures face left; walking right mirrors them.
class MonsterComp : public eng::Component {
public:
    static constexpr float kMinWalkSpeed = 50;
    static constexpr float kMaxWalkSpeed = 1000;
    static constexpr int kTurnWaitFrames = 200;

    static MonsterComp* create(int kind);

    void onAttach() override;
    void update(float dt) override;

    // The next walking speed after a random step of `step` (-30 .. 30), kept in 50 .. 1000.
    static float clampedWalkSpeed(float speed, float step);

    float getWalkSpeed() const { return walkSpeed; }
    void setWalkSpeed(float speed) { walkSpeed = speed; }
    int getDirection() const { return direction; }
    bool isStopped() const { return stopped; }
    eng::Speed* getSpeedAction() const { return speedAction; }

private:
    explicit MonsterComp(int kind);
    bool atEdge(float dt) const;
    void walk();
    void waitAndTurn();
    void placeBody();

    int monsterKind;
    eng::Speed* speedAction = nullptr;  // run by the owner, which keeps it
    float walkSpeed;
    int direction;
    bool stopped = false;
    int stopCounter = 0;
};
