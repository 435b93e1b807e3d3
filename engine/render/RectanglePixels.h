#pragma once

#include <optional>

#include "render/InkBoxes.h"
#include "render/RenderTarget.h"
#include "render/SpriteQuad.h"

namespace eng {

// The target pixels drawing `quad` into `target` covers, as one box, when the quad is a rectangle
// along the pixel axes with no pixel centre on or near its edges (there the rasteriser's rules for
// edges decide, which a box does not know). Within the viewport; empty when it covers none.
std::optional<PixelBox> rectanglePixels(const SpriteQuad& quad, const RenderTarget& target);

}  // namespace eng
