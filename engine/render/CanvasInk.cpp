/*
 * Records in coarse cells which parts of a canvas may show something. Clearing or filling sets all
 * cells at once, and add() sets the cells a box touches. These only mark the record stale; rows()
 * turns the cells into texel runs when asked, and keeps the result until the next change.
 */
#include "render/CanvasInk.h"

#include <algorithm>

namespace eng {

// Cell counts round up, so a partial cell covers the rest: a width of 10 gives (10 + 3) / 4 = 3
// cells, the last 2 texels wide.
CanvasInk::CanvasInk(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      cellsWide_((width_ + kCell - 1) / kCell), cellsHigh_((height_ + kCell - 1) / kCell),
      cells_(static_cast<std::size_t>(cellsWide_) * static_cast<std::size_t>(cellsHigh_), 0) {
    fill();
}

void CanvasInk::clear(bool transparent) { setAll(transparent ? 0 : 1); }

void CanvasInk::fill() { setAll(1); }

void CanvasInk::setAll(std::uint8_t value) {
    std::fill(cells_.begin(), cells_.end(), value);
    setCells_ = value != 0 ? cells_.size() : 0;
    stale_ = true;
}

void CanvasInk::add(const PixelBox& box) {
    const PixelBox inside = overlap(box, {0, 0, width_, height_});
    if (inside.area() == 0 || full()) return;
    // The last cell comes from the last texel inside, not the edge after it: x 3 and width 2 cover
    // texels 3 and 4, so cells 0 to 1.
    for (int y = inside.y / kCell; y <= (inside.y + inside.height - 1) / kCell; ++y)
        for (int x = inside.x / kCell; x <= (inside.x + inside.width - 1) / kCell; ++x) {
            std::uint8_t& cell = cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cellsWide_) + static_cast<std::size_t>(x)];
            if (cell != 0) continue;
            cell = 1;
            ++setCells_;
            stale_ = true;
        }
}

std::vector<InkRows::Span> CanvasInk::runsOfCellRow(int y) const {
    std::vector<InkRows::Span> runs;
    const std::uint8_t* row = cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cellsWide_);
    for (int x = 0; x < cellsWide_;) {
        if (row[x] == 0) {
            ++x;
            continue;
        }
        const int begin = x;
        while (x < cellsWide_ && row[x] != 0) ++x;
        // The last cell may reach past the canvas: at width 10, a run of cells 1 and 2 is texels 4
        // to 10, not 12.
        runs.push_back({begin * kCell, std::min(x * kCell, width_)});
    }
    return runs;
}

// The pointer is to a member that a later rebuild overwrites. A canvas of no size has no cells,
// counts as full and gives null.
const InkRows* CanvasInk::rows() const {
    if (full()) return nullptr;
    if (stale_) {
        std::vector<std::vector<InkRows::Span>> rows(static_cast<std::size_t>(height_));
        for (int y = 0; y < cellsHigh_; ++y) {
            const std::vector<InkRows::Span> runs = runsOfCellRow(y);
            for (int texelRow = y * kCell; texelRow < std::min((y + 1) * kCell, height_); ++texelRow)
                rows[static_cast<std::size_t>(texelRow)] = runs;
        }
        rows_ = InkRows::ofRuns(width_, rows);
        stale_ = false;
    }
    return &rows_;
}

}  // namespace eng
