#pragma once

#include "math/AffineTransform.h"
#include "math/Color.h"

namespace eng {

class Renderer;

// Queues a straight line one pixel wide from `from` to `to` (node space, through `world`), for
// outlines drawn while debugging. A line of no length draws nothing.
void drawDebugLine(Renderer& renderer, const AffineTransform& world, Vec2 from, Vec2 to, Color4B color);

}  // namespace eng
