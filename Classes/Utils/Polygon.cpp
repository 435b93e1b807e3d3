/*
 * Draws the outline in one pass over the vertices, carrying the previous one along.
 */
#include "Utils/Polygon.h"

#include "render/DebugLine.h"

void Polygon::draw(eng::Renderer& renderer, const eng::AffineTransform& world) const {
    if (vertices_.size() < 2) return;
    const eng::Color4B white{255, 255, 255, 255};
    // Starting from the last vertex makes the first line the closing edge.
    eng::Vec2 previous = vertices_.back();
    for (const eng::Vec2& vertex : vertices_) {
        eng::drawDebugLine(renderer, world, previous, vertex, white);
        previous = vertex;
    }
}
