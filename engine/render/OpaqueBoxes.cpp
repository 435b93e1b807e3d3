#include "render/OpaqueBoxes.h"

#include <cstddef>

namespace eng {
namespace {

using Mask = std::vector<std::uint8_t>;

// The largest rectangle of set cells: row by row, each column's run of set cells ending at the row
// is a bar, and the largest rectangle under the bars is found with a stack of rising bars.
OpaqueBoxes::Box largest(const Mask& mask, int width, int height) {
    OpaqueBoxes::Box best;
    std::vector<int> bars(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = mask.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) bars[static_cast<std::size_t>(x)] = row[x] ? bars[static_cast<std::size_t>(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // The sentinel bar of height 0 past the last column empties the stack.
            while (!rising.empty() && bars[static_cast<std::size_t>(rising.back())] >= bars[static_cast<std::size_t>(x)]) {
                const int tall = bars[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.area()) best = {left, y + 1 - tall, x, y + 1};
            }
            rising.push_back(x);
        }
    }
    return best;
}

void unset(Mask& mask, int width, const OpaqueBoxes::Box& box) {
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = 0;
}

}  // namespace

OpaqueBoxes OpaqueBoxes::of(const std::uint8_t* rgba, int width, int height) {
    OpaqueBoxes opaque;
    opaque.width_ = width;
    opaque.height_ = height;
    if (width <= 0 || height <= 0) return opaque;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Mask mask(count);
    std::size_t full = 0;
    for (std::size_t i = 0; i < count; ++i) {
        mask[i] = rgba[i * 4 + 3] == 255;
        full += mask[i];
    }
    while (opaque.boxes_.size() < static_cast<std::size_t>(kMaxBoxes) && full >= static_cast<std::size_t>(kMinTexels)) {
        const Box box = largest(mask, width, height);
        if (box.area() < kMinTexels) break;
        opaque.boxes_.push_back(box);
        unset(mask, width, box);
        full -= static_cast<std::size_t>(box.area());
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
