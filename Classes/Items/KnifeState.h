#pragma once

#include "math/Vec2.h"

// Where the knife stands for one cut of a food.
struct KnifeState {
    // Degrees, clockwise as the engine turns nodes.
    float rotation = 0;
    // From the lower-left corner of the food's dashed-line picture.
    eng::Vec2 position;
};
