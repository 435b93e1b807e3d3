/*
 * A plain circle for overlap tests, with radius 0 until set.
 */
#pragma once

#include "math/Vec2.h"

struct Circle {
    eng::Vec2 center;
    float radius = 0;
};
