#pragma once

#include "base/RefPtr.h"
#include "node/Layer.h"

namespace eng {
class Speed;
class Sprite;
}  // namespace eng

// The pinwheel on the candy table: a tap spins its blades (the first at a random 1 to 5 turns a
// second, each later one half a turn faster, up to 5); every 0.5 s they lose a tenth of a turn
// until they stand still again.
class KiteLayer : public eng::Layer {
public:
    static constexpr float kTopRate = 5;

    // Null when the layer cannot be made.
    static KiteLayer* create();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    void updateSpeed(float dt);

    eng::Sprite* getBladesSprite() const { return bladesSprite; }
    // Turns a second; 0 before the first tap.
    float getRate() const;
    bool isSlowingDown() const { return isSlowing; }

private:
    KiteLayer() = default;

    eng::Sprite* bladesSprite = nullptr;
    bool isSlowing = false;
    eng::RefPtr<eng::Speed> spinAction;
};
