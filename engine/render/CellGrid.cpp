#include "render/CellGrid.h"

#include <utility>

namespace eng {

CellGrid::CellGrid(std::vector<int> xs, std::vector<int> ys) : xs_(std::move(xs)), ys_(std::move(ys)) {
    set_.assign(columns() * rows(), 0);
}

void CellGrid::set(const Cells& cells, bool value) {
    for (std::size_t r = cells.r0; r < cells.r1; ++r)
        for (std::size_t c = cells.c0; c < cells.c1; ++c) set(c, r, value);
}

long long CellGrid::area(const Cells& cells) const {
    if (cells.empty()) return 0;
    return static_cast<long long>(xs_[cells.c1] - xs_[cells.c0]) * (ys_[cells.r1] - ys_[cells.r0]);
}

// Each column's run of set cells ending at the row is a bar from its first row; the largest box
// under the bars is found with a stack of rising bars.
CellGrid::Cells CellGrid::largest() const {
    Cells best;
    long long bestArea = 0;
    // The bar of each column starts at this row (the row after, when the column's cell is unset);
    // the one past the last column stays empty and so empties the stack.
    std::vector<std::size_t> start(columns() + 1, 0);
    std::vector<std::size_t> rising;
    for (std::size_t r = 0; r < rows(); ++r) {
        for (std::size_t c = 0; c < columns(); ++c)
            if (!at(c, r)) start[c] = r + 1;
        start[columns()] = r + 1;
        auto tall = [&](std::size_t c) { return ys_[r + 1] - ys_[start[c]]; };
        rising.clear();
        for (std::size_t c = 0; c <= columns(); ++c) {
            while (!rising.empty() && tall(rising.back()) >= tall(c)) {
                const std::size_t bar = rising.back();
                rising.pop_back();
                const Cells box{rising.empty() ? 0 : rising.back() + 1, start[bar], c, r + 1};
                if (area(box) > bestArea) {
                    bestArea = area(box);
                    best = box;
                }
            }
            rising.push_back(c);
        }
    }
    return best;
}

}  // namespace eng
