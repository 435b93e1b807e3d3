#pragma once

#include <vector>

#include "math/Vec2.h"

// A closed outline: edges run from each vertex to the next and from the last back to the first.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<eng::Vec2> vertices) : vertices_(std::move(vertices)) {}

    void addVec(eng::Vec2 vertex) { vertices_.push_back(vertex); }
    // The index must be valid.
    eng::Vec2 getVectAt(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
    int getVecNum() const { return static_cast<int>(vertices_.size()); }

private:
    std::vector<eng::Vec2> vertices_;
};
