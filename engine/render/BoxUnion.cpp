/*
 * Finds a few large boxes inside the union of many. The boxes' own edges become the lines of a
 * CellGrid, and the cells under each box are set. The largest box of set cells is then taken and
 * unset, over and over, until enough are found or no set cell is left.
 */
#include "render/BoxUnion.h"

#include <algorithm>

#include "render/CellGrid.h"

namespace eng {
namespace {

std::vector<int> edgesOf(const std::vector<PixelBox>& boxes, bool across) {
    std::vector<int> edges;
    for (const PixelBox& box : boxes) {
        edges.push_back(across ? box.x : box.y);
        edges.push_back(across ? box.x + box.width : box.y + box.height);
    }
    std::sort(edges.begin(), edges.end());
    // Repeated edges would make columns or rows of no size, and indexOf needs the order for its
    // binary search.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// Exact only for a value among the edges, which holds for the boxes the grid was built from.
std::size_t indexOf(const std::vector<int>& edges, int at) {
    return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), at) - edges.begin());
}

CellGrid::Cells cellsOf(const CellGrid& grid, const PixelBox& box) {
    return {indexOf(grid.xs(), box.x), indexOf(grid.ys(), box.y), indexOf(grid.xs(), box.x + box.width),
            indexOf(grid.ys(), box.y + box.height)};
}

// The union on a grid whose lines are the boxes' edges: a cell is set when a box holds it.
CellGrid gridOf(const std::vector<PixelBox>& boxes) {
    CellGrid grid(edgesOf(boxes, true), edgesOf(boxes, false));
    for (const PixelBox& box : boxes) grid.set(cellsOf(grid, box), true);
    return grid;
}

}  // namespace

std::vector<PixelBox> largestWithin(std::vector<PixelBox> boxes, std::size_t count) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.width <= 0 || box.height <= 0; });
    // Stable, so boxes of equal area keep the caller's order and the same input loses the same
    // boxes to the limit.
    std::stable_sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
    if (boxes.size() > kMaxJoinedBoxes) boxes.resize(kMaxJoinedBoxes);
    std::vector<PixelBox> out;
    if (boxes.empty()) return out;
    CellGrid grid = gridOf(boxes);
    while (out.size() < count) {
        const CellGrid::Cells cells = grid.largest();
        if (cells.empty()) break;
        // Unset, so that later boxes cannot overlap this one.
        grid.set(cells, false);
        const std::vector<int>&xs = grid.xs(), &ys = grid.ys();
        out.push_back({xs[cells.c0], ys[cells.r0], xs[cells.c1] - xs[cells.c0], ys[cells.r1] - ys[cells.r0]});
    }
    return out;
}

}  // namespace eng
