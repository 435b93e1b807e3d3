#pragma once

#include <vector>

#include "render/InkBoxes.h"
#include "render/OpaqueBoxes.h"
#include "render/RenderTarget.h"
#include "render/SpriteQuad.h"

namespace eng {

// The target pixels that drawing `quad` of a picture whose opaque parts are `opaque` surely replaces:
// every pixel whose bilinear sample reads only texels of full alpha, well inside the quad. The caller
// knows the quad is drawn so that such a sample gives exactly the source (full vertex alpha, a blend
// that keeps none of the target under full alpha, no stencil test). None when the picture is not
// upright on the target.
std::vector<PixelBox> opaqueCover(const SpriteQuad& quad, const OpaqueBoxes& opaque, const RenderTarget& target);

}  // namespace eng
