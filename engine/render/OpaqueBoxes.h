#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Where a picture surely hides what is under it: a few large rectangles of texels of full alpha,
// largest first, none overlapping, found in whole cells of 4 x 4 texels. Smaller ones than
// kMinTexels are not kept, nor more than kMaxBoxes: they would save too little to pay for a cut.
class OpaqueBoxes {
public:
    static constexpr int kMaxBoxes = 4;
    static constexpr int kMinTexels = 4096;

    // Half-open texel columns [x0, x1) and rows [y0, y1); row 0 is the first in memory (v = 0).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int area() const { return (x1 - x0) * (y1 - y0); }
        constexpr bool operator==(const Box&) const = default;
    };

    OpaqueBoxes() = default;
    static OpaqueBoxes of(const std::uint8_t* rgba, int width, int height);
    // A picture without a see-through texel.
    static OpaqueBoxes whole(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Box> boxes_;
};

}  // namespace eng
