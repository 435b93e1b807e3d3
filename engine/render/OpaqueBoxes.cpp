#include "render/OpaqueBoxes.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "render/CellGrid.h"

namespace eng {
namespace {

// Cells of kBlock x kBlock texels (fewer at the right and bottom edges): a cell is set when all
// its texels have full alpha. Searching cells, not texels, keeps the upload cheap.
constexpr int kBlock = 4;

// One grid line a cell: boxes are measured in cells, as the search runs on them.
std::vector<int> cellEdges(int cells) {
    std::vector<int> edges(static_cast<std::size_t>(cells) + 1);
    std::iota(edges.begin(), edges.end(), 0);
    return edges;
}

CellGrid cellsOf(const std::uint8_t* rgba, int width, int height) {
    const int columns = (width + kBlock - 1) / kBlock, rows = (height + kBlock - 1) / kBlock;
    CellGrid cells(cellEdges(columns), cellEdges(rows));
    cells.set({0, 0, static_cast<std::size_t>(columns), static_cast<std::size_t>(rows)}, true);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255)
                cells.set(static_cast<std::size_t>(x / kBlock), static_cast<std::size_t>(y / kBlock), false);
    }
    return cells;
}

}  // namespace

OpaqueBoxes OpaqueBoxes::of(const std::uint8_t* rgba, int width, int height) {
    OpaqueBoxes opaque;
    opaque.width_ = width;
    opaque.height_ = height;
    if (width <= 0 || height <= 0) return opaque;
    CellGrid cells = cellsOf(rgba, width, height);
    constexpr int kMinCells = kMinTexels / (kBlock * kBlock);
    while (opaque.boxes_.size() < static_cast<std::size_t>(kMaxBoxes)) {
        const CellGrid::Cells box = cells.largest();
        if (cells.area(box) < kMinCells) break;
        cells.set(box, false);
        const auto texel = [](std::size_t cell) { return static_cast<int>(cell) * kBlock; };
        opaque.boxes_.push_back({texel(box.c0), texel(box.r0), std::min(texel(box.c1), width), std::min(texel(box.r1), height)});
    }
    return opaque;
}

OpaqueBoxes OpaqueBoxes::whole(int width, int height) {
    OpaqueBoxes opaque;
    opaque.width_ = width;
    opaque.height_ = height;
    if (width > 0 && height > 0) opaque.boxes_.push_back({0, 0, width, height});
    return opaque;
}

}  // namespace eng
