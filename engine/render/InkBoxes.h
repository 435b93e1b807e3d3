#pragma once

#include <optional>
#include <vector>

#include "render/InkRows.h"
#include "render/RenderTarget.h"
#include "render/SpriteQuad.h"

namespace eng {

// A box of target pixels, origin bottom-left, as the scissor test takes it.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    int area() const { return width * height; }
    constexpr bool operator==(const PixelBox&) const = default;
};

// The pixels in both boxes (none: width or height 0).
PixelBox overlap(const PixelBox& a, const PixelBox& b);

// The few pixel boxes outside which drawing `quad` into `target` samples only fully transparent
// texels of a picture whose ink is `ink`, so that drawing it through them changes exactly the pixels
// the whole quad would: the same triangles are drawn, only cut, so every drawn pixel keeps its
// bytes. No box: the quad leaves the target as it is. Nothing: draw the quad whole (it is no
// rectangle of the picture, or cutting it saves too few pixels to be worth a draw call of its own).
std::optional<std::vector<PixelBox>> inkBoxes(const SpriteQuad& quad, const InkRows& ink, const RenderTarget& target);
// The same boxes however few pixels they leave out: where the quad may change anything. Nothing
// when it is no rectangle of the picture.
std::optional<std::vector<PixelBox>> inkReach(const SpriteQuad& quad, const InkRows& ink, const RenderTarget& target);

}  // namespace eng
