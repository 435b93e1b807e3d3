#pragma once

#include "math/Vec2.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// What the waiting pages share: placed pictures and endless frame loops.
class WaitingSteps {
public:
    static constexpr float kFrameSeconds = 0.5f;

    // A picture added to `layer` at `z`, placed by `anchor`; null when it is missing.
    static eng::Sprite* addPicture(eng::Node* layer, const char* file, const eng::Vec2& anchor,
                                   const eng::Vec2& position, int z);
    // `sprite` shows prefix + 1..frames + ".png" at kFrameSeconds a frame, for ever.
    static void loop(eng::Sprite* sprite, const char* prefix, int frames);
};
