#include "render/OpaqueBoxes.h"

#include <algorithm>
#include <cstddef>

namespace eng {
namespace {

// Cells of kBlock x kBlock texels (fewer at the right and bottom edges): a cell is set when all
// its texels have full alpha. Searching cells, not texels, keeps the upload cheap.
constexpr int kBlock = 4;

struct Cells {
    int width = 0, height = 0;
    std::vector<std::uint8_t> set;
    std::uint8_t& at(int x, int y) { return set[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

Cells cellsOf(const std::uint8_t* rgba, int width, int height) {
    Cells cells{(width + kBlock - 1) / kBlock, (height + kBlock - 1) / kBlock, {}};
    cells.set.assign(static_cast<std::size_t>(cells.width) * static_cast<std::size_t>(cells.height), 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) cells.at(x / kBlock, y / kBlock) = 0;
    }
    return cells;
}

// The largest rectangle of set cells: row by row, each column's run of set cells ending at the row
// is a bar, and the largest rectangle under the bars is found with a stack of rising bars.
OpaqueBoxes::Box largest(Cells& cells) {
    OpaqueBoxes::Box best;
    std::vector<int> bars(static_cast<std::size_t>(cells.width) + 1, 0);
    std::vector<int> rising;
    auto bar = [&](int x) -> int& { return bars[static_cast<std::size_t>(x)]; };
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) bar(x) = cells.at(x, y) ? bar(x) + 1 : 0;
        rising.clear();
        // The bar of height 0 past the last column empties the stack.
        for (int x = 0; x <= cells.width; ++x) {
            while (!rising.empty() && bar(rising.back()) >= bar(x)) {
                const int tall = bar(rising.back());
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.area()) best = {left, y + 1 - tall, x, y + 1};
            }
            rising.push_back(x);
        }
    }
    return best;
}

void unset(Cells& cells, const OpaqueBoxes::Box& box) {
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) cells.at(x, y) = 0;
}

}  // namespace

OpaqueBoxes OpaqueBoxes::of(const std::uint8_t* rgba, int width, int height) {
    OpaqueBoxes opaque;
    opaque.width_ = width;
    opaque.height_ = height;
    if (width <= 0 || height <= 0) return opaque;
    Cells cells = cellsOf(rgba, width, height);
    constexpr int kMinCells = kMinTexels / (kBlock * kBlock);
    while (opaque.boxes_.size() < static_cast<std::size_t>(kMaxBoxes)) {
        const Box box = largest(cells);
        if (box.area() < kMinCells) break;
        unset(cells, box);
        opaque.boxes_.push_back({box.x0 * kBlock, box.y0 * kBlock, std::min(box.x1 * kBlock, width),
                                 std::min(box.y1 * kBlock, height)});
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
