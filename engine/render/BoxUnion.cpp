#include "render/BoxUnion.h"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

// The union on a grid whose lines are the boxes' edges: a cell is set when a box holds it.
struct Grid {
    std::vector<int> xs, ys;
    std::vector<std::uint8_t> set;
    std::size_t columns() const { return xs.size() - 1; }
    std::size_t rows() const { return ys.size() - 1; }
    std::uint8_t& at(std::size_t column, std::size_t row) { return set[row * columns() + column]; }
};

std::vector<int> edgesOf(const std::vector<PixelBox>& boxes, bool across) {
    std::vector<int> edges;
    for (const PixelBox& box : boxes) {
        edges.push_back(across ? box.x : box.y);
        edges.push_back(across ? box.x + box.width : box.y + box.height);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

std::size_t indexOf(const std::vector<int>& edges, int at) {
    return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), at) - edges.begin());
}

// Cells [c0, c1) x [r0, r1) of the grid.
struct CellBox {
    std::size_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
};

CellBox cellsOf(const Grid& grid, const PixelBox& box) {
    return {indexOf(grid.xs, box.x), indexOf(grid.ys, box.y), indexOf(grid.xs, box.x + box.width),
            indexOf(grid.ys, box.y + box.height)};
}

Grid gridOf(const std::vector<PixelBox>& boxes) {
    Grid grid{edgesOf(boxes, true), edgesOf(boxes, false), {}};
    grid.set.assign(grid.columns() * grid.rows(), 0);
    for (const PixelBox& box : boxes) {
        const CellBox cells = cellsOf(grid, box);
        for (std::size_t r = cells.r0; r < cells.r1; ++r)
            for (std::size_t c = cells.c0; c < cells.c1; ++c) grid.at(c, r) = 1;
    }
    return grid;
}

// The largest box of set cells, in pixels: row by row, each column's run of set cells ending at
// the row is a bar as tall as its pixels, and the largest box under the bars is found with a stack
// of rising bars.
PixelBox largest(Grid& grid) {
    PixelBox best;
    long long bestArea = 0;
    std::vector<int> bars(grid.columns() + 1, 0);
    std::vector<std::size_t> rising;
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        const int rowHeight = grid.ys[r + 1] - grid.ys[r];
        for (std::size_t c = 0; c < grid.columns(); ++c) bars[c] = grid.at(c, r) ? bars[c] + rowHeight : 0;
        rising.clear();
        // The bar of height 0 past the last column empties the stack.
        for (std::size_t c = 0; c <= grid.columns(); ++c) {
            while (!rising.empty() && bars[rising.back()] >= bars[c]) {
                const int tall = bars[rising.back()];
                rising.pop_back();
                const std::size_t left = rising.empty() ? 0 : rising.back() + 1;
                const int width = grid.xs[c] - grid.xs[left];
                if (static_cast<long long>(tall) * width > bestArea) {
                    bestArea = static_cast<long long>(tall) * width;
                    best = {grid.xs[left], grid.ys[r + 1] - tall, width, tall};
                }
            }
            rising.push_back(c);
        }
    }
    return best;
}

void unset(Grid& grid, const PixelBox& box) {
    const CellBox cells = cellsOf(grid, box);
    for (std::size_t r = cells.r0; r < cells.r1; ++r)
        for (std::size_t c = cells.c0; c < cells.c1; ++c) grid.at(c, r) = 0;
}

}  // namespace

std::vector<PixelBox> largestWithin(std::vector<PixelBox> boxes, std::size_t count) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.width <= 0 || box.height <= 0; });
    std::stable_sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
    if (boxes.size() > kMaxJoinedBoxes) boxes.resize(kMaxJoinedBoxes);
    std::vector<PixelBox> out;
    if (boxes.empty()) return out;
    Grid grid = gridOf(boxes);
    while (out.size() < count) {
        const PixelBox box = largest(grid);
        if (box.width <= 0 || box.height <= 0) break;
        unset(grid, box);
        out.push_back(box);
    }
    return out;
}

}  // namespace eng
