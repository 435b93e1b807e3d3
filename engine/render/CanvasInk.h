#pragma once

#include <cstdint>
#include <vector>

#include "render/InkBoxes.h"
#include "render/InkRows.h"

namespace eng {

// Where a canvas may show anything, kept from what is queued into it: every texel that may not be
// fully transparent lies in a set cell of kCell x kCell texels (fewer at the right and top edges).
// Rows and boxes are the canvas's pixels, row 0 at the bottom, the first row in memory. Drawing
// that takes colour away is not recorded: the record only grows until the canvas is cleared.
class CanvasInk {
public:
    static constexpr int kCell = 4;

    // Filled: a new canvas's texels may hold anything.
    CanvasInk(int width, int height);

    // The whole canvas set to one colour: none left when it is transparent, else all of it.
    void clear(bool transparent);
    void fill();
    // The texels of `box` may now show something (the part of it inside the canvas).
    void add(const PixelBox& box);

    bool full() const { return setCells_ == cells_.size(); }
    // The record as a picture's ink, built again only after it changed; null when every cell is set.
    const InkRows* rows() const;

private:
    void setAll(std::uint8_t value);
    // Row y's runs of set cells, in texel columns.
    std::vector<InkRows::Span> runsOfCellRow(int y) const;

    int width_ = 0, height_ = 0;
    int cellsWide_ = 0, cellsHigh_ = 0;
    std::vector<std::uint8_t> cells_;
    std::size_t setCells_ = 0;
    mutable bool stale_ = true;
    mutable InkRows rows_;
};

}  // namespace eng
