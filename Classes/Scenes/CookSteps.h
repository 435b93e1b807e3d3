#pragma once

#include "math/Vec2.h"

class MoveItem;
namespace eng {
class Node;
}  // namespace eng

// What the washing and stirring steps share: a piece dropped beside the pot, and the pot's
// finishing burst.
class CookSteps {
public:
    // The piece glides back to its start in 0.3 s, takes `restZOrder` again and only then can be
    // dragged anew.
    static void sendBack(MoveItem* piece, int restZOrder);
    // The sparkle burst over the pot, gone by itself once finished, and the success sound.
    static void celebrate(eng::Node* layer, eng::Vec2 pot, int zOrder);
};
