#pragma once

#include <vector>

#include "math/AffineTransform.h"
#include "math/Vec2.h"

namespace eng {
class Renderer;
}

// A closed outline: edges run from each vertex to the next and from the last back to the first.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<eng::Vec2> vertices) : vertices_(std::move(vertices)) {}

    void addVec(eng::Vec2 vertex) { vertices_.push_back(vertex); }
    // The index must be valid.
    eng::Vec2 getVectAt(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
    int getVecNum() const { return static_cast<int>(vertices_.size()); }
    // Queues the closed outline as white lines, from the last vertex to the first and then along
    // the list, for a node to call from its draw(); fewer than two vertices draw nothing.
    void draw(eng::Renderer& renderer, const eng::AffineTransform& world) const;

private:
    std::vector<eng::Vec2> vertices_;
};
