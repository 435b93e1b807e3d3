#pragma once

#include "node/Layer.h"

namespace eng {
class Sprite;
}  // namespace eng

// The princess's dog. It runs by moving its picture; the item itself stays where it was put.
class DogItem : public eng::Layer {
public:
    // Null when the dog's picture cannot be loaded.
    static DogItem* create();
    bool init() override;

    // A one-second run by `delta` with its five frames and one bark.
    void doRunning(const eng::Vec2& delta);

    eng::Sprite* getDogSprite() const { return dogSprite; }

private:
    DogItem() = default;

    eng::Sprite* dogSprite = nullptr;
};
